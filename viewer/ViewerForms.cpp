/*
 * Creates or reuses the viewer's two child forms of the main frame, the picture form and the top
 * bar, and places their controls by array index. It also gives access to the controls other viewer
 * code needs: the holder image, the slide-show timer and the file-name label. Each builder hides
 * its form and sets glCurFormProc to that form's tag, so the form built last names the current
 * procedure. Every lookup returns null, 0 or an empty string while its form is missing.
 */
#include "viewer/ViewerForms.h"

#include "framework/MDITForm.h"
#include "framework/PlaceControl.h"
#include "framework/TForm.h"
#include "framework/controls/ImageControl.h"
#include "framework/controls/Label.h"
#include "services/Numbers.h"
#include "services/Skins.h"
#include "viewer/ViewerState.h"
#include "widgets/FlatButtonPainter.h"
#include "widgets/TitledField.h"

#include <QTimer>

namespace {

// The flat buttons' back colour, 0xD7D7D7.
constexpr qint32 FlatButtonGrey = 14145495;

// One top-bar button: its control index, its position and size in design units, its caption, and
// the last PlaceControl argument, which is "1" for the second row and empty for the first.
struct FlatButton
{
    int index;
    double left, top, width, height;
    const char* caption;
    const char* bui;
};

// First-row buttons sit at top 1 with height 19, and second-row ones at top 21 with height 20. The
// second row starts at left 186, just right of the 185-wide file-name box placed at left 1.
constexpr FlatButton TopBarButtons[] = {
    {ViewerButton::SlideShow, 1, 1, 74, 19, "F2:Slide Show", ""},
    {ViewerButton::ActualSize, 75, 1, 74, 19, "F3:Actual Size", ""},
    {ViewerButton::Wallpaper, 150, 1, 71, 19, "F4:WallPaper", ""},
    {ViewerButton::CopyToClipboard, 221, 1, 69, 19, "F5:Copy To CB", ""},
    {ViewerButton::Rotate, 290, 1, 61, 19, "F6:Rotate", ""},
    {ViewerButton::Flip, 351, 1, 70, 19, "F7:FlipHorVer", ""},
    {ViewerButton::AutoTune, 421, 1, 71, 19, "AutoTune", ""},
    {ViewerButton::Save, 492, 1, 64, 19, "Ctrl+S:Save", ""},
    {ViewerButton::FullScreen, 556, 1, 89, 19, "Enter:Full Screen", ""},
    {ViewerButton::ExitToList, 186, 21, 90, 20, "Esc:Exit to List", "1"},
    {ViewerButton::ZoomIn, 277, 21, 90, 20, "+ : Zoom In", "1"},
    {ViewerButton::ZoomOut, 368, 21, 90, 20, "- : Zoom Out", "1"},
    {ViewerButton::Previous, 458, 21, 90, 20, "Pgup : Prev Image", "1"},
    {ViewerButton::Next, 550, 21, 90, 20, "Pgdn : Next Image", "1"},
};

// An existing form is reused. The QPointer turns null when its form is destroyed, so a new form is
// made only then. The form stays hidden until its caller places it.
TForm* freshForm(QPointer<TForm>& form, const char* tag)
{
    if (!form)
        form = new TForm(glMainFrame->clientArea());
    form->hide();
    form->Tag = QString::fromLatin1(tag);
    form->setWindowTitle(QString());
    glCurFormProc = form->Tag;
    return form;
}

void hideElement(TForm& form, ArrayId id, int index)
{
    // When the lookup yields no widget, there is nothing to hide.
    if (auto* control = form.elementAs<QWidget>(id, index))
        control->hide();
}

} // namespace

