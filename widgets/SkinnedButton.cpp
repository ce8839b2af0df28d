/*
 * Assembles skinned push buttons from four per-index elements of one family (body label, caption
 * label, picture and shape) plus four bevel lines, and draws their raised or pressed bevel.
 * PlaceButton, DrawButtonState, ButtonLines and SetButtonVisible first map the kind text to a
 * family number, and return at once when it is 0 or the form type lacks that family's body-label
 * array. PlaceButton loads and lays out the parts, loads the lines through ButtonLines, then draws
 * the raised look through DrawButtonState. InstallSkinnedButtonLook registers a painter, so the
 * forms redraw the bevel from the body's current geometry on press and release.
 */
#include "widgets/SkinnedButton.h"

#include "framework/GenericForm.h"
#include "framework/controls/ImageControl.h"
#include "framework/controls/Label.h"
#include "framework/controls/LineControl.h"
#include "framework/controls/PictureBox.h"
#include "platform/StockPictures.h"
#include "services/Numbers.h"
#include "services/ScreenMetrics.h"
#include "services/TextMeasure.h"
#include "services/TextServices.h"
#include "widgets/FlatButtonPainter.h"

namespace {

// Inverse of ButtonFamily for the painter callback: family 3 gives "BUTTON3", which ButtonFamily
// maps back to 3.
QString familyKind(int family)
{
    return QStringLiteral("BUTTON%1").arg(family);
}

bool formHasFamily(const GenericForm& form, int family)
{
    // Family 0 (an unknown kind) fails here before any array lookup, so a kind or form without the
    // family ignores the call.
    return family > 0 && FormHasArray(form.formType(), ButLabelOf(family));
}

} // namespace

int ButtonFamily(const QString& kind)
{
    if (kind == QLatin1String("BUTTON1"))
        return 1;
    if (kind == QLatin1String("BUTTON3"))
        return 3;
    if (kind == QLatin1String("BUTTON4"))
        return 4;
    return 0;
}

void PlaceButton(GenericForm& form, int Index, const QString& kind, double left, double top, double width,
                 double height, const QString& caption, qint32 foreColor, qint32 backColor, const QString& fontName,
                 int fontSize, int alignment, const QString& BUI, qint32 picture, qint32, qint32, qint32 pictureWidth,
                 qint32 pictureHeight)
{
    const int family = ButtonFamily(kind);
    if (!formHasFamily(form, family))
        return;
    // Sizes below 3 design pixels become 3. Height itself is changed because the caption height
    // below is capped by it.
    if (height <= 3)
        height = 3;
    const double w = width <= 3 ? 3 : width;

    // load creates or fetches element Index of each array; the casts assume those arrays hold
    // these control classes.
    auto* body = static_cast<Label*>(form.load(ButLabelOf(family), Index));
    auto* captionLabel = static_cast<Label*>(form.load(ButTextLabelOf(family), Index));
    auto* image = static_cast<ImageControl*>(form.load(ButImageOf(family), Index));
    auto* shape = static_cast<QWidget*>(form.load(ButShapeOf(family), Index));
    // Raised in this order, so the shape ends above the image, the caption and the body.
    for (QWidget* part :
         {static_cast<QWidget*>(body), static_cast<QWidget*>(captionLabel), static_cast<QWidget*>(image), shape})
        form.bringToFront(part);

    // Design pixels times glScaleX or glScaleY give screen pixels, e.g. left 100 with glScaleX 1.5
    // gives x 150; `at` below is in screen pixels.
    body->setGeometry(RoundToInt(left * glScaleX), RoundToInt(top * glScaleY), RoundToInt(w * glScaleX),
                      RoundToInt(height * glScaleY));
    body->setBorder(true);
    body->setForeColor(foreColor);
    body->setBackColor(backColor);
    // The body only paints border and background; the caption sits on its own label.
    body->setText(QString());
    body->show();

    QString text = caption;
    // Alignment 0 gets a trailing space and 1 a leading one, keeping the text off the border;
    // other values leave the caption as given.
    if (alignment == 0)
        text += u' ';
    else if (alignment == 1)
        text.prepend(u' ');
    captionLabel->setText(text);
    captionLabel->setFont(FontFor(fontName, fontSize, BUI));
    const double lineHeight = MeasureLineHeight(form.formWidget(), fontName, fontSize, BUI);
    const int captionHeight = RoundToInt(qMin(lineHeight, height));
    // A blank or all-space caption gets width 0; otherwise the label spans the body less 3 design
    // pixels, starting 1 in.
    const int captionWidth = TrimSpaces(caption).isEmpty() ? 0 : RoundToInt((w - 3) * glScaleX);
    const QRect at = body->geometry();
    // Centres the caption vertically, e.g. body top 40, height 30, caption 16 gives 40 + 15 - 8 =
    // 47; qMax keeps it from starting above the body.
    const int captionTop = qMax(at.top(), RoundToInt(at.top() + at.height() / 2.0 - captionHeight / 2.0));
    captionLabel->setGeometry(RoundToInt((left + 1) * glScaleX), captionTop, captionWidth, captionHeight);
    captionLabel->setAlignment(alignment);
    captionLabel->setBackColor(backColor);
    captionLabel->setForeColor(foreColor);
    captionLabel->show();

    // Numbers below 101 mean no picture; higher ones select a stock icon.
    if (picture < 101) {
        image->hide();
    } else {
        // Example: a body at 0..100 and 0..40 with a 32 by 32 picture puts the top at 20 - 8 = 12,
        // so the icon sits above the centre line.
        image->setGeometry(RoundToInt(at.left() + at.width() / 2.0 - pictureWidth / 2.0 / glScaleX),
                           RoundToInt(at.top() + at.height() / 2.0 - pictureHeight / 4.0), pictureWidth, pictureHeight);
        image->setPicture(Picture(StockIcon(picture)));
        image->show();
    }
    shape->show();

    // Lines are loaded before DrawButtonState, which skips line elements that do not exist.
    ButtonLines(form, kind, Index, QStringLiteral("LOAD"), 0);
    DrawButtonState(form, body, Index, kind, QStringLiteral("UP"), at.left(), at.top(), at.width(), at.height());
}

