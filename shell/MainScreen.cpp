/*
 * Builds and tears down the main screen's bars: a top, left and bottom form and a drive-button
 * form, each filled from fixed tables in the current skin's colours. Each form's Tag names its
 * event procedure, taken from glCurFormProc or passed in. BuildMainScreen reads and checks the
 * settings, builds the forms, then hands the command line to the browser. CloseMainScreen unloads
 * menus and forms, and ChangeSkin closes the screen and builds it again in another skin.
 */
#include "shell/MainScreen.h"

#include "browser/BrowserLists.h"
#include "browser/BrowserState.h"
#include "browser/DriveBar.h"
#include "browser/FileList.h"
#include "browser/FolderList.h"
#include "browser/MainScreenForms.h"
#include "browser/PathList.h"
#include "framework/MDITForm.h"
#include "framework/PlaceControl.h"
#include "framework/TForm.h"
#include "framework/WheelHook.h"
#include "framework/controls/Label.h"
#include "framework/controls/LineControl.h"
#include "framework/controls/PictureBox.h"
#include "menu/LocalMenu.h"
#include "platform/Keys.h"
#include "platform/StockPictures.h"
#include "platform/Timing.h"
#include "services/Numbers.h"
#include "services/ScreenMetrics.h"
#include "services/Skins.h"
#include "services/TextServices.h"
#include "shell/CommandLine.h"
#include "shell/Settings.h"
#include "viewer/ViewerState.h"
#include "widgets/FlatButtonPainter.h"
#include "widgets/SkinnedButton.h"
#include "widgets/TitledField.h"

