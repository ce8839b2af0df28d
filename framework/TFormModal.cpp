#include "framework/TFormModal.h"

#include <QKeyEvent>

TFormModal::TFormModal(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), GenericForm(FormType::TFormModal)
{
    setAutoFillBackground(true);
    setSizeGripEnabled(false);
    setUpForm();
}

void TFormModal::ShowModal()
{
    focusKeyboardSink();
    exec();
}

void TFormModal::Unload()
{
    if (isVisible())
        done(0);
    deleteLater();
}

bool TFormModal::eventFilter(QObject* watched, QEvent* event)
{
    return filterControlEvent(watched, event) || QDialog::eventFilter(watched, event);
}

void TFormModal::keyPressEvent(QKeyEvent* event)
{
    // Not QDialog's: it would close on Escape and press a default button on Enter.
    event->accept();
}

void TFormModal::mousePressEvent(QMouseEvent* event)
{
    formMouseEvent(event);
}

void TFormModal::mouseMoveEvent(QMouseEvent* event)
{
    formMouseEvent(event);
}

void TFormModal::mouseReleaseEvent(QMouseEvent* event)
{
    formMouseEvent(event);
}

void TFormModal::mouseDoubleClickEvent(QMouseEvent*) {}

void TFormModal::paintEvent(QPaintEvent*)
{
    formPainted();
}

void TFormModal::changeEvent(QEvent* event)
{
    // No screen sets up the procedure an activated dialog names: the wheel stays quiet until the
    // dialog's next event names its own.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        glCurFormProc.clear();
    QDialog::changeEvent(event);
}
