/*
 * Steps glViewCurNo through the view file list, steps over entries that are empty or open in a
 * desktop program, and shows the entry reached with ShowViewerPicture. Home and End reuse the Page
 * Up and Page Down steps: they first put the index one entry short of the end.
 */
#include "viewer/ViewerNavigation.h"

#include "framework/TForm.h"
#include "services/FileKinds.h"
#include "services/TextServices.h"
#include "viewer/ViewerPicture.h"
#include "viewer/ViewerState.h"

#include <QStringList>

namespace {

// Where a walk from entry `from` past non-pictures ends, as SkipNonPictures walks it.
qint32 walkPastNonPictures(const QString& direction, qint32 from)
{
    const qint32 n = ViewFileCount();
    qint32 no = from;
    if (direction == QLatin1String("DOWN")) {
        while (no < n && IsNonPicture(ViewEntryPath(no)))
            ++no;
        // Example with n 5: walking from 3 past non-pictures at 3 and 4 reaches 5 and returns 4.
        // The clamped end may itself be a non-picture, so callers test the result again.
        return no >= n - 1 ? n - 1 : no;
    }
    if (direction == QLatin1String("UP")) {
        // Entry 0 is taken as it is.
        while (no > 0 && IsNonPicture(ViewEntryPath(no)))
            --no;
        return qMax(0, no);
    }
    return no;
}

void showEntry()
{
    glViewCurFile = ViewEntryPath(glViewCurNo);
    ShowViewerPicture(glViewCurFile, 0);
}

void raiseVisibleTopBar()
{
    if (glViewTopForm && glViewTopForm->isVisible()) {
        // Raising the visible bar puts it above the picture form again after the new picture is
        // painted.
        glViewTopForm->raise();
        glViewTopForm->show();
    }
}

} // namespace

bool IsNonPicture(const QString& path)
{
    return TrimSpaces(path).isEmpty() || OpensInDesktopProgram(path);
}

void SkipNonPictures(const QString& direction, const QString& candidate)
{
    if (IsNonPicture(candidate))
        glViewCurNo = walkPastNonPictures(direction, glViewCurNo);
}

QString NeighbourPicturePath(const QString& direction)
{
    const qint32 n = ViewFileCount();
    const bool down = direction == QLatin1String("DOWN");
    // No neighbour exists going down from n - 1 or beyond, or going up from below 1.
    if (down ? glViewCurNo >= n - 1 : glViewCurNo < 1)
        return {};
    const qint32 candidate = glViewCurNo + (down ? 1 : -1);
    QString path = ViewEntryPath(candidate);
    if (IsNonPicture(path))
        path = ViewEntryPath(walkPastNonPictures(direction, candidate));
    // A walk that stops on a non-picture at an end gives an empty path.
    return IsNonPicture(path) ? QString() : path;
}

void ShowPreviousPicture()
{
    if (glViewCurNo < 1) {
        ShowViewerMessage("First Image");
    } else {
        --glViewCurNo;
        SkipNonPictures("UP", ViewEntryPath(glViewCurNo));
        if (glViewCurNo < 1)
            glViewCurNo = 0;
        showEntry();
    }
    raiseVisibleTopBar();
}

void ShowNextPicture()
{
    const qint32 n = ViewFileCount();
    if (glViewCurNo >= n - 1) {
        ShowViewerMessage("Last Image");
    } else {
        ++glViewCurNo;
        SkipNonPictures("DOWN", ViewEntryPath(glViewCurNo));
        if (glViewCurNo >= n - 1)
            glViewCurNo = n - 1;
        showEntry();
    }
    raiseVisibleTopBar();
}

void ShowFirstPicture()
{
    if (glViewCurNo < 1)
        return;
    // With 1, ShowPreviousPicture steps to 0 and so shows entry 0.
    glViewCurNo = 1;
    ShowPreviousPicture();
}

void ShowLastPicture()
{
    if (glViewCurNo >= ViewFileCount() - 1)
        return;
    // With n - 2, ShowNextPicture steps to n - 1: for 10 entries, 8 and then 9.
    glViewCurNo = ViewFileCount() - 2;
    ShowNextPicture();
}
