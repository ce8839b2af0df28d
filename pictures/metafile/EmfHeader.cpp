/*
 * Recognises an enhanced metafile from its first record and reads that header record into an
 * EmfHeader. ReadEmfHeader reads the minimum header first, rejects records with a wrong type,
 * signature or size, and reads the longer form only when nSize covers it. From the frame it
 * derives the 96 dpi natural size, and from the device size it derives pixels per millimetre,
 * which also turns the frame into reference-device pixels.
 */
#include "pictures/metafile/EmfHeader.h"

#include "pictures/metafile/EmfRecord.h"
#include "pictures/metafile/MetafileImage.h"

#include <QtEndian>

#include <cmath>
#include <uemf.h>

namespace {

constexpr double HundredthsOfMmPerInch = 2540;

} // namespace

bool IsEmf(QByteArrayView head)
{
    // Bytes 0 and 40 hold the record type and the signature, so anything shorter than 44 bytes is
    // not taken as a metafile.
    return head.size() >= 44 && qFromLittleEndian<quint32>(head.data()) == U_EMR_HEADER &&
           qFromLittleEndian<quint32>(head.data() + 40) == U_ENHMETA_SIGNATURE;
}

bool ReadEmfHeader(QByteArrayView bytes, EmfHeader& header)
{
    U_EMRHEADER record{};
    if (!EmfRecord(bytes).read(record, U_SIZE_EMRHEADER_MIN))
        return false;
    const qint64 size = record.emr.nSize;
    if (record.emr.iType != U_EMR_HEADER || record.dSignature != U_ENHMETA_SIGNATURE ||
        size < qint64(U_SIZE_EMRHEADER_MIN) || size % 4 != 0 || size > bytes.size())
        return false;
    // Older headers end before szlMicrometers; zeroing it makes the resolution fall back to
    // szlMillimeters below.
    if (size >= qint64(U_SIZE_EMRHEADER))
        EmfRecord(bytes).read(record);
    else
        record.szlMicrometers = {0, 0};

    // The differences are taken in 64 bits, so opposite extreme edges cannot overflow.
    const qint64 frameWidth = qint64(record.rclFrame.right) - record.rclFrame.left;
    const qint64 frameHeight = qint64(record.rclFrame.bottom) - record.rclFrame.top;
    if (frameWidth <= 0 || frameHeight <= 0)
        return false;
    // Halves round to even: the program's one rounding rule.
    header.naturalSize =
        QSize(int(qMin(std::nearbyint(frameWidth * MetafileDotsPerInch / HundredthsOfMmPerInch), 1e9)),
              int(qMin(std::nearbyint(frameHeight * MetafileDotsPerInch / HundredthsOfMmPerInch), 1e9)));
    if (!FitsPictureBudget(header.naturalSize.width(), header.naturalSize.height()))
        return false;

    // The reference device's resolution, finest given first; 96 dpi when the header has none.
    const double fallback = MetafileDotsPerInch / 25.4;
    double x = fallback;
    double y = fallback;
    if (record.szlDevice.cx > 0 && record.szlDevice.cy > 0) {
        if (record.szlMicrometers.cx > 0 && record.szlMicrometers.cy > 0) {
            // szlDevice pixels over szlMicrometers gives pixels per micrometre, and the factor
            // 1000 turns that into per millimetre: 1920 pixels over 508000 µm gives about 3.78.
            x = record.szlDevice.cx * 1000.0 / record.szlMicrometers.cx;
            y = record.szlDevice.cy * 1000.0 / record.szlMicrometers.cy;
        } else if (record.szlMillimeters.cx > 0 && record.szlMillimeters.cy > 0) {
            x = double(record.szlDevice.cx) / record.szlMillimeters.cx;
            y = double(record.szlDevice.cy) / record.szlMillimeters.cy;
        }
    }
    header.pixelsPerMm = QSizeF(x, y);
    // rclFrame is in hundredths of a millimetre, so a left edge of 500 at 4 pixels per mm lands at
    // 20 pixels.
    header.frame = QRectF(record.rclFrame.left * x / 100, record.rclFrame.top * y / 100, frameWidth * x / 100,
                          frameHeight * y / 100);
    header.headerBytes = size;
    // At least one slot is kept, so the reserved slot 0 always exists.
    header.handles = qMax(1, int(record.nHandles));
    return true;
}
