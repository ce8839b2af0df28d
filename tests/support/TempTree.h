#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A temporary folder under the test's HOME (so on the same file system as its trash), with
// helpers to lay out files, folders and dates. What it cannot lay out ends the test run with the
// path and the reason.
class TempTree
{
public:
    TempTree();
    ~TempTree();
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;

    // The root, without a trailing '/'.
    QString root() const { return m_dir.path(); }
    QString path(const QString& relative) const { return root() + '/' + relative; }

    // Creates the file (and its folders) with the given bytes; returns its full path.
    QString file(const QString& relative, const QByteArray& bytes = QByteArray("x"));
    QString folder(const QString& relative);
    void setDate(const QString& relative, const QDateTime& modified);
    QByteArray read(const QString& relative) const;
    // The folder refuses new entries, renames and removals, also to root, until the tree goes.
    void lockFolder(const QString& relative);
    // Makes an existing file or folder read-only, also to root, until the tree goes; false when
    // this file system lets it be written anyway.
    [[nodiscard]] bool tryLock(const QString& relative);

private:
    QTemporaryDir m_dir;
    QStringList m_locked;
};
