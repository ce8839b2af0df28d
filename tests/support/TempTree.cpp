/*
 * Lays out test files under a temporary folder in HOME and ends the run through qFatal on any
 * failure. Locking sets read-only permissions, plus the immutable flag when running as root, then
 * probes whether writing is really refused. Each locked path is recorded so the destructor can
 * lift both before QTemporaryDir removes the tree.
 */
#include "tests/support/TempTree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <filesystem>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <system_error>
#include <unistd.h>

namespace {

// A fixture that cannot lay out its files would let a test pass or fail for the wrong reason.
[[noreturn]] void cannot(const char* what, const QString& path, const QString& reason)
{
    qFatal("TempTree: cannot %s %s: %s", what, qPrintable(path), qPrintable(reason));
}

void makeFolder(const QString& full)
{
    std::error_code error;
    std::filesystem::create_directories(QFile::encodeName(full).constData(), error);
    if (error)
        cannot("create the folder", full, QString::fromStdString(error.message()));
}

// Root ignores permissions, not the immutable flag.
bool setImmutable(const QString& path, bool immutable)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        // Reads the current flags first so only the immutable bit changes and the other flags are
        // written back as they were.
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

bool refusesNewEntries(const QString& folder)
{
    QFile probe(folder + "/probe");
    // An open failure counts as refusal; a created probe is removed so the folder keeps only what
    // the test laid out.
    if (!probe.open(QIODevice::WriteOnly))
        return true;
    probe.remove();
    return false;
}

bool refusesWrites(const QString& file)
{
    QFile probe(file);
    return !probe.open(QIODevice::WriteOnly | QIODevice::Append);
}

const QFileDevice::Permissions ReadOnlyFile = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
const QFileDevice::Permissions ReadOnlyFolder = QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                                QFileDevice::ReadOther | QFileDevice::ExeOther;

} // namespace

TempTree::TempTree() : m_dir(QDir::homePath() + "/tree-XXXXXX")
{
    if (!m_dir.isValid())
        cannot("create the temporary folder in", QDir::homePath(), m_dir.errorString());
}

TempTree::~TempTree()
{
    for (const QString& locked : m_locked) {
        // The immutable flag is lifted first, since while it is set even root cannot change the
        // permissions.
        if (::geteuid() == 0)
            setImmutable(locked, false);
        const bool folder = QFileInfo(locked).isDir();
        // Owner write comes back so QTemporaryDir can remove the entries; folders keep read and
        // execute so they stay listable.
        QFile::setPermissions(locked, (folder ? ReadOnlyFolder : ReadOnlyFile) | QFileDevice::WriteOwner);
    }
}

void TempTree::lockFolder(const QString& relative)
{
    folder(relative);
    if (!tryLock(relative))
        cannot("lock the folder", path(relative), "the file system lets its owner write it anyway");
}

bool TempTree::tryLock(const QString& relative)
{
    const QString full = path(relative);
    const bool folder = QFileInfo(full).isDir();
    // Recorded before locking, so the destructor undoes it even when the lock turns out not to
    // hold.
    m_locked.append(full);
    QFile::setPermissions(full, folder ? ReadOnlyFolder : ReadOnlyFile);
    if (::geteuid() == 0)
        setImmutable(full, true);
    // The lock is judged by trying to write, since permissions alone do not bind root.
    return folder ? refusesNewEntries(full) : refusesWrites(full);
}

QString TempTree::file(const QString& relative, const QByteArray& bytes)
{
    const QString full = path(relative);
    makeFolder(QFileInfo(full).path());
    QFile out(full);
    // A short write or failed flush ends the run like a failed open, rather than leaving a partial
    // file for the test.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size() || !out.flush())
        cannot("write the file", full, out.errorString());
    return full;
}

QString TempTree::folder(const QString& relative)
{
    const QString full = path(relative);
    makeFolder(full);
    return full;
}

void TempTree::setDate(const QString& relative, const QDateTime& modified)
{
    QFile file(path(relative));
    if (!file.open(QIODevice::ReadWrite) || !file.setFileTime(modified, QFileDevice::FileModificationTime))
        cannot("set the date of", file.fileName(), file.errorString());
}

QByteArray TempTree::read(const QString& relative) const
{
    QFile in(path(relative));
    // A missing or unreadable file reads as empty, like an empty file.
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}
