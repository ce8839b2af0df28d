/*
 * Builds the controls of a generic form on demand and turns their Qt events into named form events
 * for the form's procedure. Each control belongs to an array keyed by ArrayId and index. load
 * creates it through createElement and adopt; adopt tags it with its array and index, makes the
 * form widget its event filter and wires timer, text and list signals to dispatch.
 * filterControlEvent routes each filtered key, focus and mouse event by array to the key,
 * button-part, lightweight or windowed handler. Every handler ends in dispatch, which passes an
 * event name such as "Label1MouseDown" to DispatchFormEvent.
 */
#include "framework/GenericForm.h"

#include "framework/KeyCodes.h"
#include "framework/controls/FolderListBox.h"
#include "framework/controls/ImageControl.h"
#include "framework/controls/Label.h"
#include "framework/controls/LineControl.h"
#include "framework/controls/PictureBox.h"
#include "framework/controls/ShapeRect.h"
#include "platform/Keys.h"
#include "services/Numbers.h"
#include "services/ScreenMetrics.h"
#include "services/WindowServices.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

namespace {

// One painter shared by all forms, set by SetButtonLookPainter. It stays empty until then, and
// buttonPartMouseEvent tests it before calling.
GenericForm::ButtonLookPainter& buttonLookPainter()
{
    static GenericForm::ButtonLookPainter painter;
    return painter;
}

// Dynamic properties stamped by adopt; filterControlEvent and bringToFront read them back to find
// an object's array and index.
const char* const ArrayProperty = "pixaroArray";
const char* const IndexProperty = "pixaroIndex";

int buttonCode(Qt::MouseButton button)
{
    // Codes for a single button: left 1, right 2, middle 4, anything else 0.
    switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

int buttonsCode(Qt::MouseButtons buttons)
{
    // The same codes OR-ed over every held button, for moves, which have no single button: left
    // and middle held together give 5.
    return (buttons.testFlag(Qt::LeftButton) ? 1 : 0) | (buttons.testFlag(Qt::RightButton) ? 2 : 0) |
           (buttons.testFlag(Qt::MiddleButton) ? 4 : 0);
}

bool isMouseEvent(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
           type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove;
}

// The key codes that reach a keyboard sink's form procedure.
bool passesKeyFilter(FormType type, int code)
{
    using namespace VirtualKey;
    // Every form type passes Backspace, Enter, Escape, the modifier range, the navigation range
    // and F1 to F12.
    if (code == Backspace || code == Enter || code == Escape || (code >= Shift && code <= Alt) ||
        (code >= PageUp && code <= Delete) || (code >= F1 && code <= F12))
        return true;
    // TForm also passes the whole code range from Digit0 to F12 and the two punctuation keys.
    return type == FormType::TForm &&
           ((code >= Digit0 && code <= F12) || code == EqualsPlus || code == MinusUnderscore);
}

int mappedKeyCode(int code)
{
    // Navigation and function keys are shifted by MappedKey's offsets before they reach the
    // procedure; every other code passes unchanged.
    if (code >= VirtualKey::PageUp && code <= VirtualKey::Delete)
        return code + MappedKey::NavigationRaise;
    if (code >= VirtualKey::F1 && code <= VirtualKey::F12)
        return code + MappedKey::FunctionRaise;
    return code;
}

// A release inside the control, bounds included, is a click.
// Lets a windowed control handle its own mouse event, then ends the event there: what the
// control ignores must not reach the form beneath as a form event.
bool deliverToControlOnly(QWidget* control, QEvent* event)
{
    // Calling event() directly runs the control's own handler without going through the event
    // filters again.
    static_cast<QObject*>(control)->event(event);
    // The event is accepted and true is returned, so the filter ends it here.
    event->accept();
    return true;
}

bool insideForClick(const QWidget* body, double xTwips, double yTwips)
{
    // With no body, every release counts as inside.
    if (!body)
        return true;
    // Twips are turned back into pixels. With 15 twips per pixel, an x of 1500 is pixel 100, which
    // is still inside a body 100 pixels wide.
    const double x = xTwips / glTwipsPerPixelX;
    const double y = yTwips / glTwipsPerPixelY;
    return x >= 0 && x <= body->width() && y >= 0 && y <= body->height();
}

} // namespace

QString TypedInputStyleSheet(qint32 foreColour, qint32 backColour)
{
    // Colours go through ColourToQColor and are written as QColor names; GIText1 uses black on
    // white.
    return QStringLiteral("QLineEdit { border: 1px solid #808080; padding: 0px; color: %1; background-color: %2; }")
        .arg(ColourToQColor(foreColour).name(), ColourToQColor(backColour).name());
}

GenericForm::GenericForm(FormType type) : m_type(type) {}

GenericForm::~GenericForm() = default;

void GenericForm::SetButtonLookPainter(ButtonLookPainter painter)
{
    buttonLookPainter() = std::move(painter);
}

void GenericForm::setUpForm()
{
    QWidget* form = formWidget();
    // Tracking lets moves with no button held reach the form.
    form->setMouseTracking(true);
    // Lightweight controls are stacked just under this marker, windowed ones above it.
    m_layerMarker = new QWidget(form);
    m_layerMarker->setObjectName("LayerMarker");
    m_layerMarker->hide();
    // Text1 element 0 is the keyboard sink. It is placed off-screen at (-100, -100) but shown, so
    // it can take the focus and receive keys while staying out of sight.
    auto* sink = static_cast<QLineEdit*>(load(ArrayId::Text1, 0));
    sink->setGeometry(-100, -100, 20, 20);
    sink->show();
}

QObject* GenericForm::element(ArrayId id, int index) const
{
    // An array this form type lacks answers nullptr without touching m_arrays.
    if (!FormHasArray(m_type, id))
        return nullptr;
    const auto& array = m_arrays[static_cast<size_t>(id)];
    const auto found = array.find(index);
    // A stored pointer whose object has been deleted reads as nullptr through QPointer.
    return found == array.end() ? nullptr : found->second.data();
}

QObject* GenericForm::load(ArrayId id, int index)
{
    // Negative indexes are refused, and an existing element is returned as it is, so loading the
    // same index twice creates one control.
    if (!FormHasArray(m_type, id) || index < 0)
        return nullptr;
    if (QObject* existing = element(id, index))
        return existing;
    // createElement gives nullptr for an id it does not build; adopt then stores nothing and load
    // returns nullptr.
    QObject* created = createElement(id);
    adopt(created, id, index);
    return created;
}

void GenericForm::unload(ArrayId id, int index)
{
    if (!FormHasArray(m_type, id))
        return;
    auto& array = m_arrays[static_cast<size_t>(id)];
    const auto found = array.find(index);
    if (found == array.end())
        return;
    // The control is held in a QPointer and erased from the array first, so the array no longer
    // lists it while it is torn down.
    QPointer<QObject> gone = found->second;
    array.erase(found);
    if (!gone)
        return;
    // deleteLater frees the object only when control returns to the event loop, so until then it
    // is hidden, stopped and cut off from the filter and from all of its signals.
    if (auto* widget = qobject_cast<QWidget*>(gone.data()))
        widget->hide();
    if (auto* timer = qobject_cast<QTimer*>(gone.data()))
        timer->stop();
    gone->removeEventFilter(formWidget());
    gone->disconnect();
    gone->deleteLater();
}

QList<int> GenericForm::loadedIndexes(ArrayId id) const
{
    QList<int> indexes;
    if (!FormHasArray(m_type, id))
        return indexes;
    // Slots whose object is already gone are skipped, so only live indexes are listed.
    for (const auto& [index, control] : m_arrays[static_cast<size_t>(id)]) {
        if (control)
            indexes.append(index);
    }
    return indexes;
}

void GenericForm::bringToFront(QWidget* control)
{
    if (!control)
        return;
    // A widget without the property reads as 0, which is Label1.
    const ArrayId id = static_cast<ArrayId>(control->property(ArrayProperty).toInt());
    // Lightweight controls go just beneath the hidden marker, at the top of their own layer.
    // Others are raised above everything, so a lightweight control is never stacked above a
    // windowed one.
    if (IsLightweight(id) && m_layerMarker)
        control->stackUnder(m_layerMarker);
    else
        control->raise();
}

void GenericForm::setBackColor(qint32 colour)
{
    SetWidgetColour(formWidget(), QPalette::Window, colour);
}

QLineEdit* GenericForm::keyboardSink() const
{
    // Text1 element 0, loaded by setUpForm.
    return elementAs<QLineEdit>(ArrayId::Text1, 0);
}

void GenericForm::focusKeyboardSink()
{
    if (QLineEdit* sink = keyboardSink())
        sink->setFocus(Qt::OtherFocusReason);
}

namespace {

// The parts a skinned button is assembled from: a bordered body, a transparent caption, a
// picture, a shape and the bevel lines.
QObject* createButtonPart(QWidget* form, ArrayId id, int family)
{
    // family is the id's own family, so at most one of these tests matches. The only part left
    // over, a ButLine, falls through to the last line.
    if (id == ButLabelOf(family)) {
        auto* body = new Label(form);
        body->setBorder(true);
        return body;
    }
    if (id == ButTextLabelOf(family)) {
        auto* caption = new Label(form);
        caption->setTransparent(true);
        return caption;
    }
    if (id == ButImageOf(family))
        return new ImageControl(form);
    if (id == ButShapeOf(family)) {
        // Loaded and shown with its button but never placed: it must not show anywhere.
        auto* shape = new ShapeRect(form);
        shape->setRounded(true);
        shape->setGeometry(0, 0, 0, 0);
        return shape;
    }
    return new LineControl(form);
}

} // namespace

QObject* GenericForm::createElement(ArrayId id)
{
    QWidget* form = formWidget();
    // Button parts are handled first, because the switch below has no cases for them.
    if (const int family = ButtonFamilyOf(id); family > 0)
        return createButtonPart(form, id, family);
    switch (id) {
    case ArrayId::Label1:
    case ArrayId::Label2:
    case ArrayId::Label3:
    case ArrayId::Label4: return new Label(form);
    case ArrayId::Text1: {
        auto* text = new QLineEdit(form);
        text->setFrame(false);
        // The sink's text never grows past one character.
        text->setMaxLength(1);
        text->setCursor(Qt::ArrowCursor);
        return text;
    }
    case ArrayId::GIText1: {
        // A thin single-line border: Qt's own frame and margins would eat the line it must show.
        auto* field = new QLineEdit(form);
        field->setFrame(false);
        field->setStyleSheet(TypedInputStyleSheet(Colour::Black, Colour::White));
        return field;
    }
    case ArrayId::Shape1: return new ShapeRect(form);
    case ArrayId::Line1:
    case ArrayId::Line2:
    case ArrayId::Line3:
    case ArrayId::Line4: return new LineControl(form);
    case ArrayId::Check1: return new QCheckBox(form);
    case ArrayId::Picture1:
    case ArrayId::NGButPicture1: return new PictureBox(form);
    case ArrayId::Image1:
    case ArrayId::Image3: return new ImageControl(form);
    case ArrayId::Image2: {
        auto* image = new ImageControl(form);
        // Only TForm's Image2 stretches its picture.
        image->setStretch(m_type == FormType::TForm);
        return image;
    }
    // A timer is not a widget; adopt handles it on a branch of its own.
    case ArrayId::Timer1: return new QTimer(form);
    case ArrayId::Button2: {
        auto* button = new QPushButton(form);
        button->setAutoDefault(false);
        // Keys belong to the keyboard sink, not to a clicked button.
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    }
    case ArrayId::List1: return new QListWidget(form);
    case ArrayId::DirMS1: return new FolderListBox(form);
    // Count, and any id without a case, gives nullptr.
    default: return nullptr;
    }
}

void GenericForm::adopt(QObject* element, ArrayId id, int index)
{
    if (!element)
        return;
    // Stored before any wiring, so element() can already find it.
    m_arrays[static_cast<size_t>(id)][index] = element;
    element->setProperty(ArrayProperty, static_cast<int>(id));
    element->setProperty(IndexProperty, index);
    QWidget* form = formWidget();

    if (auto* timer = qobject_cast<QTimer*>(element)) {
        QPointer<QTimer> guard(timer);
        // The index is read from the timer's property at each timeout rather than captured, and
        // the guard skips a timer that is already gone.
        QObject::connect(timer, &QTimer::timeout, form, [this, guard] {
            if (guard)
                dispatch("Timer1Timer", guard->property(IndexProperty).toInt(), 0, 0, 0, 0, 0);
        });
        return;
    }
    // Apart from QTimer, everything createElement builds is a QWidget.
    auto* widget = static_cast<QWidget*>(element);
    // Created hidden; setUpForm, for example, shows the sink itself.
    widget->hide();
    widget->setMouseTracking(true);
    // The form widget becomes the control's event filter; unload removes it again.
    widget->installEventFilter(form);
    if (IsLightweight(id))
        bringToFront(widget);
    else
        widget->raise();

    if (auto* text = qobject_cast<QLineEdit*>(widget)) {
        // This gives "Text1KeyChange" or "GIText1KeyChange", sent with button 1.
        const QString name = ArrayName(id) + "KeyChange";
        QObject::connect(text, &QLineEdit::textChanged, form,
                         [this, name, index] { dispatch(name, index, 1, 0, 0, 0, 0); });
    } else if (auto* folders = qobject_cast<FolderListBox*>(widget)) {
        // FolderListBox is tested before QListWidget because it connects through QListWidget's own
        // signal. In the reverse order its clicks would be sent as List1Click.
        QObject::connect(folders, &QListWidget::itemClicked, form,
                         [this] { dispatch("DirMS1Click", 0, 0, 0, 0, 0, 0); });
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        QObject::connect(list, &QListWidget::itemClicked, form, [this] { dispatch("List1Click", 0, 0, 0, 0, 0, 0); });
        QObject::connect(list, &QListWidget::itemDoubleClicked, form,
                         [this] { dispatch("List1DblClick", 0, 0, 0, 0, 0, 0); });
    }
}

void GenericForm::dispatch(const QString& name, int index, int button, int keyCode, int shift, double x, double y)
{
    DispatchFormEvent(*this, name, index, button, keyCode, shift, x, y, 0, 0);
}

bool GenericForm::passesMoveFilter(double x, double y)
{
    // Only an exact repeat of the last reported position is dropped. One lastMove is shared by the
    // form and all of its controls, so the same numbers arriving from a different control are
    // dropped too.
    if (x == lastMove.x() && y == lastMove.y())
        return false;
    lastMove = QPointF(x, y);
    return true;
}

bool GenericForm::filterControlEvent(QObject* watched, QEvent* event)
{
    // Only objects stamped by adopt are handled here; any other object's events pass on
    // unfiltered.
    const QVariant arrayTag = watched->property(ArrayProperty);
    if (!arrayTag.isValid())
        return false;
    const auto id = static_cast<ArrayId>(arrayTag.toInt());
    const int index = watched->property(IndexProperty).toInt();
    // The object must still be the live element in its slot; once its slot has been unloaded or
    // refilled, the object is left alone.
    if (element(id, index) != watched)
        return false;

    // Guards are taken before any handler runs, since a dispatch may delete the control or the
    // form.
    QPointer<QObject> control(watched);
    QPointer<QWidget> form(formWidget());
    bool consumed = false;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (id == ArrayId::Text1 || id == ArrayId::GIText1)
            consumed = keyEvent(watched, id, index, static_cast<QKeyEvent*>(event));
        break;
    // Only GIText1 reports gaining the focus; the event itself is not consumed.
    case QEvent::FocusIn:
        if (id == ArrayId::GIText1)
            dispatch("GIText1GotFocus", index, 1, 0, 0, 0, 0);
        break;
    default:
        if (isMouseEvent(event->type()))
            consumed = controlMouseEvent(static_cast<QWidget*>(watched), id, index, event);
        break;
    }
    // The handler may have unloaded the control or the whole form: the event ends here then.
    return consumed || !control || !form;
}

