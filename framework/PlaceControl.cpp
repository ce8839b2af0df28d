/*
 * Turns one placement call into a configured control: the kind name picks a control array, the
 * form loads or reuses the element at that index, the design rectangle is scaled by glScaleX and
 * glScaleY, and a per-array step sets font, geometry, colours, caption and visibility. An unknown
 * kind or a failed load returns without placing anything. Each array reads the shared arguments
 * its own way: lines take width and height as their end point, rectangles and lines take the font
 * size as line width, the typed-input box takes height as its length limit, and timers are only
 * stopped.
 */
#include "framework/PlaceControl.h"

#include "framework/GenericForm.h"
#include "framework/controls/ImageControl.h"
#include "framework/controls/Label.h"
#include "framework/controls/LineControl.h"
#include "framework/controls/PictureBox.h"
#include "framework/controls/ShapeRect.h"
#include "services/Numbers.h"
#include "services/ScreenMetrics.h"
#include "services/TextMeasure.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QHash>
#include <QLineEdit>
#include <QTimer>

namespace {

// Matches the kind exactly, upper case included, so "label1" is unknown; ArrayId::Count comes back
// only with known false, so the caller tests known before using the id.
ArrayId arrayOfKind(const QString& kind, bool& known)
{
    static const QHash<QString, ArrayId> kinds{
        {"LABEL1", ArrayId::Label1},     {"LABEL2", ArrayId::Label2},
        {"LABEL3", ArrayId::Label3},     {"LABEL4", ArrayId::Label4},
        {"TEXT", ArrayId::Text1},        {"GITEXT1", ArrayId::GIText1},
        {"RECT", ArrayId::Shape1},       {"LINE1", ArrayId::Line1},
        {"LINE2", ArrayId::Line2},       {"LINE3", ArrayId::Line3},
        {"LINE4", ArrayId::Line4},       {"CHECK1", ArrayId::Check1},
        {"PICTURE1", ArrayId::Picture1}, {"NGBUTPICTURE1", ArrayId::NGButPicture1},
        {"IMAGE1", ArrayId::Image1},     {"IMAGE2", ArrayId::Image2},
        {"IMAGE3", ArrayId::Image3},     {"TIMER1", ArrayId::Timer1}};
    const auto found = kinds.find(kind);
    known = found != kinds.end();
    return known ? *found : ArrayId::Count;
}

struct Scaled
{
    int left, top, width, height;
};

// Scales, then rounds each value; only width and height are clamped at zero, so left and top may
// stay negative. Example: width 100 at glScaleX 1.25 gives 125, while width -5 gives 0.
Scaled scaled(double left, double top, double width, double height)
{
    return {RoundToInt(left * glScaleX), RoundToInt(top * glScaleY), qMax(0, RoundToInt(width * glScaleX)),
            qMax(0, RoundToInt(height * glScaleY))};
}

// Sizes 1 to 3 are used as the width; 0, negatives and ordinary font sizes such as 10 give 1.
int lineWidthOf(int fontSize)
{
    return fontSize >= 1 && fontSize <= 3 ? fontSize : 1;
}

Qt::Alignment textAlignment(int alignment)
{
    return (alignment == 1 ? Qt::AlignRight : (alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft)) | Qt::AlignVCenter;
}

// Sets both text roles and both background roles, so the colours show whether the widget paints on
// Base, as an edit box does, or on Window.
void setColours(QWidget* widget, qint32 fore, qint32 back)
{
    SetWidgetColour(widget, QPalette::Text, fore);
    SetWidgetColour(widget, QPalette::WindowText, fore);
    SetWidgetColour(widget, QPalette::Base, back);
    SetWidgetColour(widget, QPalette::Window, back);
}

void placeLabel(Label* label, const Scaled& at, const QString& caption, qint32 fore, qint32 back,
                const QString& fontName, int fontSize, int alignment, const QString& bui)
{
    label->setFont(FontFor(fontName, ScaledFontSize(fontSize), bui));
    label->setGeometry(at.left, at.top, at.width, at.height);
    label->setBackColor(back);
    label->setForeColor(fore);
    label->setAlignment(alignment);
    label->setText(caption);
    // A right-aligned label ends 4 pixels short of its design edge, e.g. width 120 becomes 116; a
    // width of 4 or less keeps the scaled width.
    if (alignment == 1 && at.width - 4 > 0)
        label->resize(at.width - 4, at.height);
    label->show();
}

void placeTextBox(GenericForm& form, QLineEdit* text, bool typedInput, const Scaled& at, double heightArgument,
                  const QString& caption, qint32 fore, qint32 back, const QString& fontName, int fontSize,
                  int alignment, const QString& bui)
{
    text->clear();
    int lineHeight = 0;
    if (typedInput) {
        // The height argument, rounded, becomes the character limit: 8.4 allows 8, and a negative
        // value gives 0.
        text->setMaxLength(qMax(0, RoundToInt(heightArgument)));
        lineHeight = RoundToInt(MeasureLineHeight(form.formWidget(), fontName, fontSize, bui));
    }
    const QFont font = FontFor(fontName, ScaledFontSize(fontSize), bui);
    text->setFont(font);
    text->setGeometry(at.left, at.top, at.width, at.height);
    setColours(text, fore, back);
    if (typedInput)
        text->setStyleSheet(TypedInputStyleSheet(fore, back));
    text->setAlignment(textAlignment(alignment));
    text->setText(caption);
    // At least one full line of the box's own (scaled) font and its border: the typed-input
    // field's measured height is taken at the unscaled size, which would clip its text.
    const int oneLine = QFontMetrics(font).height() + 2;
    // The scaled design height is overridden: a plain box whose font height is 15 ends 17 pixels
    // high, whatever its design height.
    text->resize(at.width, qMax(lineHeight, oneLine));
    text->show();
}

void placePicture(PictureBox* picture, const Scaled& at, const QString& caption, qint32 back)
{
    picture->hide();
    picture->setGeometry(at.left, at.top, at.width, at.height);
    picture->setBackColor(back);
    // The caption becomes the Tag, not visible text.
    picture->Tag = caption;
    picture->show();
}

} // namespace

