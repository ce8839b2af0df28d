/*
 * Routes the events of the viewer's two forms to the viewer's actions. The top bar's procedure
 * handles its skinned buttons and the file-name box, and hands its key-downs on to the picture
 * form's procedure, which routes paint, mouse, timer and key events. Each procedure returns at
 * once when the viewer is not open, and each first closes the file-list panel on a left-button
 * event. Buttons and keys share clickButton, so a running slide show blocks the same actions
 * whichever way they are asked for. The Flip and Save buttons are turned into key-downs for the
 * picture form, so they take the same path as their keys.
 */
#include "viewer/ViewerProcedures.h"

#include "framework/KeyCodes.h"
#include "framework/TForm.h"
#include "platform/Keys.h"
#include "services/Numbers.h"
#include "services/WindowServices.h"
#include "viewer/FullScreen.h"
#include "viewer/ImageViewer.h"
#include "viewer/PictureEdits.h"
#include "viewer/ScreenCapture.h"
#include "viewer/SlideShow.h"
#include "viewer/ViewerClipboard.h"
#include "viewer/ViewerFileList.h"
#include "viewer/ViewerForms.h"
#include "viewer/ViewerMouse.h"
#include "viewer/ViewerNavigation.h"
#include "viewer/ViewerPicture.h"
#include "viewer/ViewerState.h"
#include "viewer/ViewerZoom.h"
#include "widgets/FlatButtonPainter.h"
#include "widgets/MessageBox.h"

#include <QPointer>