namespace {

// One flat button: its control index, its place and size, and its caption.
struct FlatButton
{
    int index;
    double left, top, width, height;
    const char* caption;
};

struct LineSpec
{
    int index;
    double x1, y1, x2, y2;
    qint32 colour;
    int width;
};

// A live form is reused; QPointer turns null once the form is released, so a new one is then made
// on the frame's client area. It stays hidden while it is refilled.
TForm* freshForm(QPointer<TForm>& form, const QString& tag)
{
    if (!form)
        form = new TForm(glMainFrame->clientArea());
    form->hide();
    form->Tag = tag;
    form->setWindowTitle(QString());
    return form;
}

void placeFlatButtons(TForm& form, std::initializer_list<FlatButton> buttons, const QString& plusList,
                      qint32 helpBack = -1)
{
    const SkinEntry skin = CurrentSkin();
    for (const FlatButton& button : buttons) {
        // Only button 4 takes helpBack, and only when one is given; the default -1 leaves every
        // button in the skin's back colour.
        const qint32 back = button.index == 4 && helpBack >= 0 ? helpBack : skin.BackColor;
        PlaceControl(form, button.index, "NGBUTPICTURE1", button.left, button.top, button.width, button.height,
                     button.caption, 0, back, "ARIAL", 10, 0, "1");
    }
    // Painted in a second pass, once every button of the form is placed; plusList is passed on
    // unchanged.
    for (const FlatButton& button : buttons)
        PaintSkinButton(form, button.index, "UP", plusList);
}

void placeLines(TForm& form, std::initializer_list<LineSpec> lines)
{
    for (const LineSpec& line : lines) {
        // The line's ends go in the place and size slots of PlaceControl; the width is set
        // afterwards and skipped if no line was placed.
        PlaceControl(form, line.index, "LINE1", line.x1, line.y1, line.x2, line.y2, "", 0, line.colour, "", 1, 0, "");
        if (auto* placed = form.elementAs<LineControl>(ArrayId::Line1, line.index))
            placed->setLineWidth(line.width);
    }
}

void buildTopBarControls(TForm& top)
{
    const SkinEntry skin = CurrentSkin();
    PlaceTitledField(top, 3, glCurFolderName, 0, 21, 524, 20, "", skin.TextColor, skin.BackColor, Colour::DarkBlue, 0,
                     "MS SANS SERIF", 10, 0, "1", 104, 4, 5, 16, 16);
    if (auto* pathLabel = top.elementAs<Label>(ArrayId::Label1, 3))
        pathLabel->setCursor(StockCursor(103));
    // Button 4 is Help, the only one given the Silver back.
    placeFlatButtons(top,
                     {{4, 124, 1, 56, 20, "Help"},
                      {6, 62, 1, 63, 20, "Refresh"},
                      {7, 1, 1, 61, 20, "Back"},
                      {8, 545, 21, 61, 20, "F3:Find"},
                      {10, 249, 1, 60, 20, "About"},
                      {11, 309, 1, 82, 20, "Volume"},
                      {15, 392, 1, 75, 20, "Large View"},
                      {16, 468, 1, 89, 20, "Cached View"},
                      {17, 558, 1, 81, 20, "File List View"},
                      {13, 606, 21, 33, 20, "Skin"},
                      {14, 525, 21, 20, 20, ""}},
                     "14", Colour::Silver);
}

void buildLeftBar()
{
    // Set before freshForm so that the left form's Tag names its procedure.
    glCurFormProc = QStringLiteral("PixaroFORMLEFTPROC");
    TForm* left = freshForm(glLeftForm, glCurFormProc);
    placeFlatButtons(*left,
                     {{1, 3, 3, 97, 20, " MP3 Album"},
                      {4, 101, 3, 20, 20, ""},
                      {2, 3, 24, 97, 20, " Photo Album"},
                      {5, 101, 24, 20, 20, ""},
                      {3, 3, 44, 97, 20, " Movie Album"},
                      {6, 101, 44, 20, 20, ""}},
                     "040506");
    placeLines(*left, {{1, 0, 67, 125, 67, 0, 1},
                       {2, 0, 65, 125, 65, 0, 3},
                       {3, 121, 1, 121, 65, 0, 3},
                       {4, 0, 1, 122, 1, Colour::White, 2},
                       {5, 1, 1, 1, 65, Colour::White, 2}});
    left->setBackColor(CurrentSkin().BackColor);
    PlaceForm(left, 1, 356, 122, 68);
    left->show();
}

void buildBottomBar()
{
    const SkinEntry skin = CurrentSkin();
    glCurFormProc = QStringLiteral("PixaroFORMBOTPROC");
    TForm* bottom = freshForm(glBottomForm, glCurFormProc);
    bottom->setBackColor(skin.BackColor);
    PlaceForm(bottom, 1, 424, 640, 40);
    const struct
    {
        int index;
        double left, width;
        qint32 fore, back;
        int alignment;
    } labels[] = {{1, 5, 330, 0, Colour::White, 0},
                  {2, 331, 60, skin.TextColor, skin.BackColor, 1},
                  {3, 391, 115, skin.TextColor, skin.BackColor, 2},
                  {4, 506, 133, skin.TextColor, skin.BackColor, 1},
                  {5, 439, 80, skin.TextColor, skin.BackColor, 1}};
    for (const auto& label : labels)
        PlaceControl(*bottom, label.index, "LABEL1", label.left, 1, label.width, 40, "", label.fore, label.back,
                     "MS SANS SERIF", 7, label.alignment, "");
    // Made transparent in a second pass, after every label is placed.
    for (const auto& label : labels) {
        if (auto* placed = bottom->elementAs<Label>(ArrayId::Label1, label.index))
            placed->setTransparent(true);
    }
    // The dividers stand at x 331, 391 and 506, the left edges of labels 2, 3 and 4.
    placeLines(*bottom, {{1, 331, 0, 331, 60, 0, 1},
                         {2, 391, 0, 391, 60, 0, 1},
                         {3, 506, 0, 506, 60, 0, 1},
                         {5, 0, 59, 640, 59, 0, 1}});
    bottom->show();
}

void buildDriveButtonForm()
{
    const SkinEntry skin = CurrentSkin();
    // Its Tag is passed directly, so glCurFormProc keeps the bottom bar's name.
    TForm* form = freshForm(glDriveButtonForm, QStringLiteral("PixaroDRVLISTFORMPROC"));
    PlaceButton(*form, 1, "BUTTON1", 1, 1, 20, 20, "", 0, skin.BackColor, "ARIAL", 10, 1, "1", 104, 4, 5, 16, 16);
    PlaceForm(form, 104, 39, 21, 21);
    form->setBackColor(skin.BackColor);
    form->show();
}

void releaseForm(QPointer<TForm>& form)
{
    if (form)
        form->Unload();
    // Nulled even when the form was already gone, so the next freshForm makes a new one.
    form = nullptr;
}

} // namespace

