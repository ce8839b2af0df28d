// Pasting, renaming and deleting the files collected from checked cells. Every change to a file
// goes through the file layer; a step that fails is skipped and the loop goes on.
#include "dialogs/BatchRename.h"
#include "menu/MenuClass.h"
#include "pictures/Thumbnails.h"
#include "platform/FileSystem.h"
#include "services/Numbers.h"
#include "services/PathServices.h"
#include "services/TextServices.h"
#include "widgets/MessageBox.h"
#include "widgets/ProgressBar.h"

namespace {

constexpr qint32 Yellow = 65535;

qint16 Ask(const QString& question, double top, double width)
{
    return ShowMessageBox("Varnholt Pixaro", top, width, question, 2, 1, Colour::Black, Colour::Silver, "ARIAL", 8, "2",
                          "1");
}

void Say(const QString& text)
{
    ShowMessageBox("Varnholt Pixaro", 200, 250, text, 0, 0, Colour::Black, Colour::Silver, "ARIAL", 8, "2", "1");
}

// After each file: the progress, and after a Cancel the question whether to stop. True to stop.
bool ProgressSaysStop(const QString& caption, qint32 done, qint32 total)
{
    if (ShowProgressBar(caption, 170, 190, 300, Colour::PaleGrey, Colour::DarkBlue, Yellow, Colour::Red, 1, done,
                        total) != 1)
        return false;
    return Ask("Really Want To Stop ?", 220, 210) == 1;
}

// The folder of a path, without its last '/'.
QString FolderPart(const QString& path)
{
    return path.left(qMax<qsizetype>(0, path.lastIndexOf(FileSystem::Separator)));
}

// Text and identity: two spellings of one file (a link, a doubled '/') are the same file too.
bool IsSameEntry(const QString& a, const QString& b)
{
    return TrimUpper(a) == TrimUpper(b) || FileSystem::IsSameFile(a, b);
}

} // namespace

quint8 MenuClass::HasCutCopyEntries() const
{
    for (qsizetype i = 0; i + 1 < CutCopyList.size(); ++i) {
        if (!TrimSpaces(CutCopyList.at(i)).isEmpty())
            return 1;
    }
    return 0;
}

void MenuClass::EmptyCutCopyList()
{
    CutCopyList = QStringList{QString()};
    CutOrCopy.clear();
}

quint8 MenuClass::PasteChkBoxValues(const QString& rfCurFolderName)
{
    if (HasCutCopyEntries() == 0)
        return 0;
    const bool cut = CutOrCopy == QLatin1String("CUT");
    const QString caption = cut ? QStringLiteral("Moving Files") : QStringLiteral("Copying Files");
    const qint32 total = static_cast<qint32>(CutCopyList.size() - 1);
    for (qint32 i = 0; i < total; ++i) {
        const QString source = CutCopyList.at(i);
        if (TrimSpaces(source).isEmpty())
            break;
        const QString target = AddSlash(rfCurFolderName) + FileNamePart(source);
        if (IsFile(source) == 1) {
            bool copied = false;
            if (IsFile(target) == 1) {
                const QString question = QStringLiteral("Do You Want To Overwrite File ? ") + QChar(13) + target;
                if (Ask(question, 200, 250) == 1) {
                    // A file pasted onto itself is refused here, so it is never removed below either.
                    copied = FileSystem::OverwriteFile(source, target);
                    // A file onto itself is there already: nothing failed.
                    if (!copied && !IsSameEntry(source, target))
                        Say(QStringLiteral("File Could Not Be Copied.") + QChar(13) + target);
                } else if (total == 1 || Ask("Do You Want To Stop Current Operation ? ", 200, 250) == 1) {
                    CloseProgressBar();
                    return 0;
                }
            } else {
                copied = FileSystem::CopyFile(source, target);
            }
            if (cut && copied && IsFile(target) == 1 && !IsSameEntry(source, target))
                FileSystem::RemoveFile(source);
        }
        if (ProgressSaysStop(caption, i + 1, total))
            break;
    }
    CloseProgressBar();
    EmptyCutCopyList();
    return 1;
}

quint8 MenuClass::RenameChkBoxValues()
{
    CutCopyChkBoxValues(QStringLiteral("RENAME"));
    quint8 result = 0;
    if (HasCutCopyEntries() == 1) {
        const QString first = CutCopyList.first();
        result = CutCopyList.size() - 1 == 1 && TrimSpaces(first).size() > 3 ? RenameOneFile(first) : RenameInBatch();
    }
    CloseProgressBar();
    EmptyCutCopyList();
    return result;
}

quint8 MenuClass::RenameOneFile(const QString& path)
{
    const QString name = FileNamePart(path);
    const QString folder = FolderPart(path);
    const QString answer =
        TrimSpaces(ShowInputBox("Rename File " + path, 100, 220, 300, 150, 200, "New File Name", name, 50,
                                Colour::Silver, 65280, Colour::White, Colour::DarkBlue, "MS SANS SERIF", 10, "1"));
    if (answer.isEmpty() || IsFolder(AddSlash(folder)) == 0 || IsFile(path) == 0)
        return 0;
    // Never onto an existing name: the file layer refuses it.
    return FileSystem::Rename(path, AddSlash(folder) + answer) ? 1 : 0;
}

quint8 MenuClass::RenameInBatch()
{
    QString prefix, suffix;
    qint32 number = 0;
    quint8 useOldYN = 0;
    OpenBatchRename(FileNamePart(CutCopyList.first()), prefix, number, suffix, useOldYN);
    if (number <= 0)
        return 0;
    const qint32 total = static_cast<qint32>(CutCopyList.size() - 1);
    for (qint32 i = 0; i < total; ++i, ++number) {
        const QString path = CutCopyList.at(i);
        if (TrimSpaces(path).isEmpty())
            break;
        QString base, extension;
        // The extension of the name, not of the path: a dot in a folder name is no extension.
        SplitOldName(FileNamePart(path), base, extension);
        const QString newName =
            AddSlash(FolderPart(path)) + BatchNewName(TrimSpaces(prefix), number, base, useOldYN, suffix, extension);
        if (IsFile(path) == 1)
            FileSystem::Rename(path, newName);
        if (ProgressSaysStop(QStringLiteral("ReNaming Files"), i + 1, total))
            break;
    }
    return 1;
}

quint8 MenuClass::DeleteChkBoxValues()
{
    CutCopyChkBoxValues(QStringLiteral("DELETE"));
    if (HasCutCopyEntries() == 0)
        return 0;
    const qint32 total = static_cast<qint32>(CutCopyList.size() - 1);
    if (Ask(QStringLiteral("Do You Really Want To Delete %1 File(s) ? ").arg(total), 200, 250) != 1) {
        EmptyCutCopyList();
        return 0;
    }
    for (qint32 i = 0; i < total; ++i) {
        const QString path = CutCopyList.at(i);
        if (TrimSpaces(path).isEmpty())
            break;
        if (IsFile(path) == 1) {
            FileSystem::MoveToTrash(path);
            const QString cache = CachedThumbnailPath(path);
            if (IsFile(cache) == 1)
                FileSystem::RemoveFile(cache);
        }
        if (ProgressSaysStop(QStringLiteral("Deleting Files"), i + 1, total))
            break;
    }
    CloseProgressBar();
    EmptyCutCopyList();
    return 1;
}
