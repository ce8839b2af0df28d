/*
 * Translates Qt key codes and modifier flags into the program's integer key codes and shift bits,
 * and reports whether Ctrl and Alt are held now. VirtualKeyFromQt tries the keypad mapping first,
 * then the contiguous digit, letter and function-key ranges, then a fixed table. WatchControlKey
 * installs an application-wide event filter once, and that filter sets a flag on each Ctrl press.
 * ControlKeyAsyncState reads and clears the flag, so without that call the pressed-since bit is
 * always 0.
 */
#include "platform/Keys.h"

#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>

namespace {

// Set by the filter on every Ctrl press, auto-repeats included, and cleared only when
// ControlKeyAsyncState reads it.
bool controlPressedSinceAsked = false;

class ControlKeyWatch : public QObject
{
public:
    using QObject::QObject;

protected:
    // Returns false so the event still reaches its receiver: the filter only watches.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Control)
            controlPressedSinceAsked = true;
        return false;
    }
};

// Digits map by offset, so Key_7 gives Numpad0 + 7 = 103, and period and comma both give Decimal.
// 0 means the key has no keypad meaning, and the caller then falls through to the main keys.
int keypadKey(int qtKey)
{
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return VirtualKey::Numpad0 + (qtKey - Qt::Key_0);
    switch (qtKey) {
    case Qt::Key_Asterisk: return VirtualKey::Multiply;
    case Qt::Key_Plus: return VirtualKey::Add;
    case Qt::Key_Minus: return VirtualKey::Subtract;
    case Qt::Key_Period:
    case Qt::Key_Comma: return VirtualKey::Decimal;
    case Qt::Key_Slash: return VirtualKey::Divide;
    default: return 0;
    }
}

// Built once, on first use. Shifted symbols map to the key that types them on a US layout:
// Key_Colon gives Semicolon, and Key_ParenRight gives 48, the 0 key.
const QHash<int, int>& mainKeys()
{
    static const QHash<int, int> table{
        {Qt::Key_Backspace, VirtualKey::Backspace},
        {Qt::Key_Tab, VirtualKey::Tab},
        {Qt::Key_Backtab, VirtualKey::Tab},
        {Qt::Key_Return, VirtualKey::Enter},
        {Qt::Key_Enter, VirtualKey::Enter},
        {Qt::Key_Shift, VirtualKey::Shift},
        {Qt::Key_Control, VirtualKey::Control},
        {Qt::Key_Alt, VirtualKey::Alt},
        {Qt::Key_AltGr, VirtualKey::Alt},
        {Qt::Key_Pause, 19},
        {Qt::Key_CapsLock, VirtualKey::CapsLock},
        {Qt::Key_Escape, VirtualKey::Escape},
        {Qt::Key_Space, VirtualKey::Space},
        {Qt::Key_PageUp, VirtualKey::PageUp},
        {Qt::Key_PageDown, VirtualKey::PageDown},
        {Qt::Key_End, VirtualKey::End},
        {Qt::Key_Home, VirtualKey::Home},
        {Qt::Key_Left, VirtualKey::Left},
        {Qt::Key_Up, VirtualKey::Up},
        {Qt::Key_Right, VirtualKey::Right},
        {Qt::Key_Down, VirtualKey::Down},
        {Qt::Key_Select, 41},
        {Qt::Key_Print, 44},
        {Qt::Key_Insert, VirtualKey::Insert},
        {Qt::Key_Delete, VirtualKey::Delete},
        {Qt::Key_Help, 47},
        {Qt::Key_Clear, 12},
        {Qt::Key_Semicolon, VirtualKey::Semicolon},
        {Qt::Key_Colon, VirtualKey::Semicolon},
        {Qt::Key_Equal, VirtualKey::EqualsPlus},
        {Qt::Key_Plus, VirtualKey::EqualsPlus},
        {Qt::Key_Comma, VirtualKey::Comma},
        {Qt::Key_Less, VirtualKey::Comma},
        {Qt::Key_Minus, VirtualKey::MinusUnderscore},
        {Qt::Key_Underscore, VirtualKey::MinusUnderscore},
        {Qt::Key_Period, VirtualKey::Period},
        {Qt::Key_Greater, VirtualKey::Period},
        {Qt::Key_Slash, VirtualKey::Slash},
        {Qt::Key_Question, VirtualKey::Slash},
        {Qt::Key_QuoteLeft, VirtualKey::Backquote},
        {Qt::Key_AsciiTilde, VirtualKey::Backquote},
        {Qt::Key_BracketLeft, VirtualKey::BracketLeft},
        {Qt::Key_BraceLeft, VirtualKey::BracketLeft},
        {Qt::Key_Backslash, VirtualKey::Backslash},
        {Qt::Key_Bar, VirtualKey::Backslash},
        {Qt::Key_BracketRight, VirtualKey::BracketRight},
        {Qt::Key_BraceRight, VirtualKey::BracketRight},
        {Qt::Key_Apostrophe, VirtualKey::Quote},
        {Qt::Key_QuoteDbl, VirtualKey::Quote},
        // The shifted digits of the US layout.
        {Qt::Key_Exclam, 49},
        {Qt::Key_At, 50},
        {Qt::Key_NumberSign, 51},
        {Qt::Key_Dollar, 52},
        {Qt::Key_Percent, 53},
        {Qt::Key_AsciiCircum, 54},
        {Qt::Key_Ampersand, 55},
        {Qt::Key_Asterisk, 56},
        {Qt::Key_ParenLeft, 57},
        {Qt::Key_ParenRight, 48},
    };
    return table;
}

} // namespace