bool GenericForm::controlMouseEvent(QWidget* control, ArrayId id, int index, QEvent* event)
{
    // Button parts take their own path and convert to twips themselves.
    if (ButtonFamilyOf(id) > 0)
        return buttonPartMouseEvent(id, index, static_cast<QMouseEvent*>(event));
    // TForm's Picture1 keeps pixel coordinates; every other control converts to twips.
    const ControlMouse mouse(*static_cast<QMouseEvent*>(event), m_type == FormType::TForm && id == ArrayId::Picture1);
    switch (id) {
    case ArrayId::NGButPicture1:
    case ArrayId::Check1:
    case ArrayId::Button2:
    case ArrayId::GIText1: return windowedMouseEvent(control, id, index, mouse, event);
    // A PictureBox is consumed even where its array reported false. Text1, List1 and DirMS1 return
    // false, so their mouse events go on to the control itself.
    default: return lightweightMouseEvent(control, id, index, mouse) || qobject_cast<PictureBox*>(control) != nullptr;
    }
}

GenericForm::ControlMouse::ControlMouse(const QMouseEvent& event, bool inPixels)
    : press(event.type() == QEvent::MouseButtonPress), release(event.type() == QEvent::MouseButtonRelease),
      move(event.type() == QEvent::MouseMove), dblClick(event.type() == QEvent::MouseButtonDblClick),
      button(move ? buttonsCode(event.buttons()) : buttonCode(event.button())),
      shift(ShiftStateFromQt(event.modifiers())),
      x(inPixels ? event.position().x() : event.position().x() * glTwipsPerPixelX),
      y(inPixels ? event.position().y() : event.position().y() * glTwipsPerPixelY)
{}

