/*
 * Collects every message box the code under test shows and answers it by itself while the answerer
 * lives, through an event filter on the whole application. Each shown MBIBFormModal adds its title
 * (the input title for an INPUTBOX) and its message. On the next turn of the box's own loop it
 * gets the text in typed, if that is set. Then it gets a letter key as a click, or any other key
 * through CloseWith.
 */
#include "tests/support/BoxAnswerer.h"

#include "widgets/MBIBFormModal.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

BoxAnswerer::BoxAnswerer(int key) : BoxAnswerer(QList<int>{key}) {}

BoxAnswerer::BoxAnswerer(QList<int> keys) : m_keys(std::move(keys))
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
    const bool input = box->glOpenFormAs == QLatin1String("INPUTBOX");
    titles.append(input ? box->glIBTitle : box->glTitle);
    texts.append(box->glMsgStr);
    // With keys {6, 7}, the first box gets 6 and every later box 7; an empty list answers 13.
    const int key = m_keys.size() > 1 ? m_keys.takeFirst() : m_keys.value(0, 13);
    // The box runs its own loop once shown: answer from inside it.
    QTimer::singleShot(0, box, [box = QPointer<MBIBFormModal>(box), key, input, text = typed] {
        if (!box)
            return;
        if (input && text)
            box->text1()->setText(*text);
        if (key >= 'A' && key <= 'Z')
            QTest::keyClick(box, static_cast<Qt::Key>(key));
        else
            box->CloseWith(key);
    });
    return false;
}