void PlaceControl(GenericForm& form, int index, const QString& kind, double left, double top, double width,
                  double height, const QString& caption, qint32 foreColour, qint32 backColour, const QString& fontName,
                  int fontSize, int alignment, const QString& bui)
{
    bool known = false;
    const ArrayId id = arrayOfKind(kind, known);
    if (!known)
        return;
    QObject* element = form.load(id, index);
    if (!element)
        return;
    const Scaled at = scaled(left, top, width, height);

    switch (id) {
    case ArrayId::Label1:
    case ArrayId::Label2:
    case ArrayId::Label3:
        placeLabel(static_cast<Label*>(element), at, caption, foreColour, backColour, fontName, fontSize, alignment,
                   bui);
        return;
    // Only font, geometry and back colour are applied; caption, fore colour and alignment are left
    // as they were.
    case ArrayId::Label4: {
        auto* label = static_cast<Label*>(element);
        label->hide();
        label->setFont(FontFor(fontName, ScaledFontSize(fontSize), bui));
        label->setGeometry(at.left, at.top, at.width, at.height);
        label->setBackColor(backColour);
        label->show();
        return;
    }
    case ArrayId::Text1:
    case ArrayId::GIText1:
        placeTextBox(form, static_cast<QLineEdit*>(element), id == ArrayId::GIText1, at, height, caption, foreColour,
                     backColour, fontName, fontSize, alignment, bui);
        return;
    case ArrayId::Shape1: {
        auto* shape = static_cast<ShapeRect*>(element);
        shape->setGeometry(at.left, at.top, at.width, at.height);
        shape->setBorderColour(backColour);
        shape->setBorderWidth(lineWidthOf(fontSize));
        shape->show();
        return;
    }
    case ArrayId::Line1:
    case ArrayId::Line2:
    case ArrayId::Line3:
    case ArrayId::Line4: {
        auto* line = static_cast<LineControl*>(element);
        line->setColour(backColour);
        line->setLineWidth(lineWidthOf(fontSize));
        // The second point is the scaled width and height read as coordinates, e.g. (10, 20, 110,
        // 20) at scale 1 draws from x 10 to x 110; its coordinates cannot go below zero.
        line->setEnds(QPoint(at.left, at.top), QPoint(at.width, at.height));
        line->show();
        return;
    }
    case ArrayId::Check1: {
        auto* check = static_cast<QCheckBox*>(element);
        // Placed at the scaled position but with a fixed width of 15 and the unscaled, rounded
        // height; it always starts unchecked.
        check->move(at.left, at.top);
        setColours(check, foreColour, backColour);
        check->resize(15, qMax(0, RoundToInt(height)));
        check->setChecked(false);
        check->show();
        return;
    }
    case ArrayId::Picture1: placePicture(static_cast<PictureBox*>(element), at, caption, backColour); return;
    case ArrayId::NGButPicture1: {
        auto* button = static_cast<PictureBox*>(element);
        // Sizes above 6 are scaled; 6 or less become a plain, unscaled 6, e.g. size 4 gives 6.
        button->setFont(FontFor(fontName, fontSize > 6 ? ScaledFontSize(fontSize) : 6, bui));
        placePicture(button, at, caption, backColour);
        return;
    }
    case ArrayId::Image1:
    case ArrayId::Image2:
    case ArrayId::Image3: {
        auto* image = static_cast<ImageControl*>(element);
        // Scaled position but unscaled size; a picture set later without stretch resizes the
        // control to the picture's natural size anyway.
        image->setGeometry(at.left, at.top, qMax(0, RoundToInt(width)), qMax(0, RoundToInt(height)));
        image->show();
        return;
    }
    case ArrayId::Timer1: {
        auto* timer = static_cast<QTimer*>(element);
        // Only stopped and reset; placing a timer never starts it.
        timer->stop();
        timer->setInterval(0);
        return;
    }
    default: return;
    }
}