// Labels, images and picture boxes: the events each array reports, the rest swallowed so that
// nothing falls through to the form beneath. False for the windowed controls' own arrays.
bool GenericForm::lightweightMouseEvent(QWidget* control, ArrayId id, int index, const ControlMouse& m)
{
    const bool tform = m_type == FormType::TForm;
    switch (id) {
    case ArrayId::Label1:
        // On TForm every press is reported, and a release becomes Click inside or Up outside. On
        // TFormModal only left presses are reported, and releases are not.
        if (m.press && (tform || m.button == 1))
            dispatch("Label1MouseDown", index, m.button, 0, m.shift, m.x, m.y);
        else if (m.move && passesMoveFilter(m.x, m.y))
            dispatch("Label1MouseMove", index, m.button, 0, m.shift, m.x, m.y);
        else if (m.release && tform)
            dispatch(insideForClick(control, m.x, m.y) ? "Label1MouseClick" : "Label1MouseUp", index, m.button, 0,
                     m.shift, m.x, m.y);
        else if (m.dblClick)
            dispatch("Label1DblClick", index, 0, 0, 0, 0, 0);
        // True even when nothing was dispatched: the event is swallowed so it cannot reach the
        // form.
        return true;
    // Label2 reports only left presses and releases, always as button 1; its moves are swallowed.
    case ArrayId::Label2:
        if ((m.press || m.release) && m.button == 1)
            dispatch(m.press ? "Label2MouseDown" : "Label2MouseUp", index, 1, 0, m.shift, m.x, m.y);
        return true;
    // Unlike Label1 and Image1, Label3 reports every move without passesMoveFilter.
    case ArrayId::Label3:
        if ((m.press || m.release) && m.button == 1)
            dispatch(m.press ? "Label3MouseDown" : "Label3MouseUp", index, 1, 0, m.shift, m.x, m.y);
        else if (m.move)
            dispatch("Label3MouseMove", index, m.button, 0, m.shift, m.x, m.y);
        return true;
    // Only TForm turns an Image1 release into a Click; on TFormModal every release is MouseUp.
    case ArrayId::Image1:
        if (m.press)
            dispatch("Image1MouseDown", index, m.button, 0, m.shift, m.x, m.y);
        else if (m.move && passesMoveFilter(m.x, m.y))
            dispatch("Image1MouseMove", index, m.button, 0, m.shift, m.x, m.y);
        else if (m.release)
            dispatch(tform && insideForClick(control, m.x, m.y) ? "Image1MouseClick" : "Image1MouseUp", index, m.button,
                     0, m.shift, m.x, m.y);
        else if (m.dblClick)
            dispatch("Image1DblClick", index, 0, 0, 0, 0, 0);
        return true;
    case ArrayId::Image2:
        // On TFormModal, Image2 reports nothing but still swallows the event.
        if (!tform)
            return true;
        if (m.press)
            dispatch("Image2MouseDown", index, m.button, 0, m.shift, m.x, m.y);
        else if (m.move)
            dispatch("Image2MouseMove", index, m.button, 0, m.shift, m.x, m.y);
        return true;
    case ArrayId::Image3:
        if (m.press || m.release)
            dispatch(m.press ? "Image3MouseDown" : "Image3MouseUp", index, m.button, 0, m.shift, m.x, m.y);
        return true;
    // Picture1 reports only presses.
    case ArrayId::Picture1:
        if (m.press)
            dispatch("Picture1MouseDown", index, m.button, 0, m.shift, m.x, m.y);
        return true;
    // Label4, Shape1 and the lines swallow their events without reporting them.
    default: return IsLightweight(id);
    }
}

