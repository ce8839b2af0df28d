#include "framework/TForm.h"

#include "framework/controls/PictureBox.h"
#include "services/Numbers.h"

#include <QMouseEvent>
#include <QPainter>

TForm::TForm(QWidget* parentClientArea) : QWidget(parentClientArea), GenericForm(FormType::TForm)
{
    setAutoFillBackground(true);
    setGeometry(0, 0, 0, 0);
    hide();
    m_skinPicture = new PictureBox(this);
    m_skinPicture->hide();
    setUpForm();
}

void TForm::setBackColor(qint32 colour)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ColourToQColor(colour));
    setPalette(palette);
}

void TForm::Unload()
{
    hide();
    deleteLater();
}

bool TForm::eventFilter(QObject* watched, QEvent* event)
{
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
    formPainted();
}
