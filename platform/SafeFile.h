#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// Files written whole or not at all. The bytes go to a temporary file beside the target, every
// write is checked (nothing is buffered), the data is synced and only then renamed to the target.
// On any failure the temporary file is removed and the old target keeps every byte.
namespace SafeFile {

enum class Existing
{
    Replace,
    Keep,
};

// Writes one file piece by piece; the target sees nothing until commit.
class Writer
{
public:
    // Replace refuses a target that is no regular file or that we may not write; Keep refuses
    // any existing entry. A refused writer fails every write and its commit.
    explicit Writer(const QString& target, Existing existing = Existing::Replace);
    ~Writer();
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    bool write(const char* data, qint64 size);
    bool write(const QByteArray& bytes) { return write(bytes.constData(), bytes.size()); }
    // The whole of a regular file, copied inside the kernel where it can; a disk without room for
    // all of it fails the copy before its first byte.
    bool copyFrom(const QString& source);
    // Given to the file before it is renamed; a replaced file keeps its own mode otherwise.
    void setModificationTime(const QDateTime& modified);
    void setModeOf(const QString& path);
    void setMode(int mode) { m_mode = mode; }
    // False, and nothing changed on disk, unless every byte reached the disk and the file took
    // the target's place.
    bool commit();

private:
    void discard();

    QString m_target;
    QString m_temporary;
    Existing m_existing;
    int m_descriptor = -1;
    qint64 m_written = 0;
    qint64 m_room = -1;
    int m_mode = -1;
    QDateTime m_modified;
    bool m_ok = false;
};

// The whole of bytes as the file path.
bool WriteFile(const QString& path, const QByteArray& bytes, Existing existing = Existing::Replace);

// Writes record into the existing regular file at offset end, where everything from end on is
// no record (a cut-off one). On failure the file keeps its length and every byte before end.
bool WriteRecordAt(const QString& path, const QByteArray& record, qint64 end);

// Lets a test fill the disk at any byte of any writer: asked as each write to a file starts.
class WriteFault
{
public:
    virtual ~WriteFault() = default;
    // How many bytes may still be written to target before writes fail as on a full disk;
    // negative for no limit.
    virtual qint64 room(const QString& target) = 0;
};
// nullptr lets every write through again.
void SetWriteFault(WriteFault* fault);

} // namespace SafeFile