// Flat buttons, check boxes, command buttons and typed input fields: their events, and the
// held-button flag around a press.
bool GenericForm::windowedMouseEvent(QWidget* control, ArrayId id, int index, const ControlMouse& m, QEvent* event)
{
    const bool tform = m_type == FormType::TForm;
    switch (id) {
    case ArrayId::NGButPicture1:
        if (m.press) {
            // The flag is set before the dispatch, so the procedure already sees the button as
            // held.
            glButtonHeldYN = 1;
            dispatch("NGBUTPICTURE1MouseDown", index, m.button, 0, 0, 0, 0);
        } else if (m.release) {
            glButtonHeldYN = 0;
            // Inside is judged before MouseUp is dispatched, and Click follows only when the
            // control still exists after that dispatch.
            const bool inside = insideForClick(control, m.x, m.y);
            QPointer<QWidget> guard(control);
            dispatch("NGBUTPICTURE1MouseUp", index, 1, 0, 0, 0, 0);
            if (inside && guard)
                dispatch("NGBUTPICTURE1MouseClick", index, 1, 0, 0, 0, 0);
        }
        return true;
    case ArrayId::Check1:
        if (m.press) {
            // Check1MouseDown always carries button 1 and no coordinates.
            dispatch("Check1MouseDown", index, 1, 0, m.shift, 0, 0);
            // On TForm the sink takes the focus right away, so the box does not keep the keys.
            if (tform)
                focusKeyboardSink();
        } else if (m.release) {
            dispatch("Check1MouseUp", index, m.button, 0, m.shift, m.x, m.y);
            if (!tform) {
                // The box takes its release first: losing the focus before would cancel its click.
                deliverToControlOnly(control, event);
                focusKeyboardSink();
                return true;
            }
        }
        // Every Check1 event ends at the box itself, so it toggles as usual but never reaches the
        // form.
        return deliverToControlOnly(control, event);
    case ArrayId::Button2:
        if (m.press) {
            glButtonHeldYN = 1;
            dispatch("Button2MouseDown", index, m.button, 0, m.shift, m.x, m.y);
        } else if (m.release) {
            glButtonHeldYN = 0;
            // Button2 reports either Click or Up, never both, unlike NGButPicture1.
            dispatch(insideForClick(control, m.x, m.y) ? "Button2MouseClick" : "Button2MouseUp", index, m.button, 0,
                     m.shift, m.x, m.y);
        }
        return deliverToControlOnly(control, event);
    default:
        // Only GIText1 arrives here; it reports presses as button 1 with no coordinates.
        if (m.press)
            dispatch("GIText1MouseDown", index, 1, 0, 0, 0, 0);
        return deliverToControlOnly(control, event);
    }
}

