/*
 * Builds an album file of one kind from the album basket or from a list's checked files.
 * GeneratePlayList asks for a name, cleans it and checks for an existing album, then takes the
 * entries. It writes each existing file the kind accepts through an AlbumWriter, showing progress
 * after each entry and letting a Cancel stop early. The writer commits whatever was added before a
 * stop.
 */
#include "browser/PlayList.h"

#include "browser/AlbumFile.h"
#include "menu/AlbumBasketList.h"
#include "menu/MenuClass.h"
#include "platform/FileSystem.h"
#include "services/Numbers.h"
#include "services/PathServices.h"
#include "services/TextServices.h"
#include "widgets/MessageBox.h"
#include "widgets/ProgressBar.h"

namespace {

// Colour numbers are 0x00BBGGRR: 65535 is 0x00FFFF, full red and green, which is yellow; 65280 is
// 0x00FF00, green.
constexpr qint32 Yellow = 65535;
constexpr qint32 Green = 65280;
// Used both as the input box's limit and as the cut after cleaning.
constexpr qsizetype MaxNameLength = 50;

qint16 AlbumBox(const QString& text, qint16 buttonStyle, qint16 defButton)
{
    return ShowMessageBox("Varnholt Pixaro", 220, 210, text, buttonStyle, defButton, Colour::Black, Colour::Silver,
                          "ARIAL", 8, "2", "1");
}

// After each entry: the progress, and after a Cancel the question whether to stop. True to stop.
bool ProgressSaysStop(qint32 done, qint32 total)
{
    // A result of 1 is the Cancel. The confirm box stops only on answer 1, so declining resumes
    // the writing.
    if (ShowProgressBar("Generating Album", 170, 190, 300, Colour::PaleGrey, Colour::DarkBlue, Yellow, Colour::Red, 1,
                        done, total) != 1)
        return false;
    return AlbumBox("Really Want To Stop ?", 2, 1) == 1;
}

// The basket's paths, which it gives up, or else the list's checked files.
QStringList TakeEntries(MenuClass& list)
{
    // A basket whose first entry is blank counts as empty. Otherwise every entry but its last is
    // taken, and the basket is reset to a single empty entry, the empty form tested here.
    if (!TrimSpaces(glAlbumBasketList.first()).isEmpty()) {
        const QStringList entries = glAlbumBasketList.mid(0, glAlbumBasketList.size() - 1);
        glAlbumBasketList = QStringList{QString()};
        return entries;
    }
    // Copies the checked boxes into the list's cut/copy entries under "PLAYLIST"; GeneratePlayList
    // empties them again after writing.
    list.CutCopyChkBoxValues(QStringLiteral("PLAYLIST"));
    return list.GetCutCopyEntries();
}

} // namespace

quint8 GeneratePlayList(MenuClass& list, const QString& rfDefAlbumName, const QString& rfAlbumType)
{
    const QString answer =
        ShowInputBox("Generate " + rfAlbumType + " Album", 100, 220, 300, 150, 300,
                     "Enter Album Name(" + rfAlbumType + ")", rfDefAlbumName, MaxNameLength, Colour::Silver, Green,
                     Colour::White, Colour::DarkBlue, "MS SANS SERIF", 10, "1");
    // Cleaning comes before the 50-character cut and trimming after it, so a name cut just after a
    // space loses that space.
    const QString name = CapitaliseWords(TrimSpaces(CleanFileName(answer).left(MaxNameLength)));
    // Nothing left after cleaning would make a hidden file that no album list shows.
    if (name.isEmpty())
        return 0;
    const QString folder = AlbumFolder(rfAlbumType);
    if (IsFolder(folder) != 1)
        FileSystem::MakeFolder(folder);
    const QString file = AlbumFilePath(rfAlbumType, name);
    // Declining to overwrite returns before the entries are taken, so the basket keeps its
    // entries.
    if (IsFile(file) == 1 &&
        AlbumBox(QStringLiteral("Album Already Exists.") + QChar(13) + name + QChar(13) + "Do You Want To Overwrite ?",
                 2, 1) != 1)
        return 0;
    const QStringList entries = TakeEntries(list);
    // With no entries, no AlbumWriter is created and no file is written.
    if (entries.isEmpty())
        return 0;

    AlbumWriter writer(file);
    const auto total = static_cast<qint32>(entries.size());
    for (qint32 i = 0; i < total; ++i) {
        const QString& path = entries.at(i);
        // The first blank entry ends the list; entries after it are not read.
        if (TrimSpaces(path).isEmpty())
            break;
        // Entries of other kinds and missing files are skipped but still counted in the progress.
        if (AlbumTakesFile(rfAlbumType, path) && IsFile(path) == 1)
            writer.AddPath(path);
        if (ProgressSaysStop(i + 1, total))
            break;
    }
    // Commit runs after a stop too, so an album stopped part-way holds what was added up to then.
    const bool written = writer.Commit();
    CloseProgressBar();
    // The cut/copy list is emptied whether or not the album was written.
    list.EmptyCutCopyList();
    if (!written) {
        AlbumBox(rfAlbumType + QStringLiteral(" Album Could Not Be Generated.") + QChar(13) + name, 0, 0);
        return 0;
    }
    AlbumBox(rfAlbumType + QStringLiteral(" Album Successfully Generated.") + QChar(13) + name, 0, 0);
    return 1;
}
