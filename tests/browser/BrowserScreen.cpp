/*
 * Builds the main screen for browser tests the way start-up does, with the procedures registered,
 * the frame loaded and exposed, the skin table built, and the test's folder and view set before
 * the frame is activated; the destructor closes the screen again. The free helpers read rows,
 * names and captions back from the shared globals.
 */
#include "tests/browser/BrowserScreen.h"

#include "app/FormProcedureTable.h"
#include "browser/BrowserLists.h"
#include "browser/BrowserState.h"
#include "browser/MainScreenForms.h"
#include "framework/MDITForm.h"
#include "services/Skins.h"
#include "shell/MainFrame.h"
#include "shell/MainScreen.h"

#include <QTest>

BrowserScreen::BrowserScreen(const QString& folder, const QString& view) : m_frame(std::make_unique<MDITForm>())
{
    RegisterFormProcedures();
    LoadMainFrame(*m_frame);
    if (!QTest::qWaitForWindowExposed(m_frame.get()))
        QTest::qFail("the main frame was not shown", __FILE__, __LINE__);
    // As if the settings had been read: the first build takes these.
    glMainScreenLoadedYN = 1;
    BuildSkinTable();
    glCurFolderName = folder;
    glCurThumbNailType = view;
    ActivateMainFrame(QString());
}

BrowserScreen::~BrowserScreen()
{
    CloseMainScreen(0);
}

QStringList FolderListRows()
{
    QStringList rows;
    for (qint32 i = 0; i < glFolderListMenu.GetTotRecord(); ++i)
        rows.append(glFolderListMenu.GetDataOfRowWithGivenFldNo(0, i));
    return rows;
}

QStringList FileListNames()
{
    QStringList names;
    // Stops one short of the end, so the last element of glFileList is never returned; an empty
    // list gives no names.
    for (qsizetype i = 0; i + 1 < glFileList.size(); ++i)
        names.append(glFileList.at(i).FileName);
    return names;
}

QString BottomLabel(int index)
{
    return BarCaption(glBottomForm, index);
}
