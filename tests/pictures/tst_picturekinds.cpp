// The pictures of today, made at test time by our writers and Debian's encoders: each kind decodes
// to its pixels in the viewer and both thumbnail views, stands upright by its orientation tag, and
// comes in sRGB whatever profile it carries.
#include "pictures/NeighbourPictures.h"
#include "pictures/PictureLoading.h"
#include "pictures/Thumbnails.h"
#include "platform/FileSystem.h"
#include "tests/support/PictureKinds.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/TempTree.h"
#include "tests/support/TestMain.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>
#include <QRandomGenerator>

#include <cstdio>
#include <jpeglib.h>
#include <lcms2.h>

namespace {

const QRgb Red = qRgb(200, 40, 40);
const QRgb Blue = qRgb(40, 60, 200);

// Red on the left and blue on the right of the top half; noise below, so that every kind's file
// is large enough for the cached view to keep a thumbnail of it.
QImage sample(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator noise(11);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, y < height / 2 ? (x < width / 2 ? Red : Blue) : noise.generate() | 0xFF000000);
    }
    return image;
}

int distance(QRgb a, QRgb b)
{
    return qMax(qAbs(qRed(a) - qRed(b)), qMax(qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))));
}

// The colour at a place given in fractions of the picture's width and height.
QRgb colourAt(const QImage& image, double x, double y)
{
    return image.pixel(qMin(image.width() - 1, int(x * image.width())),
                       qMin(image.height() - 1, int(y * image.height())));
}

QString describe(QRgb colour)
{
    return QStringLiteral("(%1, %2, %3)").arg(qRed(colour)).arg(qGreen(colour)).arg(qBlue(colour));
}

void verifyHalves(const Picture& picture, int tolerance, const char* where)
{
    QVERIFY2(!picture.isEmpty(), where);
    for (const auto& [x, expected] : {std::pair{0.25, Red}, std::pair{0.75, Blue}}) {
        const QRgb seen = colourAt(picture.image(), x, 0.25);
        QVERIFY2(
            distance(seen, expected) <= tolerance,
            qPrintable(QStringLiteral("%1: %2 where %3 was drawn").arg(where, describe(seen), describe(expected))));
    }
}

QByteArray jpegOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 95);
    return bytes;
}

// Six blocks of 16 pixels in three columns and two rows, no two alike: every turn and mirror
// shows.
QImage blocks()
{
    static const QRgb colours[] = {qRgb(230, 30, 30),  qRgb(30, 200, 30),  qRgb(30, 30, 230),
                                   qRgb(240, 240, 40), qRgb(30, 220, 220), qRgb(40, 40, 40)};
    QImage image(48, 32, QImage::Format_RGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 48; ++x)
            image.setPixel(x, y, colours[(y / 16) * 3 + x / 16]);
    return image;
}

void verifyBlocks(const QImage& seen, const QImage& expected, int tolerance)
{
    QCOMPARE(seen.size(), expected.size());
    for (int y = 8; y < expected.height(); y += 16) {
        for (int x = 8; x < expected.width(); x += 16)
            QVERIFY2(distance(seen.pixel(x, y), expected.pixel(x, y)) <= tolerance,
                     qPrintable(QStringLiteral("at (%1, %2): %3, expected %4")
                                    .arg(x)
                                    .arg(y)
                                    .arg(describe(seen.pixel(x, y)), describe(expected.pixel(x, y)))));
    }
}

// The same, in a picture shrunk to any size: each block's colour is looked for at its centre.
void verifyShrunkBlocks(const QImage& seen, const QImage& expected, int tolerance)
{
    QVERIFY(!seen.isNull());
    for (int y = 8; y < expected.height(); y += 16) {
        for (int x = 8; x < expected.width(); x += 16) {
            const QRgb colour = colourAt(seen, double(x) / expected.width(), double(y) / expected.height());
            QVERIFY2(distance(colour, expected.pixel(x, y)) <= tolerance,
                     qPrintable(QStringLiteral("block at (%1, %2) shrunk to %3 x %4: %5, expected %6")
                                    .arg(x)
                                    .arg(y)
                                    .arg(seen.width())
                                    .arg(seen.height())
                                    .arg(describe(colour), describe(expected.pixel(x, y)))));
        }
    }
}