bool GenericForm::buttonPartMouseEvent(ArrayId id, int index, QMouseEvent* mouse)
{
    const int family = ButtonFamilyOf(id);
    const QEvent::Type type = mouse->type();
    const bool press = type == QEvent::MouseButtonPress;
    const bool release = type == QEvent::MouseButtonRelease;
    // Family 2 never reacts. In every family the shape and the lines are inert, and in family 4
    // the caption is too. Inert parts, moves and double clicks are swallowed.
    const bool pressable =
        family != 2 && id != ButShapeOf(family) && id != ButLineOf(family) && !(family == 4 && id == ButTextLabelOf(4));
    if (!pressable || (!press && !release))
        return true;
    auto* body = elementAs<QWidget>(ButLabelOf(family), index);
    // On TForm, a caption of family 1 or 3 over a disabled body stays silent.
    if (m_type == FormType::TForm && id == ButTextLabelOf(family) && (family == 1 || family == 3) && body &&
        !body->isEnabled())
        return true;

    const int button = buttonCode(mouse->button());
    const int shift = ShiftStateFromQt(mouse->modifiers());
    const double x = mouse->position().x() * glTwipsPerPixelX;
    const double y = mouse->position().y() * glTwipsPerPixelY;
    // Events are named by family: a press on ButImage3 sends "Button3MouseDown".
    const QString prefix = QStringLiteral("Button%1").arg(family);
    glButtonHeldYN = press ? 1 : 0;
    // The look is repainted before the procedure hears of the press or the release.
    if (buttonLookPainter())
        buttonLookPainter()(*this, family, index, press ? QStringLiteral("DOWN") : QStringLiteral("UP"));
    // Inside is tested against the body's size, whichever part of the button was clicked.
    if (press)
        dispatch(prefix + "MouseDown", index, button, 0, shift, x, y);
    else
        dispatch(prefix + (insideForClick(body, x, y) ? "MouseClick" : "MouseUp"), index, button, 0, shift, x, y);
    return true;
}

