#pragma once

#include "framework/ControlArrays.h"
#include "framework/FormProcedure.h"

#include <QPointF>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>
#include <map>

class QEvent;
class QLineEdit;
class QMouseEvent;
class QKeyEvent;
class QWidget;

// A typed-input field's thin border and colours: its style sheet draws them, and a style sheet
// takes no colours from the palette.
QString TypedInputStyleSheet(qint32 foreColour, qint32 backColour);

// What TForm and TFormModal share: the control arrays, the Tag, and the translation of Qt's
// mouse, key and timer events into the event names their form procedure receives.
class GenericForm
{
public:
    explicit GenericForm(FormType type);
    virtual ~GenericForm();
    GenericForm(const GenericForm&) = delete;
    GenericForm& operator=(const GenericForm&) = delete;

    FormType formType() const { return m_type; }
    virtual QWidget* formWidget() = 0;

    // The name of the form procedure that receives this form's events.
    QString Tag;

    // Element index of an array, or nullptr when it is not loaded (or the form lacks the array).
    QObject* element(ArrayId id, int index) const;
    template <class T> T* elementAs(ArrayId id, int index) const { return qobject_cast<T*>(element(id, index)); }
    // The existing element, or a new copy of the array's template (hidden until placed).
    QObject* load(ArrayId id, int index);
    // Safe from inside the element's own event: the control goes when the event is over.
    void unload(ArrayId id, int index);
    QList<int> loadedIndexes(ArrayId id) const;
    // Raises a control; labels, images, lines and shapes stay beneath windowed controls.
    void bringToFront(QWidget* control);

    // Text1(0): the hidden one-character text box that holds the keyboard focus.
    QLineEdit* keyboardSink() const;
    void setBackColor(qint32 colour);
    void focusKeyboardSink();

    // The pointer position of the last reported move, shared by the form, Label1 and Image1.
    QPointF lastMove{0, 0};

    // Draws a skinned button "DOWN" or "UP" around its press and release. Installed by the
    // buttons' own module, which sits above the framework.
    using ButtonLookPainter = std::function<void(GenericForm& form, int family, int index, const QString& state)>;
    static void SetButtonLookPainter(ButtonLookPainter painter);

protected:
    // Called by the form's constructor once its widget exists.
    void setUpForm();
    bool filterControlEvent(QObject* watched, QEvent* event);
    // The form's own mouse events, in pixels.
    void formMouseEvent(QMouseEvent* event);
    void formPainted();

private:
    QObject* createElement(ArrayId id);
    void adopt(QObject* element, ArrayId id, int index);
    // A mouse event of a control as the form procedures count it: buttons and shift as numbers,
    // the position in twips (in pixels for TForm's Picture1).
    struct ControlMouse
    {
        ControlMouse(const QMouseEvent& event, bool inPixels);
        bool press, release, move, dblClick;
        int button, shift;
        double x, y;
    };
    bool controlMouseEvent(QWidget* control, ArrayId id, int index, QEvent* event);
    bool lightweightMouseEvent(QWidget* control, ArrayId id, int index, const ControlMouse& mouse);
    bool windowedMouseEvent(QWidget* control, ArrayId id, int index, const ControlMouse& mouse, QEvent* event);
    bool buttonPartMouseEvent(ArrayId id, int index, QMouseEvent* event);
    bool keyEvent(QObject* control, ArrayId id, int index, QKeyEvent* event);
    bool passesMoveFilter(double x, double y);
    void dispatch(const QString& name, int index, int button, int keyCode, int shift, double x, double y);

    FormType m_type;
    std::array<std::map<int, QPointer<QObject>>, ArrayCount> m_arrays;
    QPointer<QWidget> m_layerMarker;
};