// What lcms2 makes of 8-bit RGB pixels in the given profile, converted to sRGB.
QImage throughLcms(const QImage& image, const QByteArray& icc)
{
    cmsHPROFILE source = cmsOpenProfileFromMem(icc.constData(), cmsUInt32Number(icc.size()));
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    cmsHTRANSFORM transform = cmsCreateTransform(source, TYPE_BGRA_8, srgb, TYPE_BGRA_8, INTENT_PERCEPTUAL, 0);
    QImage converted = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < converted.height(); ++y)
        cmsDoTransform(transform, converted.scanLine(y), converted.scanLine(y), cmsUInt32Number(converted.width()));
    cmsDeleteTransform(transform);
    cmsCloseProfile(srgb);
    cmsCloseProfile(source);
    return converted;
}

// The profile as ICC bytes; the profile is closed.
QByteArray closedProfileBytes(cmsHPROFILE profile)
{
    cmsUInt32Number size = 0;
    cmsSaveProfileToMem(profile, nullptr, &size);
    QByteArray icc(qsizetype(size), '\0');
    cmsSaveProfileToMem(profile, icc.data(), &size);
    cmsCloseProfile(profile);
    return icc;
}

// BT.2020's primaries with the BT.709 camera curve, as lcms2 builds them: the parametric curve
// (a * v + b)^g above d and c * v below it is that curve undone.
QByteArray bt2020Profile()
{
    const cmsCIExyY d65{0.3127, 0.3290, 1.0};
    const cmsCIExyYTRIPLE primaries{{0.708, 0.292, 1.0}, {0.170, 0.797, 1.0}, {0.131, 0.046, 1.0}};
    const double curveParameters[] = {1 / 0.45, 1 / 1.099, 0.099 / 1.099, 1 / 4.5, 0.081};
    cmsToneCurve* curve = cmsBuildParametricToneCurve(nullptr, 4, curveParameters);
    cmsToneCurve* curves[3] = {curve, curve, curve};
    const QByteArray icc = closedProfileBytes(cmsCreateRGBProfile(&d65, &primaries, curves));
    cmsFreeToneCurve(curve);
    return icc;
}

// A printer's CMYK profile made with lcms2: a table from ink to Lab, the inks mixed by the plain
// formula and a little warmer, so that it differs from that formula.
QByteArray printerProfile()
{
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    cmsHTRANSFORM toLab = cmsCreateTransform(srgb, TYPE_RGB_16, lab, TYPE_Lab_16, INTENT_PERCEPTUAL, 0);
    cmsStage* table = cmsStageAllocCLut16bit(nullptr, 9, 4, 3, nullptr);
    cmsStageSampleCLut16bit(
        table,
        [](const cmsUInt16Number in[], cmsUInt16Number out[], void* transform) -> cmsInt32Number {
            const auto paper = [&](int i) { return (65535 - in[i]) / 65535.0 * (65535 - in[3]) / 65535.0; };
            const cmsUInt16Number rgb[3] = {cmsUInt16Number(qMin(65535.0, paper(0) * 65535 * 1.05)),
                                            cmsUInt16Number(paper(1) * 65535), cmsUInt16Number(paper(2) * 65535 * 0.9)};
            cmsDoTransform(transform, rgb, out, 1);
            return 1;
        },
        toLab, 0);
    // Curves around the table, as the profile format has it.
    cmsPipeline* pipeline = cmsPipelineAlloc(nullptr, 4, 3);
    cmsPipelineInsertStage(pipeline, cmsAT_END, cmsStageAllocToneCurves(nullptr, 4, nullptr));
    cmsPipelineInsertStage(pipeline, cmsAT_END, table);
    cmsPipelineInsertStage(pipeline, cmsAT_END, cmsStageAllocToneCurves(nullptr, 3, nullptr));
    cmsHPROFILE printer = cmsCreateProfilePlaceholder(nullptr);
    cmsSetProfileVersion(printer, 4.3);
    cmsSetDeviceClass(printer, cmsSigOutputClass);
    cmsSetColorSpace(printer, cmsSigCmykData);
    cmsSetPCS(printer, cmsSigLabData);
    cmsWriteTag(printer, cmsSigMediaWhitePointTag, cmsD50_XYZ());
    cmsWriteTag(printer, cmsSigAToB0Tag, pipeline);
    const QByteArray icc = closedProfileBytes(printer);
    cmsPipelineFree(pipeline);
    cmsDeleteTransform(toLab);
    cmsCloseProfile(lab);
    cmsCloseProfile(srgb);
    return icc;
}