bool GenericForm::keyEvent(QObject* control, ArrayId id, int index, QKeyEvent* event)
{
    const bool sink = id == ArrayId::Text1;
    const int code = VirtualKeyFromQt(event->key(), event->modifiers());
    const int shift = ShiftStateFromQt(event->modifiers());
    const QString prefix = ArrayName(id);
    // Releases are reported only for modifier keys that are not auto-repeats, and every release is
    // consumed.
    if (event->type() == QEvent::KeyRelease) {
        if (!event->isAutoRepeat() && code >= VirtualKey::Shift && code <= VirtualKey::Alt)
            dispatch(prefix + "KeyUp", index, 1, code, shift, 0, 0);
        return true;
    }

    // Escape clears the held-button flag before the procedure runs.
    if (code == VirtualKey::Escape)
        glButtonHeldYN = 0;
    QPointer<QObject> guard(control);
    // The sink's keys go through passesKeyFilter and mappedKeyCode; GIText1 reports any nonzero
    // code unmapped.
    if (sink && passesKeyFilter(m_type, code))
        dispatch("Text1KeyDown", index, 1, mappedKeyCode(code), shift, 0, 0);
    else if (!sink && code != 0)
        dispatch("GIText1KeyDown", index, 1, code, shift, 0, 0);

    const QString typed = event->text();
    const bool enterOrEscape = code == VirtualKey::Enter || code == VirtualKey::Escape;
    // X11 gives Delete the text DEL; it is a key, not a typed character.
    if (guard && m_type == FormType::TFormModal && typed.size() == 1 && !enterOrEscape && code != VirtualKey::Delete) {
        const int character = typed.at(0).unicode();
        if (character >= 32 && character <= 127)
            dispatch(prefix + "KeyDown", index, 1, character, 0, 0, 0);
    }
    // Enter and Escape never reach the text box; Tab must not move the focus off the sink.
    return enterOrEscape || (sink && code == VirtualKey::Tab) || !guard;
}

void GenericForm::formMouseEvent(QMouseEvent* event)
{
    const int shift = ShiftStateFromQt(event->modifiers());
    // Form events keep pixel coordinates, unlike those of controls.
    const double x = event->position().x();
    const double y = event->position().y();
    switch (event->type()) {
    case QEvent::MouseButtonPress: dispatch("FormMouseDown", 0, buttonCode(event->button()), 0, shift, x, y); break;
    case QEvent::MouseMove:
        // Moves report every held button, and an exact repeat of the last position is dropped.
        if (passesMoveFilter(x, y))
            dispatch("FormMouseMove", 0, buttonsCode(event->buttons()), 0, shift, x, y);
        break;
    case QEvent::MouseButtonRelease: dispatch("FormMouseUp", 0, buttonCode(event->button()), 0, shift, x, y); break;
    default: break;
    }
}

void GenericForm::formPainted()
{
    // Every paint of the form reaches the procedure as FormPaint, with all other arguments zero.
    dispatch("FormPaint", 0, 0, 0, 0, 0, 0);
}
