/*
 * Runs the one modal message or input box. ShowModal calls load, which lays the box out by
 * glOpenFormAs and clears the global results, then runs exec. Every way of closing goes through
 * CloseWith, which records the key and text once, writes the globals through publishResults and
 * ends exec. Focus is placed on the first window activation. Keys are split between the field's
 * filter, the buttons' filter and keyPressEvent, with single letters answering message boxes.
 */
#include "widgets/MBIBFormModal.h"

#include "framework/controls/Label.h"
#include "platform/Keys.h"
#include "services/Numbers.h"
#include "services/ScreenMetrics.h"
#include "services/TextMeasure.h"
#include "services/TextServices.h"
#include "services/WindowServices.h"
#include "widgets/MessageBox.h"
#include "widgets/MessageBoxLayout.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {

constexpr int Accept = VirtualKey::Enter;
constexpr int Cancel = VirtualKey::Escape;
const QString DesignFont = QStringLiteral("MS SANS SERIF");
const QString ButtonFont = QStringLiteral("ARIAL");
// Used when glIBMaxLen is zero or negative.
constexpr int NoLengthLimit = 32767;

// Newlines in DrawableLineBreaks' result plus one give the number of label lines.
int lineCount(const QString& text)
{
    return int(DrawableLineBreaks(text).count(u'\n')) + 1;
}

void setColours(QWidget* widget, QPalette::ColorRole foreRole, QPalette::ColorRole backRole, qint32 fore, qint32 back)
{
    SetWidgetColour(widget, foreRole, fore);
    SetWidgetColour(widget, backRole, back);
}

} // namespace

