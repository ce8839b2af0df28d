#pragma once

#include <QObject>
#include <QPointer>

class QWidget;
class TForm;

// The shared, never shown child form that carries the wheel routing; also the home of the
// flat-button painter's face cache.
inline QPointer<TForm> glListBaseForm;

// Watches the whole application for wheel turns and hands one key event per notch to the
// current form procedure. Never swallows the wheel.
class WheelHook : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int m_pendingDelta = 0;
};

inline QPointer<WheelHook> glMsgHook;

// Creates glListBaseForm on the main frame's client area when it does not exist yet.
void EnsureListBaseForm();
void InstallMessageHook(QWidget* frame);
void RemoveMessageHook();
