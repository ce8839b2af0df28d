/*
 * Searches a folder tree for entry names that match a list of patterns, and reports them through
 * the caller's hooks. The constructor trims and case-folds the patterns once. walk keeps its own
 * stack of levels, each holding a folder's sorted listing and a cursor, so every folder is listed
 * once and searched by searchFolder before any of its sub-folders is entered. enters decides,
 * entry by entry, whether to descend, and compares device numbers to spot mount points. keepGoing
 * is asked before each entry is considered, so the caller can stop the walk between any two
 * entries.
 */
#include "dialogs/FindWalk.h"

#include "dialogs/FindPatterns.h"
#include "platform/FileSystem.h"
#include "platform/Volumes.h"
#include "services/FileKinds.h"
#include "services/PathServices.h"
#include "services/TextServices.h"

#include <algorithm>
#include <vector>

namespace {

// Kernel and device trees: huge, endless or harmful to read.
bool IsSystemTree(const QString& path)
{
    // Whole-path comparison against an absolute path, so only these top-level folders match and a
    // folder such as /home/proc does not.
    return path == QLatin1String("/proc") || path == QLatin1String("/sys") || path == QLatin1String("/dev") ||
           path == QLatin1String("/run");
}

// Cuts the name at its first NUL character, if there is one, then trims spaces. An entry whose
// name ends up empty is skipped by both searchFolder and enters.
QString ListedName(const QFileInfo& entry)
{
    const QString raw = entry.fileName();
    const qsizetype nul = raw.indexOf(QChar(0));
    return TrimSpaces(nul < 0 ? raw : raw.left(nul));
}

} // namespace

FindWalk::FindWalk(const QStringList& patterns, Hooks hooks) : m_hooks(std::move(hooks))
{
    // Folded once here, so each match compares a folded name with a folded pattern and never folds
    // a pattern again.
    for (const QString& pattern : patterns)
        m_foldedPatterns.append(TrimSpaces(pattern).toCaseFolded());
}

QFileInfoList FindWalk::listing(const QString& folder) const
{
    QFileInfoList entries = FileSystem::ListEntries(AddSlash(folder));
    // Case-insensitive order by raw file name, which is also the order in which sub-folders are
    // entered. std::sort is not stable, so names equal ignoring case have no fixed order.
    std::sort(entries.begin(), entries.end(), [](const QFileInfo& a, const QFileInfo& b) {
        return QString::compare(a.fileName(), b.fileName(), Qt::CaseInsensitive) < 0;
    });
    return entries;
}

// The patterns in their order, each over the one listing of the folder.
void FindWalk::searchFolder(const QString& folder, const QFileInfoList& entries)
{
    // Built once and shared by every path reported for this folder.
    const QString withSlash = AddSlash(folder);
    QStringList names, folded;
    names.reserve(entries.size());
    folded.reserve(entries.size());
    // Each name is cut and folded once per entry, not once per pattern in the loop below.
    for (const QFileInfo& entry : entries) {
        names.append(ListedName(entry));
        folded.append(names.last().toCaseFolded());
    }
    // Pattern order is the outer loop: with patterns A then B, every entry matching A is reported
    // before any entry matching B, and an entry matching both is reported twice.
    for (const QString& pattern : m_foldedPatterns) {
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const QString& name = names.at(i);
            const QFileInfo& entry = entries.at(i);
            if (name.isEmpty() || !MatchesFoldedPattern(folded.at(i), pattern))
                continue;
            // matched also receives folders and names of kinds that are not listable; found is
            // narrowed further below.
            m_hooks.matched(withSlash + name);
            // Only regular files: a FIFO named like a picture would block whoever opens it.
            if (IsListableFile(name) == 1 && entry.isFile())
                m_hooks.found(name, withSlash, entry.size());
        }
    }
}

bool FindWalk::enters(const QFileInfo& entry, quint64 parentDevice, quint64 rootDevice, bool stayOnDrive) const
{
    const QString name = ListedName(entry);
    // Cheap name and type tests come first, so refused entries never cost a path or a device
    // lookup.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || entry.isSymLink() ||
        !entry.isDir())
        return false;
    const QString path = entry.absoluteFilePath();
    if (IsSystemTree(path))
        return false;
    const quint64 device = FileSystem::DeviceOf(path);
    // The same device as the parent means an ordinary sub-folder. Otherwise, with stayOnDrive, the
    // mount is entered only when it is on the root's device; without stayOnDrive, any mount that
    // IsPseudoFileSystemAt does not flag is entered.
    if (device == parentDevice)
        return true;
    // A mount point inside the tree.
    return !stayOnDrive ? !IsPseudoFileSystemAt(path) : device == rootDevice;
}

bool FindWalk::walk(const QString& root, bool stayOnDrive)
{
    struct Level
    {
        QString folder;
        quint64 device;
        QFileInfoList entries;
        qsizetype next = 0;
    };
    // Read once; with stayOnDrive every mount point met below is compared with it.
    const quint64 rootDevice = FileSystem::DeviceOf(root);
    // A stack of its own: a tree thousands of levels deep must not exhaust the program's.
    std::vector<Level> levels;
    // The root is listed and searched before the loop, so the loop only has to handle sub-folders.
    levels.push_back({root, rootDevice, listing(root)});
    searchFolder(root, levels.back().entries);
    while (!levels.empty()) {
        // This reference into the vector is used only before push_back, which may reallocate the
        // vector.
        Level& level = levels.back();
        if (level.next >= level.entries.size()) {
            levels.pop_back();
            continue;
        }
        // The cursor moves on before keepGoing and enters run, so a refused entry is never looked
        // at again.
        const QFileInfo entry = level.entries.at(level.next++);
        if (!m_hooks.keepGoing())
            return false;
        if (!enters(entry, level.device, rootDevice, stayOnDrive))
            continue;
        const QString folder = entry.absoluteFilePath();
        // Each level keeps its own device, so a mount point is judged against its immediate
        // parent.
        Level deeper{folder, FileSystem::DeviceOf(folder), listing(folder)};
        // The folder is searched before it is pushed, so its matches come before those of its
        // sub-folders, which are entered once the loop reaches this new top level.
        searchFolder(folder, deeper.entries);
        levels.push_back(std::move(deeper));
    }
    // Reached only when every level has run out without keepGoing refusing.
    return true;
}