// Six blocks of ink (C, M, Y, K per pixel), stored inverted as Adobe's files are, as libjpeg writes
// them (with the Adobe marker), holding the profile.
QByteArray cmykJpeg(const QList<QByteArray>& blockInks, const QByteArray& icc)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr error{};
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&info, &out, &length);
    info.image_width = 48;
    info.image_height = 32;
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 98, TRUE);
    jpeg_start_compress(&info, TRUE);
    jpeg_write_icc_profile(&info, reinterpret_cast<const JOCTET*>(icc.constData()), unsigned(icc.size()));
    QByteArray row(48 * 4, '\0');
    while (info.next_scanline < info.image_height) {
        for (int x = 0; x < 48; ++x) {
            const QByteArray& ink = blockInks[(info.next_scanline / 16) * 3 + x / 16];
            for (int i = 0; i < 4; ++i)
                row[x * 4 + i] = char(255 - quint8(ink[i]));
        }
        JSAMPROW line = reinterpret_cast<JSAMPROW>(row.data());
        jpeg_write_scanlines(&info, &line, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    const QByteArray bytes(reinterpret_cast<const char*>(out), qsizetype(length));
    std::free(out);
    return bytes;
}

} // namespace

class TestPictureKinds : public PixaroTest
{
    Q_OBJECT

private slots:
    void kindDecodesEverywhere_data();
    void kindDecodesEverywhere();
    void animatedWebpShowsItsFirstFrame_data();
    void animatedWebpShowsItsFirstFrame();
    void orientation_data();
    void orientation();
    void turnedJpegHasEveryPixelInPlace();
    void oldCacheOfTurnedPictureIsMadeAgain();
    void svgIsDrawnAtTheShownSize();
    void colourProfile_data();
    void colourProfile();
    void cmykJpegThroughItsProfile();
};

void TestPictureKinds::kindDecodesEverywhere_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("tolerance");
    QTest::addColumn<QSize>("natural");
    QTest::newRow("PNG") << "png"
                         << "a.PNG" << 0 << QSize(320, 240);
    QTest::newRow("WebP") << "webp"
                          << "a.webp" << 0 << QSize(320, 240);
    QTest::newRow("TIFF") << "tiff"
                          << "a.tif" << 0 << QSize(320, 240);
    QTest::newRow("HEIC") << "heic"
                          << "a.heic" << 12 << QSize(320, 240);
    QTest::newRow("AVIF") << "avif"
                          << "a.avif" << 12 << QSize(320, 240);
    QTest::newRow("JPEG XL") << "jxl"
                             << "a.jxl" << 0 << QSize(320, 240);
    QTest::newRow("SVG") << "svg"
                         << "a.svg" << 0 << QSize(320, 240);
    // The preview is a JPEG of half the camera's size.
    QTest::newRow("DNG") << "dng"
                         << "a.DNG" << 8 << QSize(640, 480);
    QTest::newRow("HEIC named .png") << "heic"
                                     << "b.png" << 12 << QSize(320, 240);
}

void TestPictureKinds::kindDecodesEverywhere()
{
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(int, tolerance);
    QFETCH(QSize, natural);

    // SVG draws each pixel as an 8 by 8 square.
    const QImage image = kind == "svg" ? sample(40, 30) : sample(320, 240);
    const QByteArray bytes = PictureKinds::Encode(image, kind);
    QVERIFY2(bytes.size() > UncachedPictureLength, qPrintable(QString::number(bytes.size())));
    TempTree tree;
    const QString path = tree.file(name, bytes);

    const Picture viewed = SupplyViewerPicture(path);
    QCOMPARE(viewed.naturalSize(), natural);
    verifyHalves(viewed, tolerance, "viewer");

    const QSize cell(100, 75);
    const Picture large = ThumbnailPicture(path, "LARGE", cell);
    QCOMPARE(large.naturalSize(), natural);
    QVERIFY(large.image().width() <= qMax(cell.width(), 320));
    verifyHalves(large, tolerance, "large thumbnail");

    const Picture cached = ThumbnailPicture(path, "CACHED");
    verifyHalves(cached, tolerance + 8, "cached thumbnail");
    QVERIFY(FileSystem::IsRegularFile(CachedThumbnailPath(path)));
    verifyHalves(ThumbnailPicture(path, "CACHED"), tolerance + 8, "cached thumbnail read back");
}

