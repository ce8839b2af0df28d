#pragma once

#include <QByteArrayView>

#include <cstring>
#include <type_traits>

// One record of an enhanced metafile. Every read is checked against the record's own bytes and
// copies them out: nothing is read through a pointer into the file.
class EmfRecord
{
public:
    explicit EmfRecord(QByteArrayView bytes) : m_bytes(bytes) {}

    qsizetype size() const { return m_bytes.size(); }

    bool contains(qint64 at, qint64 count) const { return at >= 0 && count >= 0 && count <= m_bytes.size() - at; }

    // The record's first prefix bytes into a structure (prefix: the structure's fixed part when it
    // ends in a variable array).
    template <typename T> bool read(T& out, qsizetype prefix = sizeof(T)) const
    {
        static_assert(std::is_trivially_copyable_v<T>);
        if (prefix > qsizetype(sizeof(T)) || !contains(0, prefix))
            return false;
        std::memcpy(&out, m_bytes.data(), prefix);
        return true;
    }

    template <typename T> bool readAt(qint64 at, T& out) const
    {
        static_assert(std::is_trivially_copyable_v<T>);
        if (!contains(at, sizeof(T)))
            return false;
        std::memcpy(&out, m_bytes.data() + at, sizeof(T));
        return true;
    }

    // count bytes from at, or an empty view when they are not all inside the record.
    QByteArrayView bytes(qint64 at, qint64 count) const
    {
        return contains(at, count) ? m_bytes.sliced(at, count) : QByteArrayView();
    }

private:
    QByteArrayView m_bytes;
};
