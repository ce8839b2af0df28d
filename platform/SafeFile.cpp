#include "platform/SafeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace SafeFile {

namespace {

std::atomic<WriteFault*> writeFault{nullptr};

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

qint64 roomFor(const QString& target)
{
    WriteFault* fault = writeFault.load();
    return fault ? fault->room(target) : -1;
}

// Writes all of size bytes at offset (or at the file position when offset is negative); false
// on the first write that fails. written counts what reached the file either way.
bool writeAll(int descriptor, const char* data, qint64 size, qint64 offset, qint64& written)
{
    written = 0;
    while (written < size) {
        const ssize_t n = offset < 0 ? ::write(descriptor, data + written, size_t(size - written))
                                     : ::pwrite(descriptor, data + written, size_t(size - written), offset + written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += n;
    }
    return true;
}

// A piece of a copy: large enough that the kernel copies it quickly, small enough that the disk
// writes one piece while the next is copied, leaving little for the sync at commit.
constexpr qint64 Piece = qint64(32) << 20;

// Takes the room of a copy before it starts, so that a full disk fails it at once. A file system
// that cannot reserve room is no failure: every write is checked all the same.
bool reserve(int descriptor, qint64 size)
{
    if (size <= 0)
        return true;
    int result = 0;
    do
        result = ::fallocate(descriptor, FALLOC_FL_KEEP_SIZE, 0, size);
    while (result != 0 && errno == EINTR);
    return result == 0 || (errno != ENOSPC && errno != EDQUOT && errno != EFBIG);
}

// Freeing the blocks of a large replaced file keeps the disk busy for a while. A handle held on it
// across the rename lets that happen when the handle closes, in a thread of its own.
constexpr qint64 LargeReplaced = qint64(64) << 20;

int holdLargeFile(const QByteArray& path)
{
    struct stat info
    {
    };
    if (::stat(path.constData(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < LargeReplaced)
        return -1;
    return ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
}

void releaseAside(int descriptor)
{
    if (descriptor >= 0)
        std::thread([descriptor] { ::close(descriptor); }).detach();
}

// Some file systems cannot sync at all; that is no failure of the write.
bool sync(int descriptor)
{
    return ::fsync(descriptor) == 0 || errno == EINVAL;
}

// A rename that never replaces: the file systems that cannot refuse atomically get a link or, as a
// last resort, a look first.
bool renameKeeping(const QByteArray& from, const QByteArray& to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return false;
    if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return true;
    }
    if (errno == EEXIST)
        return false;
    struct stat info
    {
    };
    return ::lstat(to.constData(), &info) != 0 && errno == ENOENT && ::rename(from.constData(), to.constData()) == 0;
}

} // namespace

Writer::Writer(const QString& target, Existing existing) : m_target(target), m_existing(existing)
{
    if (target.isEmpty())
        return;
    m_room = roomFor(target);
    struct stat info
    {
    };
    if (::lstat(encoded(target).constData(), &info) == 0) {
        if (existing == Existing::Keep)
            return;
        // A link is followed, as opening the target would; the file it names is replaced.
        if (S_ISLNK(info.st_mode)) {
            m_target = QFileInfo(target).canonicalFilePath();
            if (m_target.isEmpty() || ::stat(encoded(m_target).constData(), &info) != 0)
                return;
        }
        // A FIFO or a device is never opened, and a read-only file stays as it is.
        if (!S_ISREG(info.st_mode) || ::access(encoded(m_target).constData(), W_OK) != 0)
            return;
        m_mode = int(info.st_mode & 07777);
    } else if (errno != ENOENT) {
        return;
    }
    const QString folder = QFileInfo(m_target).absolutePath() + u'/';
    for (int attempt = 0; attempt < 100 && m_descriptor < 0; ++attempt) {
        m_temporary =
            folder + QStringLiteral(".pixaro-%1").arg(QRandomGenerator::global()->generate(), 8, 16, QChar('0'));
        // The mode the umask gives a new file; a replaced file gets its own back at commit.
        m_descriptor =
            ::open(encoded(m_temporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (m_descriptor < 0 && errno != EEXIST)
            break;
    }
    m_ok = m_descriptor >= 0;
    if (!m_ok)
        m_temporary.clear();
}

Writer::~Writer()
{
    discard();
}

bool Writer::write(const char* data, qint64 size)
{
    if (!m_ok || size < 0)
        return false;
    const qint64 allowed = m_room < 0 ? size : qBound<qint64>(0, m_room - m_written, size);
    qint64 written = 0;
    m_ok = writeAll(m_descriptor, data, allowed, -1, written) && allowed == size;
    m_written += written;
    return m_ok;
}

bool Writer::copyFrom(const QString& source)
{
    // Opened without waiting, so that a FIFO cannot block; then refused.
    const int in = ::open(encoded(source).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat info
    {
    };
    m_ok = m_ok && in >= 0 && ::fstat(in, &info) == 0 && S_ISREG(info.st_mode) && reserve(m_descriptor, info.st_size);
    constexpr qint64 Block = 1 << 20;
    bool inKernel = true;
    QByteArray block;
    qint64 flushed = m_written;
    while (m_ok) {
        // The disk starts on what is copied while the next piece is; the sync at commit waits.
        if (m_written - flushed >= Piece) {
            ::sync_file_range(m_descriptor, flushed, m_written - flushed, SYNC_FILE_RANGE_WRITE);
            flushed = m_written;
        }
        if (inKernel) {
            // Never past the room left: the byte after it goes through write, which fails there.
            const qint64 allowed = m_room < 0 ? Piece : qMin(Piece, m_room - m_written);
            if (allowed > 0) {
                const ssize_t n = ::copy_file_range(in, nullptr, m_descriptor, nullptr, size_t(allowed), 0);
                if (n > 0) {
                    m_written += n;
                    continue;
                }
                if (n == 0)
                    break;
                if (errno == EINTR)
                    continue;
                // Only a file system that cannot copy so is read through memory.
                if (errno != EXDEV && errno != ENOSYS && errno != EOPNOTSUPP && errno != EINVAL) {
                    m_ok = false;
                    break;
                }
            }
            inKernel = false;
        }
        if (block.isEmpty())
            block.resize(Block);
        const ssize_t n = ::read(in, block.data(), size_t(Block));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            m_ok = n == 0;
            break;
        }
        write(block.constData(), n);
    }
    if (in >= 0)
        ::close(in);
    return m_ok;
}

void Writer::setModificationTime(const QDateTime& modified)
{
    m_modified = modified;
}

void Writer::setModeOf(const QString& path)
{
    struct stat info
    {
    };
    if (::stat(encoded(path).constData(), &info) == 0)
        m_mode = int(info.st_mode & 07777);
}

bool Writer::commit()
{
    if (!m_ok) {
        discard();
        return false;
    }
    // Best effort, as a copy to a file system without modes or times still holds the data.
    if (m_mode >= 0)
        ::fchmod(m_descriptor, mode_t(m_mode));
    if (m_modified.isValid()) {
        const qint64 ms = m_modified.toMSecsSinceEpoch();
        const timespec times[2] = {{0, UTIME_OMIT}, {ms / 1000, (ms % 1000) * 1000000}};
        ::futimens(m_descriptor, times);
    }
    const bool synced = sync(m_descriptor);
    const bool closed = ::close(m_descriptor) == 0;
    m_descriptor = -1;
    const QByteArray from = encoded(m_temporary);
    const QByteArray to = encoded(m_target);
    const int replaced = synced && closed && m_existing == Existing::Replace ? holdLargeFile(to) : -1;
    const bool placed =
        synced && closed &&
        (m_existing == Existing::Replace ? ::rename(from.constData(), to.constData()) == 0 : renameKeeping(from, to));
    if (placed)
        m_temporary.clear();
    releaseAside(replaced);
    discard();
    return placed;
}

void Writer::discard()
{
    m_ok = false;
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
    if (!m_temporary.isEmpty())
        ::unlink(encoded(m_temporary).constData());
    m_temporary.clear();
}

bool WriteFile(const QString& path, const QByteArray& bytes, Existing existing)
{
    Writer writer(path, existing);
    return writer.write(bytes) && writer.commit();
}

bool WriteRecordAt(const QString& path, const QByteArray& record, qint64 end)
{
    if (path.isEmpty() || end < 0)
        return false;
    // Opened without waiting, so that a FIFO put in its place cannot block; then refused.
    const int descriptor = ::open(encoded(path).constData(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0)
        return false;
    struct stat info
    {
    };
    bool ok = ::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode) && end <= info.st_size;
    if (ok) {
        const qint64 length = info.st_size;
        const qint64 room = roomFor(path);
        const qint64 allowed = room < 0 ? record.size() : qBound<qint64>(0, room, record.size());
        qint64 written = 0;
        ok = writeAll(descriptor, record.constData(), allowed, end, written) && allowed == record.size() &&
             sync(descriptor);
        // What followed end was no record: a shorter tail of it goes; a failed write leaves the
        // length as it was.
        if (ok && end + record.size() < length)
            ::ftruncate(descriptor, end + record.size());
        if (!ok && end + written > length && ::ftruncate(descriptor, length) == 0)
            sync(descriptor);
    }
    ::close(descriptor);
    return ok;
}

void SetWriteFault(WriteFault* fault)
{
    writeFault.store(fault);
}

} // namespace SafeFile