// The keypad is tried first, so keypad 5 gives Numpad0 + 5 = 101 rather than Digit0 + 5 = 53.
// Keypad keys that keypadKey does not know, such as Enter, fall through to the later checks. F13
// gives F1 + 12 = 124. A key that is in no range and not in the table gives 0.
int VirtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers)
{
    if (modifiers.testFlag(Qt::KeypadModifier)) {
        if (const int code = keypadKey(qtKey))
            return code;
    }
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return VirtualKey::Digit0 + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return 'A' + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return VirtualKey::F1 + (qtKey - Qt::Key_F1);
    return mainKeys().value(qtKey, 0);
}

// Other modifiers, such as Meta or the keypad flag, add nothing. Shift with Alt gives 1 + 4 = 5.
int ShiftStateFromQt(Qt::KeyboardModifiers modifiers)
{
    int shift = 0;
    if (modifiers.testFlag(Qt::ShiftModifier))
        shift |= 1;
    if (modifiers.testFlag(Qt::ControlModifier))
        shift |= 2;
    if (modifiers.testFlag(Qt::AltModifier))
        shift |= 4;
    return shift;
}

bool AltKeyDown()
{
    const Qt::KeyboardModifiers held = QGuiApplication::keyboardModifiers() | QGuiApplication::queryKeyboardModifiers();
    return held.testFlag(Qt::AltModifier);
}

int ControlKeyAsyncState()
{
    const Qt::KeyboardModifiers held = QGuiApplication::keyboardModifiers() | QGuiApplication::queryKeyboardModifiers();
    const int state = (held.testFlag(Qt::ControlModifier) ? 32768 : 0) | (controlPressedSinceAsked ? 1 : 0);
    // The flag is cleared on each read, so a second call made at once reports at most 32768.
    controlPressedSinceAsked = false;
    return state;
}

void WatchControlKey()
{
    // The static pointer makes later calls do nothing, and qApp owns the filter. If this is called
    // before the application exists, it installs nothing, and a later call can still install the
    // filter.
    static ControlKeyWatch* watch = nullptr;
    if (!watch && qApp) {
        watch = new ControlKeyWatch(qApp);
        qApp->installEventFilter(watch);
    }
}

bool IsModifierKey(int virtualKey)
{
    // The range covers Shift, Control and Alt, which are 16 to 18.
    return (virtualKey >= VirtualKey::Shift && virtualKey <= VirtualKey::Alt) || virtualKey == VirtualKey::CapsLock;
}

void PostControlKeyStroke()
{
    QObject* target = QGuiApplication::focusObject();
    if (!target)
        return;
    // Both events are queued for the event loop, which then owns them. On delivery the press also
    // passes through the application filter, so it sets the pressed-since flag.
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier));
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier));
}