namespace {

// The Button value of a left press; it is also passed with the synthetic key-downs of the Flip and
// Save buttons.
constexpr int LeftButton = 1;
// The Shift value tested for Ctrl+S and Ctrl+V, and sent with the Save button's synthetic Ctrl+S.
constexpr int CtrlShift = 2;
// A held zoom button zooms every 100 ms; the previous and next buttons act only on their click.
constexpr int ZoomRepeatMs = 100;
// For previous and next the hold loop only waits, in steps of this length, until the release, so
// nothing repeats while they are held.
constexpr int StepHoldMs = 400;

// A press or a key on the viewer's own forms closes the panel first; moving over the file-name box
// does not.
void closeFileListFromOutside(const QString& EventName, int Button)
{
    // Key events pass this test too when their Button is 1, as the synthetic keys of the Flip and
    // Save buttons are, so those buttons also close the panel.
    if (glFileListShownYN == 1 && Button == LeftButton && EventName != QLatin1String("Label1MouseMove"))
        CloseViewerFileList();
}

void showHiddenKeys()
{
    const QString lines[] = {"  RightButtonClick : Zoom(Selected Area) ",
                             "  Alt+LeftClick : Pick Color",
                             "  Ctrl : Hold Down To Suspend Slide Show, Release it To Continue. ",
                             "  RightButtonClick : Show Panel(In Full Screen Mode)",
                             "  Arrow Keys : Scroll Image",
                             "  Insert : Actual Size",
                             "  Home : First Image",
                             "  End : Last Image",
                             "  F6 : Flip Horizontally",
                             "  F7 : Flip Vertically",
                             "  F8 : Fit To Screen",
                             "  Ctrl+S : Save File(Modified) To Disk",
                             "  MouseWheel - Down(Next Image) Up(Prev Image)",
                             "  Alt+MouseWheel - Down(Zoom In) Up(Zoom Out)"};
    QStringList text;
    for (const QString& line : lines)
        text.append(QStringLiteral("     ") + line);
    // Each line is indented by five spaces and the lines are joined with carriage returns, with
    // one more carriage return at the start.
    ShowMessageBox("Hidden Keys", 110, 250, QChar(13) + text.join(QChar(13)), 0, 0, Colour::Black, Colour::Silver,
                   "ARIAL", 8, "0", "1");
}

// Index is a ViewerButton value; indices outside the cases below do nothing.
void clickButton(int Index)
{
    // While a slide show runs it keeps the screen: no new show, no wallpaper, no copy.
    if (SlideTimerInterval() >= 1 && (Index == ViewerButton::SlideShow || Index == ViewerButton::Wallpaper ||
                                      Index == ViewerButton::CopyToClipboard))
        return;
    switch (Index) {
    case ViewerButton::Previous: ShowPreviousPicture(); break;
    case ViewerButton::Next: ShowNextPicture(); break;
    case ViewerButton::ActualSize: ShowActualSize(); break;
    case ViewerButton::ExitToList:
        // Clearing the held flag ends any holdButton loop, which tests this flag, before the
        // viewer's forms go.
        glButtonHeldYN = 0;
        ExitViewer();
        break;
    case ViewerButton::FullScreen:
        // In windowed mode the button does what its caption says.
        if (glFullScreenYN == 0) {
            ToggleFullScreen();
        } else {
            glButtonHeldYN = 0;
            ExitViewer();
        }
        break;
    case ViewerButton::SlideShow: OpenSlideShow(); break;
    case ViewerButton::Wallpaper: SetAsWallpaper(); break;
    case ViewerButton::CopyToClipboard: CopyPictureToClipboard(); break;
    case ViewerButton::Rotate: RotatePicture(); break;
    // The button goes through the picture form's key path as an unmodified F7, which cycles the
    // flip mode; Save goes through it as Ctrl+S.
    case ViewerButton::Flip: VIEWIMAGEFORMBOTPROC("Text1KeyDown", 0, LeftButton, MappedKey::F(7), 0, 0, 0, 0, 0); break;
    case ViewerButton::Save: VIEWIMAGEFORMBOTPROC("Text1KeyDown", 0, LeftButton, 'S', CtrlShift, 0, 0, 0, 0); break;
    case ViewerButton::AutoTune: AutoTunePicture(); break;
    default: break;
    }
}

// A zoom button zooms at once and then every 100 ms while held; the events of the wait (its
// release, Esc) are handled inside it. Esc may close the viewer there: the loop then ends without
// touching its forms.
void holdButton(int Index)
{
    // A guarded pointer: it becomes null if the bar is destroyed during a wait, and the loop tests
    // it on each pass.
    const QPointer<TForm> bar = glViewTopForm;
    if (!bar)
        return;
    PaintSkinButton(*bar, Index, "DOWN", QString());
    // Only indices from ZoomOut through Next wait while held; any other button is just painted
    // pressed.
    if (Index < ViewerButton::ZoomOut || Index > ViewerButton::Next)
        return;
    const bool zoom = Index == ViewerButton::ZoomOut || Index == ViewerButton::ZoomIn;
    if (!zoom)
        WaitWhileButtonHeld(StepHoldMs);
    // The loop ends when the release clears glButtonHeldYN or when the bar is gone.
    while (glButtonHeldYN == 1 && bar) {
        if (Index == ViewerButton::ZoomOut)
            ApplyZoom("ZOOMOUT", 1);
        else if (Index == ViewerButton::ZoomIn)
            ApplyZoom("ZOOMIN", 1);
        WaitWhileButtonHeld(zoom ? ZoomRepeatMs : StepHoldMs);
    }
}

void zoomByKey(const QString& mode)
{
    ApplyZoom(mode, 1);
    PostControlKeyStroke();
}

// The keys of the picture form, tested in this order.
void pictureKey(int KeyCode, int Shift)
{
    // The tests run in this order, so the first match wins. Escape and Backspace both leave the
    // viewer, and Insert and F3 both show the actual size. F2, F4 and F5 go through clickButton
    // and are refused while a slide show runs. F7 cycles the flip mode directly, which is the
    // action the Flip button reaches through its synthetic F7.
    if (KeyCode == VirtualKey::Escape || KeyCode == VirtualKey::Backspace)
        ExitViewer();
    else if (KeyCode == MappedKey::Home)
        ShowFirstPicture();
    else if (KeyCode == MappedKey::End)
        ShowLastPicture();
    else if (KeyCode == MappedKey::PageUp)
        clickButton(ViewerButton::Previous);
    else if (KeyCode == MappedKey::PageDown)
        clickButton(ViewerButton::Next);
    else if (KeyCode == VirtualKey::Add || KeyCode == VirtualKey::EqualsPlus)
        zoomByKey("ZOOMIN");
    else if (KeyCode == VirtualKey::Subtract || KeyCode == VirtualKey::MinusUnderscore)
        zoomByKey("ZOOMOUT");
    else if (KeyCode == VirtualKey::Enter && Shift == 0)
        ToggleFullScreen();
    else if (KeyCode >= MappedKey::Left && KeyCode <= MappedKey::Down)
        ScrollPictureByKey(KeyCode);
    else if (KeyCode == 'S' && Shift == CtrlShift)
        SaveScreenAsBitmap();
    else if (KeyCode == VirtualKey::Control)
        SuspendSlideShow();
    else if (KeyCode == MappedKey::F(1) && Shift == 0)
        showHiddenKeys();
    else if (KeyCode == MappedKey::F(2) && Shift == 0)
        clickButton(ViewerButton::SlideShow);
    else if (KeyCode == MappedKey::F(3) && Shift == 0)
        clickButton(ViewerButton::ActualSize);
    else if (KeyCode == MappedKey::Insert)
        clickButton(ViewerButton::ActualSize);
    else if (KeyCode == MappedKey::F(4) && Shift == 0)
        clickButton(ViewerButton::Wallpaper);
    else if (KeyCode == MappedKey::F(5) && Shift == 0)
        clickButton(ViewerButton::CopyToClipboard);
    else if (KeyCode == MappedKey::F(6) && Shift == 0)
        clickButton(ViewerButton::Rotate);
    else if (KeyCode == MappedKey::F(7) && Shift == 0)
        CycleFlipMode();
    else if (KeyCode == MappedKey::F(8) && Shift == 0)
        ToggleFitMode();
    else if (KeyCode == 'V' && Shift == CtrlShift)
        PastePictureFromClipboard();
}

} // namespace

