/*
 * Implements the borderless child form: it stays parked off-screen until placed, draws an optional
 * persistent background image before the shared painting step, and hands its own mouse events and
 * its controls' filtered events to GenericForm. It also turns wheel notches into a Text1KeyDown
 * event for whichever form procedure is current.
 */
#include "framework/TForm.h"

#include "framework/KeyCodes.h"
#include "framework/controls/PictureBox.h"
#include "platform/Keys.h"

#include <QMouseEvent>
#include <QPainter>

TForm::TForm(QWidget* parentClientArea) : QWidget(parentClientArea), GenericForm(FormType::TForm)
{
    setAutoFillBackground(true);
    // Parked out of sight and out of reach until its screen places and shows it.
    setGeometry(667, 5000, 0, 0);
    hide();
    m_skinPicture = new PictureBox(this);
    m_skinPicture->hide();
    setUpForm();
}

void TForm::setBackgroundPicture(const QImage& picture)
{
    m_background = picture;
    update();
}

void TForm::Unload()
{
    hide();
    deleteLater();
}

void TForm::TrackHookProcInTForm(qint32 rfUpOrDown)
{
    // The form takes the current procedure's name so the dispatch below reaches it; an argument of
    // zero sends key code 0.
    Tag = glCurFormProc;
    int keyCode = rfUpOrDown < 0 ? MappedKey::WheelTowards : (rfUpOrDown > 0 ? MappedKey::WheelAway : 0);
    if (glCurFormProc == QLatin1String("VIEWIMAGEFORMBOTPROC") && AltKeyDown())
        keyCode = rfUpOrDown < 0 ? MappedKey::AltWheelTowards : (rfUpOrDown > 0 ? MappedKey::AltWheelAway : 0);
    DispatchFormEvent(*this, "Text1KeyDown", 1, 1, keyCode, 0, 0, 0, 0, 0);
}

bool TForm::eventFilter(QObject* watched, QEvent* event)
{
    // Controls' events go to the shared filter first; only what it leaves unhandled reaches Qt's
    // default.
    return filterControlEvent(watched, event) || QWidget::eventFilter(watched, event);
}

void TForm::mousePressEvent(QMouseEvent* event)
{
    formMouseEvent(event);
}

void TForm::mouseMoveEvent(QMouseEvent* event)
{
    formMouseEvent(event);
}

void TForm::mouseReleaseEvent(QMouseEvent* event)
{
    formMouseEvent(event);
}

void TForm::mouseDoubleClickEvent(QMouseEvent*) {}

void TForm::paintEvent(QPaintEvent*)
{
    if (!m_background.isNull())
        QPainter(this).drawImage(0, 0, m_background);
    formPainted();
}
