#pragma once

#include <QByteArrayView>
#include <QtEndian>

// The little-endian words of a Windows metafile, at a byte offset the caller has checked.
inline quint16 WmfU16(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.data() + at);
}

inline qint16 WmfS16(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<qint16>(bytes.data() + at);
}

inline quint32 WmfU32(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.data() + at);
}