void BuildViewerPictureForm()
{
    if (!glMainFrame)
        return;
    TForm* form = freshForm(glViewPictureForm, "VIEWIMAGEFORMBOTPROC");
    form->setBackColor(Colour::Black);
    // Its drawing covers it whole: nothing to fill before a paint.
    form->setAttribute(Qt::WA_OpaquePaintEvent);
    // Indexes 1 and 2 each get an image control and a picture control over the 640x480 design
    // area, all hidden; ViewerHolderImage reads image 1.
    for (int index : {1, 2}) {
        PlaceControl(*form, index, "IMAGE1", 1, 1, 640, 480, "", 0, 0, "", 0, 0, "");
        hideElement(*form, ArrayId::Image1, index);
        PlaceControl(*form, index, "PICTURE1", 1, 1, 640, 480, "", 0, 0, "", 0, 0, "");
        hideElement(*form, ArrayId::Picture1, index);
    }
    PlaceControl(*form, 1, "LABEL1", 290, 210, 80, 30, "", Colour::Black, Colour::White, "SYSTEM", 10, 2, "");
    hideElement(*form, ArrayId::Label1, 1);
    // The timer has no size; ViewerSlideTimer finds it as Timer1 index 1.
    PlaceControl(*form, 1, "TIMER1", 0, 0, 0, 0, "", 0, 0, "", 0, 0, "");
}

void BuildViewerTopBar(const QString& path)
{
    if (!glMainFrame)
        return;
    const qint32 skin = CurrentSkin().BackColor;
    TForm* bar = freshForm(glViewTopForm, "VIEWIMAGEFORMTOPPROC");
    bar->setBackColor(skin);
    PlaceTitledField(*bar, ViewerButton::FileNameBox, path, 1, 21, 185, 19, "", ContrastColour(skin), skin,
                     Colour::DarkBlue, Colour::Black, "ARIAL", 8, 0, "", 104, 4, 5, 16, 16);
    // Two lines, black at 41 and white at 42, draw the bar's lower edge; the file list panel is
    // placed at 42 under them.
    PlaceControl(*bar, 1, "LINE1", 1, 41, 636, 41, "", 0, Colour::Black, "", 1, 0, "");
    PlaceControl(*bar, 2, "LINE1", 1, 42, 636, 42, "", 0, Colour::White, "", 1, 0, "");
    for (const FlatButton& button : TopBarButtons)
        PlaceControl(*bar, button.index, "NGBUTPICTURE1", button.left, button.top, button.width, button.height,
                     button.caption, Colour::Black, FlatButtonGrey, "ARIAL", 8, 2, button.bui);
    // Runs over indexes 2 to 15, that is ZoomOut through AutoTune, which covers all fourteen flat
    // buttons and leaves out the file-name box at 1.
    for (int index = ViewerButton::ZoomOut; index <= ViewerButton::AutoTune; ++index)
        PaintSkinButton(*bar, index, "UP", QString());
}

ImageControl* ViewerHolderImage()
{
    return glViewPictureForm ? glViewPictureForm->elementAs<ImageControl>(ArrayId::Image1, 1) : nullptr;
}

QTimer* ViewerSlideTimer()
{
    return glViewPictureForm ? glViewPictureForm->elementAs<QTimer>(ArrayId::Timer1, 1) : nullptr;
}

qint32 SlideTimerInterval()
{
    const QTimer* timer = ViewerSlideTimer();
    // Without a timer the interval reads as 0, the stopped state.
    return timer ? timer->interval() : 0;
}

void SetSlideTimerInterval(qint32 milliseconds)
{
    QTimer* timer = ViewerSlideTimer();
    if (!timer)
        return;
    // A negative interval is stored as 0 and the timer stops, the same as for 0: -5 stores 0 and
    // stops.
    timer->setInterval(qMax(0, milliseconds));
    if (milliseconds <= 0) {
        timer->stop();
        return;
    }
    // A coarse timer may fire a little early, and a tick before the delay is over changes nothing:
    // the picture would stay for two delays.
    timer->setTimerType(Qt::PreciseTimer);
    // start() also restarts a running timer, so a new delay counts from this call.
    timer->start();
}

QString ViewerFileNameText()
{
    const auto* box =
        glViewTopForm ? glViewTopForm->elementAs<Label>(ArrayId::Label1, ViewerButton::FileNameBox) : nullptr;
    return box ? box->text() : QString();
}

void SetViewerFileNameText(const QString& text)
{
    if (auto* box =
            glViewTopForm ? glViewTopForm->elementAs<Label>(ArrayId::Label1, ViewerButton::FileNameBox) : nullptr)
        box->setText(text);
}

void FocusViewerKeyBox()
{
    // Does nothing before the picture form exists.
    if (glViewPictureForm)
        glViewPictureForm->focusKeyboardSink();
}