void TestPictureKinds::animatedWebpShowsItsFirstFrame_data()
{
    QTest::addColumn<PictureKinds::Frames>("frames");
    QTest::addColumn<bool>("rightHalfDrawn");
    const QImage picture = sample(320, 240);
    const QImage second = picture.convertToFormat(QImage::Format_ARGB32).mirrored(true, true);
    QTest::newRow("first frame fills the canvas")
        << PictureKinds::Frames{{QPoint(0, 0), picture}, {QPoint(0, 0), second}} << true;
    QTest::newRow("first frame fills the left half")
        << PictureKinds::Frames{{QPoint(0, 0), picture.copy(0, 0, 160, 240)}, {QPoint(0, 0), second}} << false;
}

void TestPictureKinds::animatedWebpShowsItsFirstFrame()
{
    QFETCH(PictureKinds::Frames, frames);
    QFETCH(bool, rightHalfDrawn);
    TempTree tree;
    const QString path = tree.file("moving.webp", PictureKinds::AnimatedWebp(QSize(320, 240), frames));

    for (const QSize bound : {QSize(), QSize(100, 75)}) {
        const Picture picture = LoadPictureFile(path, bound);
        QCOMPARE(picture.naturalSize(), QSize(320, 240));
        QCOMPARE(picture.image().size(), bound.isValid() ? bound : QSize(320, 240));
        QVERIFY(distance(colourAt(picture.image(), 0.25, 0.25), Red) <= 2);
        // Where the first frame draws nothing, the canvas is still transparent.
        const QRgb right = colourAt(picture.image(), 0.75, 0.25);
        if (rightHalfDrawn)
            QVERIFY2(distance(right, Blue) <= 2 && qAlpha(right) == 255, qPrintable(describe(right)));
        else
            QCOMPARE(qAlpha(right), 0);
    }
}

void TestPictureKinds::orientation_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("orientation");
    for (const char* kind : {"jpeg", "png", "webp", "dng"}) {
        for (int orientation = 1; orientation <= 8; ++orientation) {
            // A camera stores only these four.
            if (QByteArray(kind) == "dng" && orientation != 1 && orientation != 3 && orientation != 6 &&
                orientation != 8)
                continue;
            QTest::addRow("%s %d", kind, orientation) << QString(kind) << orientation;
        }
    }
}

void TestPictureKinds::orientation()
{
    QFETCH(QString, kind);
    QFETCH(int, orientation);

    const QImage stored = blocks();
    const QImage upright = PictureKinds::Upright(stored, orientation);
    QByteArray bytes;
    if (kind == "jpeg")
        bytes = PictureKinds::JpegWithOrientation(stored, orientation);
    else if (kind == "png")
        bytes = PictureKinds::PngWithOrientation(stored, orientation);
    else if (kind == "webp")
        bytes = PictureKinds::WebpWithOrientation(stored, orientation);
    else
        bytes = PictureKinds::Dng(jpegOf(stored), 48, 32, orientation);
    TempTree tree;
    const QString path = tree.file("turned." + kind, bytes);

    const Picture picture = LoadPictureFile(path);
    QCOMPARE(picture.naturalSize(), upright.size());
    const int tolerance = kind == "png" || kind == "webp" ? 0 : 24;
    verifyBlocks(picture.image(), upright, tolerance);

    // Shrunk while decoding, the picture keeps its upright shape.
    const Picture small = LoadPictureFile(path, QSize(24, 24));
    QCOMPARE(small.naturalSize(), upright.size());
    QCOMPARE(small.image().size(), upright.size().scaled(QSize(24, 24), Qt::KeepAspectRatio));
    verifyShrunkBlocks(small.image(), upright, tolerance + 8);
}

