#pragma once

#include <QFileInfoList>
#include <QString>

#include <functional>

// The find's walk over a folder tree: each folder read once, its own matches before those of its
// sub-folders, each level in name order ignoring case. It never follows a link into a folder and
// never enters /proc, /sys, /dev or /run, nor a kernel or memory file system mounted inside the tree.
class FindWalk
{
public:
    struct Hooks
    {
        // Once per entry of every folder: lets the dialog's events run; false stops the walk.
        std::function<bool()> keepGoing;
        // Every name that matches a pattern, listable or not.
        std::function<void(const QString& path)> matched;
        // A regular file of a listable kind that matched: the folder ends in '/'.
        std::function<void(const QString& name, const QString& folder, qint64 length)> found;
    };

    FindWalk(const QStringList& patterns, Hooks hooks);

    // Walks the tree at root. With stayOnDrive, folders of other file systems are left out, so
    // that each drive is searched once, from its own root. False when the walk was stopped.
    bool walk(const QString& root, bool stayOnDrive);

private:
    QFileInfoList listing(const QString& folder) const;
    void searchFolder(const QString& folder, const QFileInfoList& entries);
    bool enters(const QFileInfo& entry, quint64 parentDevice, quint64 rootDevice, bool stayOnDrive) const;

    QStringList m_foldedPatterns;
    Hooks m_hooks;
};