MBIBFormModal::MBIBFormModal(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_label(new Label(this)),
      m_text(new QLineEdit(this))
{
    setWindowTitle("System Message");
    setWindowModality(Qt::ApplicationModal);
    m_label->setBackColor(Colour::Silver);
    m_text->setFrame(false);
    m_text->setCursor(Qt::ArrowCursor);
    m_text->hide();
    m_text->installEventFilter(this);
}

MBIBFormModal::~MBIBFormModal()
{
    // Clears the open flag also for a box destroyed without CloseWith.
    glBoxOpenYN = 0;
}

QPushButton* MBIBFormModal::button1(int index) const
{
    // Any index other than 0 or 1 gives nullptr instead of reading past the array.
    return index == 0 || index == 1 ? m_buttons[index] : nullptr;
}

void MBIBFormModal::ShowModal()
{
    load();
    // The box may be deleted while exec runs; the QPointer then turns null and the rest is
    // skipped.
    const QPointer<MBIBFormModal> alive(this);
    exec();
    if (!alive)
        return;
    // If exec ended other than through CloseWith, this counts as a cancel; after a normal close it
    // does nothing.
    CloseWith(Cancel);
    // A box opened over this one meanwhile left its own results behind.
    publishResults();
}

void MBIBFormModal::CloseWith(int key)
{
    // Only the first close counts: later clicks, keys or reject change neither key nor text.
    if (m_closed)
        return;
    m_closed = true;
    m_closeKey = key;
    // Text is kept only on Accept, so a cancelled input box publishes empty text.
    if (key == Accept)
        m_closedText = m_text->text();
    glBoxOpenYN = 0;
    publishResults();
    done(0);
}

void MBIBFormModal::publishResults() const
{
    glMsgBoxResult = m_closeKey == Accept ? 1 : 0;
    // Message boxes write only glMsgBoxResult; the input-box globals keep the values load cleared
    // them to.
    if (!isInputBox())
        return;
    glInputBoxKey = qint16(m_closeKey);
    glInputBoxText = m_closedText;
}

bool MBIBFormModal::isInputBox() const
{
    return glOpenFormAs == QLatin1String("INPUTBOX");
}

void MBIBFormModal::load()
{
    glBoxOpenYN = 1;
    glButtonHeldYN = 0;
    if (isInputBox())
        layOutInput();
    else
        layOutMessage();
    // Results are cleared after layout and before exec, so the caller starts from 0 and empty
    // text.
    glMsgBoxResult = 0;
    glInputBoxText.clear();
    glInputBoxKey = 0;
}

void MBIBFormModal::layOutMessage()
{
    // An out-of-range style or default button falls back to 0: one "OK" button, with the first
    // button focused.
    if (glButtonStyle < 0 || glButtonStyle > 3)
        glButtonStyle = 0;
    if (glDefButton < 0 || glDefButton > 1)
        glDefButton = 0;
    setWindowTitle(glTitle);
    m_label->setText(MessageBoxLines(glMsgStr));
    // The leading number of glTextJusti becomes the label's alignment value.
    m_label->setAlignment(RoundToInt(LeadingNumber(glTextJusti)));
    m_label->setFont(FontFor(glFontName, BoxFontSize(glFontSize, glScaleX, glScaleY), glBUI));

    const QString shown = m_label->text();
    const double textWidth = MeasureTextWidth(this, shown, glFontName, glFontSize, glBUI);
    const double textHeight = lineCount(shown) * MeasureLineHeight(this, glFontName, glFontSize, glBUI);
    const QStringList captions = ButtonCaptions(glButtonStyle);
    // Text is measured at the unscaled font, as LayoutMessageBox expects. The layout centres the
    // box, so glLeft is overwritten here.
    const MessageBoxLayout layout =
        LayoutMessageBox(textWidth, textHeight, glWidth, glTop, int(captions.size()), glScaleX, glScaleY);

    m_label->setGeometry(layout.label);
    m_label->setForeColor(glForeColor);
    m_label->setBackColor(glBackColor);
    setAutoFillBackground(true);
    setColours(this, QPalette::WindowText, QPalette::Window, glForeColor, glBackColor);
    glLeft = layout.left;
    glTop = layout.top;
    placeBox(QRectF(glLeft, glTop, layout.width, layout.height));

    // Message-box buttons are bold; the second exists only for styles with two captions.
    placeButton(0, layout.button0, captions.at(0), true);
    if (captions.size() > 1)
        placeButton(1, layout.button1, captions.at(1), true);
}

void MBIBFormModal::layOutInput()
{
    setWindowTitle(glIBTitle);
    m_label->setText(glMsgStr);
    m_label->setAlignment(0);
    // The prompt uses a fixed 9-point design font, and only the field takes the caller's font.
    m_label->setFont(FontFor(DesignFont, BoxFontSize(9, glScaleX, glScaleY), "1"));
    m_text->setFont(FontFor(glFontName, BoxFontSize(glFontSize, glScaleX, glScaleY), glBUI));

    const double lineHeight = MeasureLineHeight(this, glFontName, glFontSize, glBUI);
    const InputBoxLayout layout = LayoutInputBox(glIBWidth, glIBHeight, glIBGIWidth, lineHeight, glScaleX, glScaleY);
    // The clamped width and height are written back into the box's variables.
    glIBWidth = layout.layoutWidth;
    glIBHeight = layout.height;

    m_label->setGeometry(layout.label);
    setColours(m_text, QPalette::Text, QPalette::Base, glIBForeColor, glIBBackColor);
    m_text->setGeometry(layout.field);
    m_text->setMaxLength(glIBMaxLen > 0 ? glIBMaxLen : NoLengthLimit);
    m_text->setText(glIBDefStr);
    m_text->show();
    placeButton(0, layout.button0, "OK", false);
    placeButton(1, layout.button1, "Cancel", false);
    // The input box keeps the caller's glLeft, unlike the message box.
    placeBox(QRectF(glLeft, glTop, layout.width, layout.height));
}

void MBIBFormModal::placeBox(const QRectF& design)
{
    m_design = design;
    PlaceForm(this, design.left(), design.top(), design.width(), design.height());
}

void MBIBFormModal::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only a shown window knows its frame, and the layout gives the outer edges.
    placeBox(m_design);
}

void MBIBFormModal::placeButton(int index, const QRect& geometry, const QString& caption, bool bold)
{
    // The reference writes a newly created button into m_buttons; an existing one is reused and
    // only restyled.
    QPushButton*& button = m_buttons[index];
    if (!button) {
        button = new QPushButton(this);
        // Enter and Escape are this box's to decide, never a default button's.
        button->setAutoDefault(false);
        button->setDefault(false);
        setColours(button, QPalette::ButtonText, QPalette::Button, 0, Colour::Silver);
        button->installEventFilter(this);
        // Button 0 accepts and button 1 cancels, whatever their captions.
        connect(button, &QPushButton::clicked, this, [this, index] { CloseWith(index == 0 ? Accept : Cancel); });
    }
    button->setFont(FontFor(ButtonFont, BoxFontSize(10, glScaleX, glScaleY), bold ? "1" : "0"));
    button->setText(caption);
    button->setGeometry(geometry);
    button->show();
}

