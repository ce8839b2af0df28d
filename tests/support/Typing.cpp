/*
 * Sends text to a widget as key events, either clicked one at a time through QTest or posted all
 * at once and then delivered together. Both paths turn each character into a Qt key with KeyOf.
 */
#include "tests/support/Typing.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

namespace {

// Latin-1 letters have Qt key codes equal to their capital's code point; other characters none.
Qt::Key KeyOf(QChar character)
{
    // Characters beyond Latin-1 get Key_unknown, so only the event's text carries them.
    if (character.unicode() > 0xff)
        return Qt::Key_unknown;
    // A letter whose capital stays in Latin-1 uses the capital's code: ä (0xE4) gives 0xC4. A
    // character whose capital lies beyond 0xFF keeps its own code.
    return Qt::Key(character.toUpper().unicode() <= 0xff ? character.toUpper().unicode() : character.unicode());
}

} // namespace

void TypeText(QWidget* widget, const QString& text)
{
    for (const QChar character : text) {
        // QTest's own table knows ASCII only.
        if (character.unicode() < 0x80)
            QTest::keyClicks(widget, QString(character));
        else
            QTest::sendKeyEvent(QTest::Click, widget, KeyOf(character), QString(character), Qt::NoModifier);
    }
}

void QueueTypedText(QWidget* widget, const QString& text)
{
    for (const QChar character : text) {
        const Qt::Key key = KeyOf(character);
        QCoreApplication::postEvent(widget, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, QString(character)));
        QCoreApplication::postEvent(widget, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, QString(character)));
    }
    // Delivers every queued press and release before returning, so the caller sees all the keys
    // already handled.
    QCoreApplication::sendPostedEvents();
}