void DrawButtonState(GenericForm& form, QWidget*, int Index, const QString& kind, const QString& state, int left,
                     int top, int width, int height)
{
    const int family = ButtonFamily(kind);
    if (!formHasFamily(form, family))
        return;
    // Any state other than "DOWN" draws the raised look: white top and left, colour 0 bottom and
    // right; pressed swaps them.
    const bool down = state == QLatin1String("DOWN");
    const qint32 light = down ? 0 : Colour::White;
    const qint32 dark = down ? Colour::White : 0;
    // Edges in order left, top, right, bottom, each one pixel inside the rectangle; e.g. L 10 and
    // W 50 put the right edge at x 59.
    const int L = left, T = top, W = width, H = height;
    const struct
    {
        QPoint from, to;
        qint32 colour;
    } edges[4] = {
        {{L + 1, T + 1}, {L + 1, T + H}, light},
        {{L + 1, T + 1}, {L + W, T + 1}, light},
        {{L + W - 1, T}, {L + W - 1, T + H}, dark},
        {{L + 1, T + H - 1}, {L + W, T + H - 1}, dark},
    };
    for (int i = 0; i < 4; ++i) {
        // Button Index owns line elements 4*Index-3 to 4*Index, e.g. Index 2 uses 5 to 8; edge i
        // goes to element 4*Index-3+i.
        auto* line = form.elementAs<LineControl>(ButLineOf(family), 4 * Index - 3 + i);
        if (!line)
            continue;
        line->setLineWidth(1);
        line->setColour(edges[i].colour);
        line->setEnds(edges[i].from, edges[i].to);
        form.bringToFront(line);
        line->show();
    }
}

void ButtonLines(GenericForm& form, const QString& kind, int Index, const QString& action, int visible)
{
    const int family = ButtonFamily(kind);
    if (!formHasFamily(form, family))
        return;
    // Any action text other than the three shown does nothing.
    for (int element = 4 * Index - 3; element <= 4 * Index; ++element) {
        if (action == QLatin1String("LOAD")) {
            form.load(ButLineOf(family), element);
        } else if (action == QLatin1String("UNLOAD")) {
            form.unload(ButLineOf(family), element);
        } else if (action == QLatin1String("SETVISIBLE")) {
            if (auto* line = form.elementAs<QWidget>(ButLineOf(family), element))
                line->setVisible(visible != 0);
        }
    }
}

void SetButtonVisible(GenericForm& form, int Index, const QString& kind, int visible)
{
    const int family = ButtonFamily(kind);
    if (!formHasFamily(form, family))
        return;
    // Lines first, then the four parts at Index; parts not loaded are skipped. visible 0 hides,
    // any other value shows.
    ButtonLines(form, kind, Index, QStringLiteral("SETVISIBLE"), visible);
    for (ArrayId part : {ButLabelOf(family), ButTextLabelOf(family), ButImageOf(family), ButShapeOf(family)}) {
        if (auto* widget = form.elementAs<QWidget>(part, Index))
            widget->setVisible(visible != 0);
    }
}

void SetButtonCaption(GenericForm& form, int Index, const QString& kind, const QString& caption, quint8 pictureButtonYN)
{
    const int family = ButtonFamily(kind);
    // Family 1 picture buttons keep the caption in the picture box's Tag and repaint it raised;
    // the call returns here even when no such box exists.
    if (family == 1 && pictureButtonYN != 0) {
        if (auto* button = form.elementAs<PictureBox>(ArrayId::NGButPicture1, Index)) {
            button->Tag = caption;
            PaintSkinButton(form, Index, QStringLiteral("UP"), QString());
        }
        return;
    }
    // Other families set the caption label directly, without the padding PlaceButton adds and
    // without the form's family check.
    if (family == 0)
        return;
    if (auto* label = form.elementAs<Label>(ButTextLabelOf(family), Index))
        label->setText(caption);
}

void InstallSkinnedButtonLook()
{
    // The painter gets a family number, turned back into a kind so DrawButtonState can check it;
    // indices with no loaded body are skipped.
    GenericForm::SetButtonLookPainter([](GenericForm& form, int family, int index, const QString& state) {
        auto* body = form.elementAs<QWidget>(ButLabelOf(family), index);
        if (!body)
            return;
        const QRect at = body->geometry();
        DrawButtonState(form, body, index, familyKind(family), state, at.left(), at.top(), at.width(), at.height());
    });
}
