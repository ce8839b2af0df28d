#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTransform>

// Windows and enhanced metafiles written byte by byte, record by record. Rectangles are given as
// QRect and written as left, top, left + width, top + height.
namespace MetafileBytes {

// Little-endian 16-bit and 32-bit values, one after the other.
QByteArray Words(std::initializer_list<int> values);
QByteArray Longs(std::initializer_list<qint64> values);

// A device-independent bitmap: the 40-byte header and 24-bit rows, bottom row first.
QByteArray Dib(const QImage& image);

class Wmf
{
public:
    // A placeable metafile: the box in metafile units, and how many of them make an inch.
    Wmf(QRect box, quint16 unitsPerInch);
    // A standard metafile, without the placeable header.
    Wmf();

    Wmf& setMapMode(quint16 mode);
    Wmf& setWindowOrg(QPoint origin);
    Wmf& setWindowExt(QSize extent);
    Wmf& setViewportOrg(QPoint origin);
    Wmf& setViewportExt(QSize extent);
    // Objects take the lowest free slot of the object table, as they do when played.
    Wmf& createBrush(QColor colour, quint16 style = 0, quint16 hatch = 0);
    Wmf& createPen(QColor colour, qint16 width, quint16 style = 0);
    Wmf& createFont(qint16 height, const QByteArray& face, quint8 charset = 0);
    // A region of one rectangle, taking a slot as the other objects do.
    Wmf& createRegion(QRect rect);
    Wmf& selectObject(quint16 slot);
    Wmf& deleteObject(quint16 slot);
    Wmf& rectangle(QRect rect);
    Wmf& ellipse(QRect rect);
    // The pie of rect's ellipse from where the ray to start meets it, counterclockwise to end's.
    Wmf& pie(QRect rect, QPoint start, QPoint end);
    Wmf& polyline(const QList<QPoint>& points);
    Wmf& polygon(const QList<QPoint>& points);
    Wmf& setTextColour(QColor colour);
    Wmf& setBkMode(quint16 mode);
    Wmf& textOut(QPoint at, const QByteArray& text);
    Wmf& saveDC();
    Wmf& restoreDC(qint16 which);
    Wmf& intersectClipRect(QRect rect);
    Wmf& stretchDib(QRect dest, const QImage& image);
    // Any record: the function number and its parameter bytes (an even count).
    Wmf& record(quint16 function, const QByteArray& parameters);

    // The whole file, ending in the end-of-file record.
    QByteArray bytes() const;
    // Where each record starts in bytes(), the end-of-file record's included.
    QList<qsizetype> recordOffsets() const;

private:
    // Objects take the lowest free slot of the object table.
    void takeSlot();

    QByteArray m_placeable;
    QByteArray m_records;
    QList<qsizetype> m_offsets;
    QList<bool> m_slots;
    quint32 m_largestRecord = 3;
};

class Emf
{
public:
    // frame: the picture's extent in hundredths of a millimetre. The reference device has 96 pixels
    // to the inch, so that a logical unit of the text mapping mode is a pixel of the picture.
    explicit Emf(QRect frame);

    Emf& setMapMode(quint32 mode);
    Emf& setWindowOrg(QPoint origin);
    Emf& setWindowExt(QSize extent);
    Emf& setViewportOrg(QPoint origin);
    Emf& setViewportExt(QSize extent);
    Emf& createBrush(quint32 index, QColor colour, quint32 style = 0, quint32 hatch = 0);
    Emf& createPen(quint32 index, QColor colour, qint32 width, quint32 style = 0);
    Emf& createFont(quint32 index, qint32 height, const QString& face, quint8 charset = 0);
    Emf& selectObject(quint32 index);
    Emf& deleteObject(quint32 index);
    Emf& rectangle(QRect rect);
    Emf& ellipse(QRect rect);
    Emf& pie(QRect rect, QPoint start, QPoint end);
    Emf& setWorldTransform(const QTransform& transform);
    Emf& polyline(const QList<QPoint>& points);
    Emf& polyline16(const QList<QPoint>& points);
    Emf& polygon16(const QList<QPoint>& points);
    Emf& polyBezier16(const QList<QPoint>& points);
    Emf& moveTo(QPoint at);
    Emf& lineTo(QPoint at);
    Emf& beginPath();
    Emf& endPath();
    Emf& fillPath();
    Emf& setTextColour(QColor colour);
    Emf& setBkMode(quint32 mode);
    Emf& textOut(QPoint at, const QString& text);
    // The same record with 8-bit characters, in the selected font's code page.
    Emf& textOutA(QPoint at, const QByteArray& text);
    Emf& saveDC();
    Emf& restoreDC(qint32 which);
    Emf& intersectClipRect(QRect rect);
    Emf& stretchDiBits(QRect dest, const QImage& image);
    // Any record: its type and the bytes after the type and size (a multiple of 4).
    Emf& record(quint32 type, const QByteArray& parameters);

    // The whole file: the header with its counts, the records, the end-of-file record.
    QByteArray bytes() const;
    // Where each record starts in bytes(), the header's and the end-of-file record's included.
    QList<qsizetype> recordOffsets() const;

private:
    QRect m_frame;
    QByteArray m_records;
    QList<qsizetype> m_offsets;
    quint32 m_handles = 1;
};

// The same 400 x 300 drawing in both kinds, on a transparent ground: a red rectangle at
// (20, 20, 100 x 80), a blue ellipse in (200, 20, 180 x 160), a black line 6 pixels wide along
// y = 250 from x = 20 to 380, and "Hello" 40 pixels high with its top left at (20, 120). The
// Windows metafile counts in twips.
Wmf SampleWmf();
Emf SampleEmf();

} // namespace MetafileBytes