// Turned while decoding, a band of rows at a time: every pixel lands where turning the stored
// picture puts it, in a last band shorter than the others and across an odd width too.
void TestPictureKinds::turnedJpegHasEveryPixelInPlace()
{
    const QImage stored = sample(45, 37);
    for (int orientation = 1; orientation <= 8; ++orientation) {
        TempTree tree;
        const QString path = tree.file("turned.jpg", PictureKinds::JpegWithOrientation(stored, orientation));
        QImageReader reader(path);
        reader.setAutoTransform(false);
        const QImage expected = PictureKinds::Upright(reader.read().convertToFormat(QImage::Format_RGB32), orientation);
        QCOMPARE(LoadPictureFile(path).image().convertToFormat(QImage::Format_RGB32), expected);
    }
}

void TestPictureKinds::oldCacheOfTurnedPictureIsMadeAgain()
{
    TempTree tree;
    // A landscape photograph standing on its side: upright it is taller than wide.
    const QImage photo = sample(320, 240);
    const QString turned = tree.file("turned.jpg", PictureKinds::JpegWithOrientation(photo, 6));
    const QString level = tree.file("level.jpg", PictureKinds::JpegWithOrientation(photo, 1));
    QVERIFY(QFile(turned).size() > UncachedPictureLength);

    // Cache files as they were written before pictures were turned: the stored pixels, no mark.
    QImage old(80, 60, QImage::Format_RGB32);
    old.fill(Qt::green);
    for (const QString& path : {turned, level}) {
        FileSystem::MakeFolder(tree.path("STNF"));
        QVERIFY(old.save(CachedThumbnailPath(path), "BMP"));
    }

    const Picture remade = CachedThumbnailPicture(turned);
    QVERIFY(remade.image().height() > remade.image().width());
    QVERIFY(distance(colourAt(remade.image(), 0.5, 0.5), qRgb(0, 255, 0)) > 60);
    QImage onDisk(CachedThumbnailPath(turned));
    QCOMPARE(onDisk.size(), remade.image().size());
    // Made again once: the new file is kept from now on.
    const QDateTime written = QFileInfo(CachedThumbnailPath(turned)).lastModified();
    QCOMPARE(CachedThumbnailPicture(turned).image().size(), remade.image().size());
    QCOMPARE(QFileInfo(CachedThumbnailPath(turned)).lastModified(), written);

    // An upright picture's old cache file is right as it is.
    QCOMPARE(CachedThumbnailPicture(level).image().pixel(40, 30), qRgb(0, 255, 0));
}

void TestPictureKinds::svgIsDrawnAtTheShownSize()
{
    TempTree tree;
    const QString path = tree.file("small.svg", PictureKinds::Encode(blocks(), "svg"));
    // 384 x 256 of its own; drawn larger and smaller than that, and sharp at both.
    for (const QSize bound : {QSize(768, 768), QSize(96, 96)}) {
        const Picture picture = LoadPictureFile(path, bound);
        QCOMPARE(picture.naturalSize(), QSize(384, 256));
        QCOMPARE(picture.image().size(), QSize(384, 256).scaled(bound, Qt::KeepAspectRatio));
        verifyBlocks(picture.image().scaled(48, 32), blocks(), 2);
    }
}

void TestPictureKinds::colourProfile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QImage>("held");
    QTest::addColumn<QImage>("expected");
    QTest::addColumn<int>("tolerance");

    // Profiles written by Qt's writers and ours: the pixels as the file holds them, and what lcms2
    // makes of them with the file's own profile.
    const auto written = [](const QColorSpace& space, const char* format) {
        QImage stored = blocks();
        stored.setColorSpace(space);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        stored.save(&buffer, format, 100);
        return bytes;
    };
    const auto profiled = [](const char* row, const QString& name, const QByteArray& bytes) {
        QImage held;
        held.loadFromData(bytes);
        QTest::newRow(row) << name << bytes << held << throughLcms(held, held.colorSpace().iccProfile()) << 3;
    };
    profiled("Adobe RGB JPEG", "profiled.jpg", written(QColorSpace::AdobeRgb, "JPEG"));
    profiled("Display P3 PNG", "profiled.png", written(QColorSpace::DisplayP3, "PNG"));
    profiled("ProPhoto TIFF", "profiled.tif", written(QColorSpace::ProPhotoRgb, "TIFF"));
    profiled("Display P3 WebP", "profiled.webp",
             PictureKinds::WebpWithProfile(blocks(), QColorSpace(QColorSpace::DisplayP3).iccProfile()));

    // HEIF whose colours are given by code, without a profile: Display P3 as phones write it (its
    // saturated colours lie beyond sRGB), BT.2020 with the camera curve, and sRGB, which stays.
    QImage inP3 = blocks();
    inP3.setColorSpace(QColorSpace::DisplayP3);
    QTest::newRow("Display P3 HEIF by code") << "coded.heic" << PictureKinds::HeifWithCodedColour(blocks(), 12, 13)
                                             << blocks() << inP3.convertedToColorSpace(QColorSpace::SRgb) << 8;
    QTest::newRow("BT.2020 HEIF by code") << "coded.heic" << PictureKinds::HeifWithCodedColour(blocks(), 9, 1)
                                          << blocks() << throughLcms(blocks(), bt2020Profile()) << 8;
    QTest::newRow("sRGB HEIF by code") << "coded.heic" << PictureKinds::HeifWithCodedColour(blocks(), 1, 13) << blocks()
                                       << blocks() << 8;
}