void VIEWIMAGEFORMTOPPROC(const QString& EventName, int Index, int Button, int KeyCode, int Shift, double, double,
                          qint32, qint32)
{
    // A late event (the wheel, a queued key) of a viewer that has closed.
    if (!IsViewerOpen())
        return;
    closeFileListFromOutside(EventName, Button);
    // The hold loop runs inside this call and returns only after the release, after an Esc, or
    // when the bar is gone.
    if (EventName == QLatin1String("NGBUTPICTURE1MouseDown")) {
        holdButton(Index);
    } else if (EventName == QLatin1String("NGBUTPICTURE1MouseUp")) {
        PaintSkinButton(*glViewTopForm, Index, "UP", QString());
        FocusViewerKeyBox();
    } else if (EventName == QLatin1String("NGBUTPICTURE1MouseClick")) {
        clickButton(Index);
    } else if ((EventName == QLatin1String("Label1MouseClick") || EventName == QLatin1String("Button1MouseClick")) &&
               Index == ViewerButton::FileNameBox) {
        ShowViewerFileList();
    } else if (EventName == QLatin1String("Text1KeyDown") && KeyCode >= 1) {
        // A key typed while the top bar has focus acts as it would on the picture form; that
        // procedure checks again that the viewer is open.
        VIEWIMAGEFORMBOTPROC(EventName, Index, Button, KeyCode, Shift, 0, 0, 0, 0);
        FocusViewerKeyBox();
    }
}

void VIEWIMAGEFORMBOTPROC(const QString& EventName, int, int Button, int KeyCode, int Shift, double X, double Y, qint32,
                          qint32)
{
    if (!IsViewerOpen())
        return;
    closeFileListFromOutside(EventName, Button);
    // Holding Ctrl suspends the slide show through pictureKey, and its key-up resumes the show;
    // the key-up of any other key is ignored.
    if (EventName == QLatin1String("FormPaint"))
        RestoreViewerPicture();
    else if (EventName == QLatin1String("FormMouseDown"))
        ViewerMouseDown(Button, Shift, X, Y);
    else if (EventName == QLatin1String("FormMouseMove"))
        ViewerMouseMove(Button, Shift, X, Y);
    else if (EventName == QLatin1String("FormMouseUp"))
        ViewerMouseUp(Button, Shift);
    else if (EventName == QLatin1String("Timer1Timer"))
        SlideShowTick();
    else if (EventName == QLatin1String("Text1KeyUp") && KeyCode == VirtualKey::Control)
        ResumeSlideShow();
    else if (EventName == QLatin1String("Text1KeyDown"))
        pictureKey(KeyCode, Shift);
}
