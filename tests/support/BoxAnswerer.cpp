#include "tests/support/BoxAnswerer.h"

#include "widgets/MBIBFormModal.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

BoxAnswerer::BoxAnswerer(int key) : m_key(key)
{
    qApp->installEventFilter(this);
}

BoxAnswerer::~BoxAnswerer()
{
    qApp->removeEventFilter(this);
}

bool BoxAnswerer::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<MBIBFormModal*>(watched);
    if (!box || event->type() != QEvent::Show)
        return false;
    titles.append(box->glTitle);
    texts.append(box->glMsgStr);
    // The box runs its own loop once shown: answer from inside it.
    QTimer::singleShot(0, box, [box = QPointer<MBIBFormModal>(box), key = m_key] {
        if (box)
            box->CloseWith(key);
    });
    return false;
}