void TestPictureKinds::colourProfile()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QImage, held);
    QFETCH(QImage, expected);
    QFETCH(int, tolerance);
    QVERIFY(!bytes.isEmpty());
    // Each row's conversion shows, but for sRGB's, which has none.
    const bool srgb = QByteArray(QTest::currentDataTag()).startsWith("sRGB");
    QCOMPARE(distance(expected.pixel(8, 8), held.pixel(8, 8)) > 10, !srgb);
    TempTree tree;
    const QString path = tree.file(name, bytes);

    verifyBlocks(LoadPictureFile(path).image(), expected, tolerance);
    // A thumbnail too, whichever way its kind is shrunk.
    verifyShrunkBlocks(LoadPictureFile(path, QSize(24, 24)).image(), expected, tolerance + 4);
}

void TestPictureKinds::cmykJpegThroughItsProfile()
{
    const QList<QByteArray> inks{QByteArray("\xFF\x00\x00\x00", 4), QByteArray("\x00\xFF\x00\x00", 4),
                                 QByteArray("\x00\x00\xFF\x00", 4), QByteArray("\x00\x00\x00\x00", 4),
                                 QByteArray("\x40\x80\x20\x30", 4), QByteArray("\x00\x00\x00\xC0", 4)};
    const QByteArray icc = printerProfile();
    TempTree tree;
    const QString path = tree.file("press.jpg", cmykJpeg(inks, icc));

    // lcms2's own transform of each block's ink.
    cmsHPROFILE printer = cmsOpenProfileFromMem(icc.constData(), cmsUInt32Number(icc.size()));
    QVERIFY(printer);
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    cmsHTRANSFORM transform = cmsCreateTransform(printer, TYPE_CMYK_8, srgb, TYPE_RGB_8, INTENT_PERCEPTUAL, 0);
    QVERIFY(transform);
    QImage expected(48, 32, QImage::Format_RGB32);
    for (int block = 0; block < inks.size(); ++block) {
        unsigned char rgb[3];
        cmsDoTransform(transform, inks[block].constData(), rgb, 1);
        expected.setPixel(block % 3 * 16 + 8, block / 3 * 16 + 8, qRgb(rgb[0], rgb[1], rgb[2]));
    }
    cmsDeleteTransform(transform);
    cmsCloseProfile(srgb);
    cmsCloseProfile(printer);

    const Picture picture = LoadPictureFile(path);
    QCOMPARE(picture.naturalSize(), QSize(48, 32));
    verifyBlocks(picture.image(), expected, 4);
    // Cyan ink is no red: the colours are not inverted.
    QVERIFY(qBlue(picture.image().pixel(8, 8)) > 150 && qRed(picture.image().pixel(8, 8)) < 100);
    // Shrunk while decoding, the same colours.
    const Picture small = LoadPictureFile(path, QSize(12, 8));
    QCOMPARE(small.image().size(), QSize(12, 8));
    QVERIFY(distance(small.image().pixel(2, 2), expected.pixel(8, 8)) <= 8);
}

PIXARO_TEST_MAIN(TestPictureKinds)
#include "tst_picturekinds.moc"