void MBIBFormModal::placeFocus()
{
    // Button 1 takes focus only for glDefButton 1 with a two-button style. An input box then moves
    // focus to the field in any case.
    const int first = glDefButton == 1 && glButtonStyle > 0 && m_buttons[1] ? 1 : 0;
    if (m_buttons[first])
        m_buttons[first]->setFocus(Qt::OtherFocusReason);
    if (isInputBox())
        m_text->setFocus(Qt::OtherFocusReason);
}

bool MBIBFormModal::event(QEvent* event)
{
    const bool handled = QDialog::event(event);
    // Later activations come back from other programs, since the box is application-modal:
    // they keep the user's focus.
    if (event->type() == QEvent::WindowActivate && !m_focusPlaced) {
        m_focusPlaced = true;
        placeFocus();
    }
    return handled;
}

bool MBIBFormModal::eventFilter(QObject* watched, QEvent* event)
{
    // Focus gained for any reason other than the window becoming active arms replace-on-first-key,
    // so typing replaces the default text. A mouse press disarms it, so a click places the cursor
    // instead.
    if (watched == m_text) {
        switch (event->type()) {
        case QEvent::FocusIn:
            if (static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason)
                m_replaceOnFirstKey = true;
            break;
        case QEvent::MouseButtonPress: m_replaceOnFirstKey = false; break;
        case QEvent::KeyPress: return fieldKey(static_cast<QKeyEvent*>(event));
        default: break;
        }
    } else if (event->type() == QEvent::KeyPress && !isInputBox() && previewKey(static_cast<QKeyEvent*>(event))) {
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool MBIBFormModal::previewKey(const QKeyEvent* event)
{
    // O, R, Y accept and C, N cancel, the first letters of the captions.
    switch (VirtualKeyFromQt(event->key(), event->modifiers())) {
    case 'O':
    case 'R':
    case 'Y': CloseWith(Accept); return true;
    case 'C':
    case 'N': CloseWith(Cancel); return true;
    default: return false;
    }
}

bool MBIBFormModal::fieldKey(const QKeyEvent* event)
{
    const int code = VirtualKeyFromQt(event->key(), event->modifiers());
    // Codes below 47 or from 128 up disarm the replacement without clearing. Codes 47 to 127 clear
    // the field once, and then the key is typed.
    if (IsModifierKey(code) || event->key() == Qt::Key_Meta) {
        // Shift before a capital letter: the letter still replaces the text.
    } else if (code < 47 || code >= 128) {
        m_replaceOnFirstKey = false;
    } else if (m_replaceOnFirstKey) {
        m_text->clear();
        m_replaceOnFirstKey = false;
    }
    // Enter and Escape are consumed here, so the field never inserts them.
    if (code == Accept || code == Cancel) {
        CloseWith(code);
        return true;
    }
    return false;
}

void MBIBFormModal::keyPressEvent(QKeyEvent* event)
{
    // Keys typed on the box itself, or passed on by a button: never QDialog's handling.
    if (!isInputBox() && previewKey(event))
        return;
    const int code = VirtualKeyFromQt(event->key(), event->modifiers());
    // Enter clicks the focused button, which closes the box through its clicked connection; with
    // no button focused, Enter does nothing.
    if (code == Accept) {
        if (auto* focused = qobject_cast<QPushButton*>(focusWidget()))
            focused->click();
    } else if (code == Cancel) {
        // The last button is the cancelling one; a lone "OK" is chosen too.
        if (QPushButton* last = m_buttons[1] ? m_buttons[1] : m_buttons[0])
            last->click();
    }
    // Every key is accepted, so none propagates to the parent window.
    event->accept();
}

void MBIBFormModal::reject()
{
    // QDialog's own close paths, such as closing the window, end up here and publish a cancel.
    CloseWith(Cancel);
}