void BuildMainScreen(const QString& commandLine)
{
    if (!glMainFrame)
        return;
    // Settings, skin table, viewer state and path list are read only on the first build.
    // Validation runs on every build, so a rebuild after a skin change still checks the skin
    // number.
    if (glMainScreenLoadedYN == 0) {
        LoadSettings();
        BuildSkinTable();
        glMainScreenLoadedYN = 1;
        ResetViewerState();
        LoadPathList();
    }
    ValidateSettings();
    const SkinEntry skin = CurrentSkin();
    glMainFrame->setBackColor(skin.BackColor);

    glCurFormProc = QStringLiteral("PixaroFORMTOPPROC");
    TForm* top = freshForm(glTopForm, glCurFormProc);
    buildTopBarControls(*top);
    buildLeftBar();
    placeLines(*top, {{5, 0, 1, 0, 480, Colour::White, 1}, {6, 1, 0, 640, 0, Colour::White, 1}});
    top->bringToFront(top->elementAs<QWidget>(ArrayId::Line1, 6));
    top->setBackColor(skin.BackColor);
    // The top bar is 640 by 40 at the origin; the left bar sits at 356 and the bottom bar at 424.
    PlaceForm(top, 0, 0, 640, 40);
    top->show();
    buildBottomBar();
    ShowDriveBar();
    buildDriveButtonForm();

    ShowCommandLinePicture(commandLine);
}

void ShowCommandLinePicture(const QString& commandLine)
{
    // An empty command line names no folder, and the current folder is kept.
    const QString folder = CommandLineFolder(commandLine);
    if (!folder.isEmpty())
        glCurFolderName = folder;
    // The folder list is read in either case; an empty line stops here.
    ShowFolderList(QString(), 1);
    if (TrimmedLength(commandLine) == 0)
        return;
    // The file is already current, so selecting it again opens it.
    ShowDriveBar();
    // Quotes are stripped before the name becomes current.
    glCurFileName = RemoveChar(commandLine, QStringLiteral("\""));
    SelectFile(glCurFileName, QString());
}

void CloseMainScreen(quint8 saveFirst)
{
    if (saveFirst == 1)
        SaveSettings();
    // Each of the four browser menus is unloaded, and the local menu is marked closed.
    for (MenuClass* list : {&glFileListMenu, &glFolderListMenu, &glDriveBarMenu, &glLocalMenu})
        list->UnLoadMenuClass();
    glLocalMenuOpenYN = 0;
    // Only the skin picture's Tag is cleared; the base form itself stays.
    if (glListBaseForm)
        glListBaseForm->SkinPicture1()->Tag.clear();
    releaseForm(glDriveButtonForm);
    releaseForm(glLeftForm);
    releaseForm(glTopForm);
    releaseForm(glBottomForm);
}

void ChangeSkin()
{
    if (glLocalMenu.MenuLastKey != VirtualKey::Enter) {
        // Left without a choice: the pop-up only closes.
        glLocalMenuOpenYN = 0;
        glLocalMenu.UnLoadMenuClass();
        return;
    }
    // Read before CloseMainScreen, which unloads glLocalMenu.
    const qint32 chosenRow = glLocalMenu.GetMenuLastCi();
    CloseMainScreen(0);
    // Pending events run and 10 ms pass between the teardown and the rebuild.
    ProcessPendingEvents();
    SleepMilliseconds(10);
    // ValidateSettings in the rebuild sets an out-of-range row to 0: row 20 gives skin 0.
    glCurSkinNo = static_cast<qint16>(chosenRow);
    // With an empty command line the current folder is kept and read again, and no file is opened.
    BuildMainScreen(QString());
}
