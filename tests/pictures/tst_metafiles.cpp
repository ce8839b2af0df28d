// Windows metafiles through libwmf and enhanced metafiles through our own player: what they draw,
// their natural sizes, and files broken in every way we could think of.
#include "pictures/Picture.h"
#include "platform/Clipboard.h"
#include "tests/support/MetafileBytes.h"
#include "tests/support/PictureBytes.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/TempTree.h"
#include "tests/support/TestMain.h"

#include <QTemporaryFile>
#include <QtEndian>

#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

using MetafileBytes::Emf;
using MetafileBytes::Longs;
using MetafileBytes::Wmf;
using MetafileBytes::Words;

namespace {

// sameColour treats any expected colour of alpha 0 as "the ground is untouched", so probes
// expecting nothing drawn use this.
const QColor Transparent(Qt::transparent);

// The placeable metafiles here are 400 x 300 pixels in twips.
QRect twips(QRect pixels)
{
    // Fifteen twips to a pixel: 1440 twips to the inch over 96 pixels to the inch, as
    // naturalSize's first row bears out with 6000 twips giving 400 pixels.
    return QRect(pixels.x() * 15, pixels.y() * 15, pixels.width() * 15, pixels.height() * 15);
}

Wmf wmf400x300()
{
    // A placeable box of 6000 x 4500 units at 1440 to the inch: 400 x 300 pixels.
    return Wmf(QRect(0, 0, 6000, 4500), 1440);
}

Emf emf400x300()
{
    // The EMF frame counts 2540 units to 96 pixels, as the row framed away from the origin shows
    // with 2540 x 5080 giving 96 x 192.
    return Emf(QRect(0, 0, 10583, 7937));
}

// A tiny solid bitmap that the drawings stretch over larger rectangles, and the base of
// overclaimedDib.
QImage greenBlock()
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::green);
    return image;
}

bool sameColour(QColor actual, QColor expected)
{
    // A fully transparent expectation accepts any pixel of alpha 0; any other colour needs a fully
    // opaque pixel within 16 on each channel.
    if (expected.alpha() == 0)
        return actual.alpha() == 0;
    return actual.alpha() == 255 && qAbs(actual.red() - expected.red()) <= 16 &&
           qAbs(actual.green() - expected.green()) <= 16 && qAbs(actual.blue() - expected.blue()) <= 16;
}

int darkPixels(const QImage& image, QRect area)
{
    // Counts pixels of the area, its right and bottom edges included, that are more than half
    // opaque and darker than lightness 100: the measure of text ink.
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixelColor(x, y).alpha() > 128 && image.pixelColor(x, y).lightness() < 100;
    return count;
}

// How far apart two drawings are: the alpha they differ by, against the ink of the larger.
double inkDifference(const QImage& a, const QImage& b)
{
    // Colour is ignored; only alpha is compared. If one image has 100 opaque pixels (ink 25500)
    // and the other the same plus 10 more, apart is 2550 against 28050, about 0.09. Two blank
    // images give 0. It walks a's size, so b must be at least as large; sameAsItsTwin compares
    // sizes first.
    double apart = 0;
    double inkA = 0;
    double inkB = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const int alphaA = qAlpha(a.pixel(x, y));
            const int alphaB = qAlpha(b.pixel(x, y));
            apart += qAbs(alphaA - alphaB);
            inkA += alphaA;
            inkB += alphaB;
        }
    }
    return inkA + inkB == 0 ? 0 : apart / qMax(inkA, inkB);
}

// Red and blue pixels, alternating, red at the top left.
QImage checker()
{
    // A pixel is blue where x + y is odd, red where even.
    QImage image(4, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            image.setPixelColor(x, y, (x + y) % 2 ? Qt::blue : Qt::red);
    return image;
}

QByteArray rectl(QRect rect)
{
    // Written as left, top, right, bottom with right = left + width, one past QRect::right():
    // QRect(100, 100, 200, 100) becomes 100, 100, 300, 200.
    return Longs({rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()});
}

// A region's data: its 32-byte header, then its rectangles.
QByteArray regionData(QRect rect)
{
    // Four longs and the bounds make the 32 bytes of header; the same rectangle then follows as
    // the single rectangle, 48 bytes in all.
    return Longs({32, 1, 1, 16}) + rectl(rect) + rectl(rect);
}

// A 1-bit bitmap, black and white, its rows bottom first and padded to 4 bytes.
QByteArray monoDib(const QImage& image)
{
    // Each row is rounded up to whole 32-bit words: 40 pixels take (40 + 31) / 32 * 4 = 8 bytes.
    const int rowBytes = (image.width() + 31) / 32 * 4;
    // The 40-byte info header: three longs, two words and six longs, in that order.
    QByteArray bytes = Longs({40, image.width(), image.height()}) + Words({1, 1}) + Longs({0, 0, 0, 0, 2, 0});
    // Two palette entries, black then white, so a set bit selects white.
    bytes += Longs({0x000000, 0xFFFFFF});
    // Rows go out from the last image row to the first.
    for (int y = image.height() - 1; y >= 0; --y) {
        QByteArray row(rowBytes, '\0');
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).lightness() > 127)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        bytes += row;
    }
    return bytes;
}

// The identity as EMF's XFORM writes it.
QByteArray identityXform()
{
    return Longs({0x3F800000, 0, 0, 0x3F800000, 0, 0});
}

long peakMemoryKB()
{
    // getrusage reports the process's high-water mark of resident memory; brokenFiles reads it
    // before and after one decode to see how far it rose.
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A bitmap header claiming 30000 x 30000 pixels, with the few bytes of a 4 x 3 one behind it.
QByteArray overclaimedDib()
{
    // The DIB starts with its 40-byte header size; its width and height are the 32-bit values at
    // offsets 4 and 8.
    QByteArray dib = MetafileBytes::Dib(greenBlock());
    qToLittleEndian<qint32>(30000, dib.data() + 4);
    qToLittleEndian<qint32>(30000, dib.data() + 8);
    return dib;
}

// Every record kind the sample drawings use, a bitmap and the state records included.
Wmf richWmf()
{
    // brokenFiles cuts this file at each of its records, so it carries a bitmap, a clip and the
    // save and restore on top of the sample.
    Wmf wmf = MetafileBytes::SampleWmf();
    wmf.saveDC()
        .intersectClipRect(twips(QRect(0, 0, 200, 300)))
        .stretchDib(twips(QRect(150, 200, 100, 50)), greenBlock());
    return wmf.restoreDC(-1);
}

Emf richEmf()
{
    // The EMF twin adds a path as well, so that cuts also fall inside a path record.
    Emf emf = MetafileBytes::SampleEmf();
    emf.saveDC().intersectClipRect(QRect(0, 0, 200, 300)).stretchDiBits(QRect(150, 200, 100, 50), greenBlock());
    return emf.restoreDC(-1).beginPath().moveTo({10, 10}).lineTo({50, 10}).lineTo({30, 40}).endPath().fillPath();
}

} // namespace

// Each test writes its bytes to a fresh TempTree and decodes them through DecodePictureFile.
class TestMetafiles : public PixaroTest
{
    Q_OBJECT

private slots:
    void naturalSize_data();
    void naturalSize();
    void drawing_data();
    void drawing();
    void sameAsItsTwin_data();
    void sameAsItsTwin();
    void refused();
    void shrunkIntoABound();
    void standardWindowsMetafile();
    void nameDecidesNothing();
    void windowsThenEnhancedThenWindows();
    void libwmfStaysQuiet();
    void flattenedOnWhite();
    void brokenFiles_data();
    void brokenFiles();
};

// 576 units to the inch: 2400 / 576 * 96 = 400 and 1800 / 576 * 96 = 300. Away from the origin
// only the frame's width and height count.
void TestMetafiles::naturalSize_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size");
    QTest::newRow("placeable WMF, 6000 x 4500 twips")
        << wmf400x300().rectangle(QRect(0, 0, 10, 10)).bytes() << QSize(400, 300);
    QTest::newRow("placeable WMF, 576 units to the inch")
        << Wmf(QRect(0, 0, 2400, 1800), 576).rectangle(QRect(0, 0, 10, 10)).bytes() << QSize(400, 300);
    // 10583 / 2540 * 96 = 399.99 and 7937 / 2540 * 96 = 299.98.
    QTest::newRow("EMF framed 10583 x 7937") << emf400x300().rectangle(QRect(0, 0, 10, 10)).bytes() << QSize(400, 300);
    QTest::newRow("EMF framed away from the origin")
        << Emf(QRect(2540, 2540, 2540, 5080)).rectangle(QRect(0, 0, 10, 10)).bytes() << QSize(96, 192);
}

void TestMetafiles::naturalSize()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    TempTree tree;
    // Every row is saved as a.wmf, EMF bytes included: the contents decide, as nameDecidesNothing
    // shows.
    const Picture picture = DecodePictureFile(tree.file("a.wmf", bytes));
    QCOMPARE(picture.naturalSize(), size);
    // With no bound asked for, the image is drawn at its natural size.
    QCOMPARE(picture.image().size(), size);
}

// Probes and colours are parallel lists read index by index; a null ink rectangle skips the text
// check.
void TestMetafiles::drawing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<QPoint>>("probes");
    QTest::addColumn<QList<QColor>>("colours");
    // Where at least 200 dark pixels must be, for text.
    QTest::addColumn<QRect>("ink");

    // The centre lies inside a (100, 100, 200 x 100) rectangle; the other two points lie outside
    // it, above left and below right.
    const QList<QPoint> rectProbes{{200, 150}, {50, 50}, {350, 250}};
    const QList<QColor> redInside{Qt::red, Transparent, Transparent};
    // Passed as the pen's style so that the rectangles below come out with no pen of their own.
    const quint16 nullPen = 5;
    QTest::newRow("WMF filled rectangle") << wmf400x300()
                                                 .createBrush(Qt::red)
                                                 .selectObject(0)
                                                 .createPen(Qt::black, 0, nullPen)
                                                 .selectObject(1)
                                                 .rectangle(twips(QRect(100, 100, 200, 100)))
                                                 .bytes()
                                          << rectProbes << redInside << QRect();
    // The EMF rows name each object's handle when creating it, while the WMF rows select by
    // creation order: 0 for the first object made, 1 for the next.
    QTest::newRow("EMF filled rectangle") << emf400x300()
                                                 .createBrush(1, Qt::red)
                                                 .selectObject(1)
                                                 .createPen(2, Qt::black, 0, nullPen)
                                                 .selectObject(2)
                                                 .rectangle(QRect(100, 100, 200, 100))
                                                 .bytes()
                                          << rectProbes << redInside << QRect();

    // Inside filled; the corners of its box, and the ground around it, untouched.
    const QList<QPoint> ellipseProbes{{200, 150}, {108, 58}, {292, 242}, {50, 150}};
    // (108, 58) lies inside the ellipse's box but about 130 pixels from its centre, past the
    // radius of 100.
    const QList<QColor> blueInside{Qt::blue, Transparent, Transparent, Transparent};
    QTest::newRow("WMF filled ellipse")
        << wmf400x300().createBrush(Qt::blue).selectObject(0).ellipse(twips(QRect(100, 50, 200, 200))).bytes()
        << ellipseProbes << blueInside << QRect();
    QTest::newRow("EMF filled ellipse")
        << emf400x300().createBrush(1, Qt::blue).selectObject(1).ellipse(QRect(100, 50, 200, 200)).bytes()
        << ellipseProbes << blueInside << QRect();

    // The line runs from (50, 150) across to (350, 150) and down to (350, 250); in the WMF row's
    // twips that is 750 / 15 = 50, 2250 / 15 = 150, 5250 / 15 = 350 and 3750 / 15 = 250, and its
    // pen of 150 twips is the EMF row's 10 pixels.
    const QList<QPoint> lineProbes{{200, 150}, {350, 200}, {200, 100}, {300, 220}};
    const QList<QColor> onTheLine{Qt::black, Qt::black, Transparent, Transparent};
    QTest::newRow("WMF polyline") << wmf400x300()
                                         .createPen(Qt::black, 150)
                                         .selectObject(0)
                                         .polyline({{750, 2250}, {5250, 2250}, {5250, 3750}})
                                         .bytes()
                                  << lineProbes << onTheLine << QRect();
    QTest::newRow("EMF polyline") << emf400x300()
                                         .createPen(1, Qt::black, 10)
                                         .selectObject(1)
                                         .polyline({{50, 150}, {350, 150}, {350, 250}})
                                         .bytes()
                                  << lineProbes << onTheLine << QRect();
    // The same line with 16-bit points.
    QTest::newRow("EMF 16-bit polyline") << emf400x300()
                                                .createPen(1, Qt::black, 10)
                                                .selectObject(1)
                                                .polyline16({{50, 150}, {350, 150}, {350, 250}})
                                                .bytes()
                                         << lineProbes << onTheLine << QRect();

    // Both probes lie clear of the text, one below and right of it, one above it.
    const QList<QPoint> textProbes{{300, 250}, {20, 20}};
    const QList<QColor> textGround{Transparent, Transparent};
    // A font height of -900 twips is the EMF row's -60 pixels.
    QTest::newRow("WMF text") << wmf400x300()
                                     .createFont(-900, "Arial")
                                     .selectObject(0)
                                     .setBkMode(1)
                                     .textOut(twips(QRect(20, 100, 0, 0)).topLeft(), "Hello")
                                     .bytes()
                              << textProbes << textGround << QRect(20, 100, 200, 70);
    QTest::newRow("EMF text")
        << emf400x300().createFont(1, -60, "Arial").selectObject(1).setBkMode(1).textOut({20, 100}, "Hello").bytes()
        << textProbes << textGround << QRect(20, 100, 200, 70);

    // (110, 110) lies just inside the corner, so the stretched block must cover the whole
    // destination.
    const QList<QPoint> bitmapProbes{{200, 150}, {110, 110}, {50, 50}, {350, 250}};
    const QList<QColor> greenInside{Qt::green, Qt::green, Transparent, Transparent};
    QTest::newRow("WMF bitmap") << wmf400x300().stretchDib(twips(QRect(100, 100, 200, 100)), greenBlock()).bytes()
                                << bitmapProbes << greenInside << QRect();
    QTest::newRow("EMF bitmap") << emf400x300().stretchDiBits(QRect(100, 100, 200, 100), greenBlock()).bytes()
                                << bitmapProbes << greenInside << QRect();

    // 40 x 30 logical units over the whole picture: (10, 10, 10 x 10) covers (100, 100, 100 x 100).
    const QList<QPoint> mappedProbes{{150, 150}, {250, 250}, {50, 50}};
    const QList<QColor> mappedRed{Qt::red, Transparent, Transparent};
    QTest::newRow("WMF mapping mode and viewport") << wmf400x300()
                                                          .setMapMode(8)
                                                          .setWindowOrg({0, 0})
                                                          .setWindowExt({40, 30})
                                                          .setViewportOrg({0, 0})
                                                          .setViewportExt({6000, 4500})
                                                          .createBrush(Qt::red)
                                                          .selectObject(0)
                                                          .rectangle(QRect(10, 10, 10, 10))
                                                          .bytes()
                                                   << mappedProbes << mappedRed << QRect();
    // The viewport is never set, yet the probes are those of the row above: the window's 40 x 30
    // must still fill the picture.
    QTest::newRow("WMF mapping mode, the window alone") << wmf400x300()
                                                               .setMapMode(8)
                                                               .setWindowExt({40, 30})
                                                               .createBrush(Qt::red)
                                                               .selectObject(0)
                                                               .rectangle(QRect(10, 10, 10, 10))
                                                               .bytes()
                                                        << mappedProbes << mappedRed << QRect();
    // The EMF viewport is given in pixels, 400 x 300, where the WMF one was 6000 x 4500 twips.
    QTest::newRow("EMF mapping mode and viewport") << emf400x300()
                                                          .setMapMode(8)
                                                          .setWindowExt({40, 30})
                                                          .setViewportExt({400, 300})
                                                          .createBrush(1, Qt::red)
                                                          .selectObject(1)
                                                          .rectangle(QRect(10, 10, 10, 10))
                                                          .bytes()
                                                   << mappedProbes << mappedRed << QRect();

    // The brush chosen before the save is the one after the restore.
    QTest::newRow("WMF SaveDC and RestoreDC") << wmf400x300()
                                                     .createBrush(Qt::red)
                                                     .createBrush(Qt::blue)
                                                     .selectObject(0)
                                                     .saveDC()
                                                     .selectObject(1)
                                                     .restoreDC(-1)
                                                     .rectangle(twips(QRect(100, 100, 200, 100)))
                                                     .bytes()
                                              << rectProbes << redInside << QRect();
    // The same check with explicit handles: brush 1 is selected before the save and must be in use
    // again after the restore.
    QTest::newRow("EMF SaveDC and RestoreDC") << emf400x300()
                                                     .createBrush(1, Qt::red)
                                                     .createBrush(2, Qt::blue)
                                                     .selectObject(1)
                                                     .saveDC()
                                                     .selectObject(2)
                                                     .restoreDC(-1)
                                                     .rectangle(QRect(100, 100, 200, 100))
                                                     .bytes()
                                              << rectProbes << redInside << QRect();

    // The clip keeps x below 200, so the rectangle from 100 to 300 survives only in its left half.
    const QList<QPoint> clipProbes{{150, 150}, {250, 150}};
    const QList<QColor> leftHalf{Qt::red, Transparent};
    QTest::newRow("WMF clip rectangle") << wmf400x300()
                                               .createBrush(Qt::red)
                                               .selectObject(0)
                                               .intersectClipRect(twips(QRect(0, 0, 200, 300)))
                                               .rectangle(twips(QRect(100, 100, 200, 100)))
                                               .bytes()
                                        << clipProbes << leftHalf << QRect();
    QTest::newRow("EMF clip rectangle") << emf400x300()
                                               .createBrush(1, Qt::red)
                                               .selectObject(1)
                                               .intersectClipRect(QRect(0, 0, 200, 300))
                                               .rectangle(QRect(100, 100, 200, 100))
                                               .bytes()
                                        << clipProbes << leftHalf << QRect();
    // A box away from the origin: the records' own window origin puts its corner at the picture's.
    QTest::newRow("WMF box away from the origin, window origin set") << Wmf(QRect(1500, 1500, 6000, 4500), 1440)
                                                                            .setWindowOrg({1500, 1500})
                                                                            .createBrush(Qt::red)
                                                                            .selectObject(0)
                                                                            .rectangle(twips(QRect(200, 200, 200, 100)))
                                                                            .bytes()
                                                                     << rectProbes << redInside << QRect();
    // Without a window origin the box's own corner must still be taken as the picture's, giving
    // the same probes.
    QTest::newRow("WMF box away from the origin, no window origin") << Wmf(QRect(1500, 1500, 6000, 4500), 1440)
                                                                           .createBrush(Qt::red)
                                                                           .selectObject(0)
                                                                           .rectangle(twips(QRect(200, 200, 200, 100)))
                                                                           .bytes()
                                                                    << rectProbes << redInside << QRect();
    // A quarter from three o'clock to twelve, counterclockwise: the other three quarters stay empty.
    const QList<QPoint> pieProbes{{250, 100}, {150, 100}, {150, 200}, {250, 200}};
    // Only (250, 100), up and right of the centre (200, 150), lies in the quarter.
    const QList<QColor> upperRight{Qt::red, Transparent, Transparent, Transparent};
    // The WMF points are the EMF row's in twips: (350, 150) is right of the centre, (200, 0)
    // straight above it.
    QTest::newRow("WMF pie") << wmf400x300()
                                    .createBrush(Qt::red)
                                    .selectObject(0)
                                    .pie(twips(QRect(100, 50, 200, 200)), twips(QRect(350, 150, 0, 0)).topLeft(),
                                         twips(QRect(200, 0, 0, 0)).topLeft())
                                    .bytes()
                             << pieProbes << upperRight << QRect();
    QTest::newRow("EMF pie") << emf400x300()
                                    .createBrush(1, Qt::red)
                                    .selectObject(1)
                                    .pie(QRect(100, 50, 200, 200), {350, 150}, {200, 0})
                                    .bytes()
                             << pieProbes << upperRight << QRect();
    // Twice the size, then moved: (50, 50, 50 x 25) lands on (100, 100, 100 x 50) + (0, 50).
    QTest::newRow("EMF world transform") << emf400x300()
                                                .setWorldTransform(QTransform(2, 0, 0, 2, 0, 50))
                                                .createBrush(1, Qt::red)
                                                .selectObject(1)
                                                .rectangle(QRect(50, 25, 100, 50))
                                                .bytes()
                                         << rectProbes << redInside << QRect();
    // A closed path around the same rectangle, filled by the selected brush, must match the
    // rectangle row's probes.
    QTest::newRow("EMF path filled") << emf400x300()
                                            .createBrush(1, Qt::red)
                                            .selectObject(1)
                                            .beginPath()
                                            .moveTo({100, 100})
                                            .lineTo({300, 100})
                                            .lineTo({300, 200})
                                            .lineTo({100, 200})
                                            .endPath()
                                            .fillPath()
                                            .bytes()
                                     << rectProbes << redInside << QRect();

    // The standard FloodFill has no mode word; what follows it is drawn all the same.
    QTest::newRow("WMF FloodFill up to a border") << wmf400x300()
                                                         .createPen(Qt::red, 45)
                                                         .selectObject(0)
                                                         .createBrush(Qt::black, 1)
                                                         .selectObject(1)
                                                         .rectangle(twips(QRect(100, 100, 200, 100)))
                                                         .createBrush(Qt::blue)
                                                         .selectObject(2)
                                                         .record(0x0419, Words({0x00FF, 0, 150 * 15, 200 * 15}))
                                                         .createBrush(Qt::green)
                                                         .selectObject(3)
                                                         .rectangle(twips(QRect(320, 230, 60, 50)))
                                                         .bytes()
                                                  << QList<QPoint>{{200, 150}, {50, 50}, {350, 255}}
                                                  << QList<QColor>{Qt::blue, Transparent, Qt::green} << QRect();
    // The fill starts inside the red rectangle and spreads over that one colour, so the rectangle
    // turns blue while the ground outside stays empty.
    QTest::newRow("WMF ExtFloodFill across a surface")
        << wmf400x300()
               .createBrush(Qt::red)
               .selectObject(0)
               .rectangle(twips(QRect(100, 100, 200, 100)))
               .createBrush(Qt::blue)
               .selectObject(1)
               .record(0x0548, Words({1, 0x00FF, 0, 150 * 15, 200 * 15}))
               .bytes()
        << QList<QPoint>{{200, 150}, {50, 50}} << QList<QColor>{Qt::blue, Transparent} << QRect();
    // Three longs after the point give the fill's start at (200, 150) inside the outlined
    // rectangle; the outline keeps the blue from leaking to (350, 250).
    QTest::newRow("EMF EXTFLOODFILL up to a border") << emf400x300()
                                                            .createPen(1, Qt::red, 3)
                                                            .selectObject(1)
                                                            .createBrush(2, Qt::black, 1)
                                                            .selectObject(2)
                                                            .rectangle(QRect(100, 100, 200, 100))
                                                            .createBrush(3, Qt::blue)
                                                            .selectObject(3)
                                                            .record(53, Longs({200, 150, 0x0000FF, 0}))
                                                            .bytes()
                                                     << QList<QPoint>{{200, 150}, {50, 50}, {350, 250}}
                                                     << QList<QColor>{Qt::blue, Transparent, Transparent} << QRect();

    // 40-pixel blocks, with no blend of red and blue where they meet.
    const QList<QPoint> checkerProbes{{139, 70}, {140, 70}, {139, 90}};
    // The 4 x 4 checker stretched over 160 x 160 makes 40-pixel cells: x 100 to 139 is the first
    // column and 140 the second, y 50 to 89 the first row and 90 the second, so (139, 70) is red,
    // (140, 70) blue and (139, 90) blue.
    const QList<QColor> hardPixels{Qt::red, Qt::blue, Qt::blue};
    QTest::newRow("WMF bitmap stretched keeps hard pixels")
        << wmf400x300().stretchDib(twips(QRect(100, 50, 160, 160)), checker()).bytes() << checkerProbes << hardPixels
        << QRect();
    QTest::newRow("EMF bitmap stretched keeps hard pixels")
        << emf400x300().stretchDiBits(QRect(100, 50, 160, 160), checker()).bytes() << checkerProbes << hardPixels
        << QRect();

    // The 48 is the byte length of regionData's output; brush 1 is created but never selected by a
    // record of its own. The frame must show near the left and right edges, 5 pixels in, and leave
    // the middle empty.
    QTest::newRow("EMF FRAMERGN") << emf400x300()
                                         .createBrush(1, Qt::red)
                                         .record(72, rectl(QRect(100, 100, 200, 100)) + Longs({48, 1, 10, 10}) +
                                                         regionData(QRect(100, 100, 200, 100)))
                                         .bytes()
                                  << QList<QPoint>{{105, 150}, {295, 150}, {200, 150}, {50, 50}}
                                  << QList<QColor>{Qt::red, Qt::red, Transparent, Transparent} << QRect();
    // Red turns cyan, the ground (white paper) black.
    const QList<QPoint> invertProbes{{200, 150}, {200, 75}, {120, 150}, {50, 50}};
    // The region spans x 150 to 250 and y 50 to 250: (200, 150) is in both it and the red
    // rectangle, (200, 75) in the region alone, (120, 150) in the rectangle alone.
    const QList<QColor> inverted{Qt::cyan, Qt::black, Qt::red, Transparent};
    QTest::newRow("EMF INVERTRGN") << emf400x300()
                                          .createBrush(1, Qt::red)
                                          .selectObject(1)
                                          .createPen(2, Qt::black, 0, nullPen)
                                          .selectObject(2)
                                          .rectangle(QRect(100, 100, 200, 100))
                                          .record(73, rectl(QRect(150, 50, 100, 200)) + Longs({48}) +
                                                          regionData(QRect(150, 50, 100, 200)))
                                          .bytes()
                                   << invertProbes << inverted << QRect();
    // Brush 0 and pen 1 come first, so the region created next is object 2, the word the record
    // passes.
    QTest::newRow("WMF InvertRegion") << wmf400x300()
                                             .createBrush(Qt::red)
                                             .selectObject(0)
                                             .createPen(Qt::black, 0, nullPen)
                                             .selectObject(1)
                                             .rectangle(twips(QRect(100, 100, 200, 100)))
                                             .createRegion(twips(QRect(150, 50, 100, 200)))
                                             .record(0x012A, Words({2}))
                                             .bytes()
                                      << invertProbes << inverted << QRect();
    {
        // The mask is white over its left 20 columns and black over the rest, so only the left
        // half of the green source, x 100 to 119 on the page, must show.
        QImage green(40, 40, QImage::Format_RGB32);
        green.fill(Qt::green);
        QImage mask(40, 40, QImage::Format_RGB32);
        mask.fill(Qt::black);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 20; ++x)
                mask.setPixelColor(x, y, Qt::white);
        const QByteArray source = MetafileBytes::Dib(green);
        const QByteArray maskBits = monoDib(mask);
        // The record's fixed fields below come to 120 bytes; with the 8-byte record header that
        // makes 128, so offsets count from the record's start and the source bitmap follows
        // straight after.
        const int sourceAt = 128;
        const int maskAt = sourceAt + int(source.size());
        QByteArray maskBlt = rectl(QRect(100, 100, 40, 40)) + Longs({100, 100, 40, 40, 0xAACC0020, 0, 0});
        // The source's header is 40 bytes, so its pixels start 40 bytes after it and are 40 bytes
        // shorter than the whole bitmap.
        maskBlt += identityXform() + Longs({0, 0, sourceAt, 40, sourceAt + 40, source.size() - 40, 0, 0, 0});
        // The mask's header and two palette entries take 48 bytes before its bits.
        maskBlt += Longs({maskAt, 48, maskAt + 48, maskBits.size() - 48}) + source + maskBits;
        QTest::newRow("EMF MASKBLT") << emf400x300().record(78, maskBlt).bytes()
                                     << QList<QPoint>{{110, 120}, {130, 120}, {50, 50}}
                                     << QList<QColor>{Qt::green, Transparent, Transparent} << QRect();
    }
    {
        // Upper left, upper right and lower left: a parallelogram leaning right.
        const QByteArray source = MetafileBytes::Dib(greenBlock());
        // The parallelogram's corners are (100, 100), (300, 100) and (150, 200), the fourth
        // falling at (350, 200); at y = 190 its left edge is at x 145, so (320, 190) is inside and
        // (120, 190) outside. The source is the 4 x 3 block.
        QByteArray plgBlt = rectl(QRect(100, 100, 250, 100)) + Longs({100, 100, 300, 100, 150, 200, 0, 0, 4, 3});
        // Fixed fields of 132 bytes plus the 8-byte header put the bitmap at 140 and its pixels at
        // 180.
        plgBlt += identityXform() + Longs({0, 0, 140, 40, 180, source.size() - 40, 0, 0, 0, 0, 0, 0, 0});
        QTest::newRow("EMF PLGBLT") << emf400x300().record(79, plgBlt + source).bytes()
                                    << QList<QPoint>{{200, 150}, {320, 190}, {120, 190}, {50, 50}}
                                    << QList<QColor>{Qt::green, Qt::green, Transparent, Transparent} << QRect();
    }

    // The window's 50 units are 150 pixels both ways, not 200 across and 150 down.
    QTest::newRow("WMF isotropic mapping") << wmf400x300()
                                                  .setMapMode(7)
                                                  .setWindowExt({100, 100})
                                                  .createBrush(Qt::red)
                                                  .selectObject(0)
                                                  .rectangle(QRect(0, 0, 50, 50))
                                                  .bytes()
                                           << QList<QPoint>{{140, 140}, {170, 100}, {100, 160}}
                                           << QList<QColor>{Qt::red, Transparent, Transparent} << QRect();
    // With no placeable header the window of 400 x 300 is the picture, so the rectangle fills its
    // upper left quarter, up to (200, 150).
    QTest::newRow("WMF standard, as large as its window")
        << Wmf()
               .setMapMode(8)
               .setWindowExt({400, 300})
               .createBrush(Qt::red)
               .selectObject(0)
               .rectangle(QRect(0, 0, 200, 150))
               .bytes()
        << QList<QPoint>{{100, 75}, {210, 75}, {300, 225}} << QList<QColor>{Qt::red, Transparent, Transparent}
        << QRect();

    // Index 3: blue in the palette selected, olive in the default one; 13 is the default's red.
    const QByteArray palette = Longs({1}) + Words({0x300, 4}) + Longs({0, 0, 0, 0xFF0000});
    // Record 49 creates the palette as object 1 with four entries, record 48 selects it, and
    // record 39 creates the brush as object 2 naming index 3.
    QTest::newRow("EMF palette index, palette selected")
        << emf400x300()
               .record(49, palette)
               .record(48, Longs({1}))
               .record(39, Longs({2, 0, 0x01000003, 0}))
               .selectObject(2)
               .createPen(3, Qt::black, 0, nullPen)
               .selectObject(3)
               .rectangle(QRect(100, 100, 200, 100))
               .bytes()
        << rectProbes << QList<QColor>{Qt::blue, Transparent, Transparent} << QRect();
    // No palette is created or selected, so index 13 goes through the default palette.
    QTest::newRow("EMF palette index, default palette") << emf400x300()
                                                               .record(39, Longs({1, 0, 0x0100000D, 0}))
                                                               .selectObject(1)
                                                               .createPen(2, Qt::black, 0, nullPen)
                                                               .selectObject(2)
                                                               .rectangle(QRect(100, 100, 200, 100))
                                                               .bytes()
                                                        << rectProbes << redInside << QRect();

    // Spaces alone: with an opaque background they would leave a white box.
    QTest::newRow("WMF background mode kept inside SaveDC")
        << wmf400x300()
               .createFont(-600, "DejaVu Sans")
               .selectObject(0)
               .setBkMode(1)
               .saveDC()
               .textOut(twips(QRect(20, 100, 0, 0)).topLeft(), "        ")
               .restoreDC(-1)
               .bytes()
        << QList<QPoint>{{60, 120}, {100, 125}} << QList<QColor>{Transparent, Transparent} << QRect();

    const QList<QPoint> polyPolyProbes{{150, 150}, {250, 150}};
    const QList<QColor> squareOnly{Qt::red, Transparent};
    // Two polygons of 4 and 1 points: the square from 1500 to 3000 twips, 100 to 200 pixels, then
    // the lone point (300, 250). The point must neither join the square nor paint anything at
    // (250, 150).
    QTest::newRow("WMF PolyPolygon with a part of one point")
        << wmf400x300()
               .createBrush(Qt::red)
               .selectObject(0)
               .record(0x0538, Words({2, 4, 1, 1500, 1500, 3000, 1500, 3000, 3000, 1500, 3000, 4500, 3750}))
               .bytes()
        << polyPolyProbes << squareOnly << QRect();
    // Two polygons, five points in all, counts 4 and 1, as 16-bit points: the same square and lone
    // point in pixels.
    QTest::newRow("EMF PolyPolygon with a part of one point")
        << emf400x300()
               .createBrush(1, Qt::red)
               .selectObject(1)
               .record(91, rectl(QRect(100, 100, 200, 150)) + Longs({2, 5, 4, 1}) +
                               Words({100, 100, 200, 100, 200, 200, 100, 200, 300, 250}))
               .bytes()
        << polyPolyProbes << squareOnly << QRect();

    // Rows of 3 pixels take 9 bytes, padded to 12: the second row starts after the padding.
    {
        QImage rows(3, 2, QImage::Format_RGB32);
        for (int x = 0; x < 3; ++x) {
            rows.setPixelColor(x, 0, Qt::red);
            rows.setPixelColor(x, 1, Qt::blue);
        }
        // The two rows stretch to 50 pixels each over y 100 to 199: the top row red to y 149, the
        // bottom one blue from 150.
        QTest::newRow("EMF 24-bit bitmap with padded rows")
            << emf400x300().stretchDiBits(QRect(100, 100, 300, 100), rows).bytes()
            << QList<QPoint>{{110, 125}, {250, 125}, {110, 175}, {250, 175}}
            << QList<QColor>{Qt::red, Qt::red, Qt::blue, Qt::blue} << QRect();
    }
    {
        // Bottom-up: the blue row comes first in the file.
        const QByteArray bits = Longs({qint64(0xFF0000FF), qint64(0xFF0000FF), qint64(0xFFFF0000), qint64(0xFFFF0000)});
        // A 2 x 2 header of 32 bits a pixel, 16 bytes of pixels.
        const QByteArray info = Longs({40, 2, 2}) + Words({1, 32}) + Longs({0, 16, 0, 0, 0, 0});
        QByteArray blend = rectl(QRect(100, 100, 200, 100)) + Longs({100, 100, 200, 100, 0x01FF0000, 0, 0});
        // 100 bytes of fixed fields plus the 8-byte header put the header at 108 and the pixels 40
        // bytes later, at 148.
        blend += identityXform() + Longs({0, 0, 108, 40, 148, 16, 2, 2});
        QTest::newRow("EMF ALPHABLEND of a bottom-up 32-bit bitmap")
            << emf400x300().record(114, blend + info + bits).bytes() << QList<QPoint>{{200, 125}, {200, 175}}
            << QList<QColor>{Qt::red, Qt::blue} << QRect();
    }
    // From three o'clock clockwise to six: the quarter below the upper right one.
    QTest::newRow("EMF clockwise pie") << emf400x300()
                                              .createBrush(1, Qt::red)
                                              .selectObject(1)
                                              .record(57, Longs({2}))
                                              .pie(QRect(100, 50, 200, 200), {350, 150}, {200, 300})
                                              .bytes()
                                       << QList<QPoint>{{250, 200}, {250, 100}, {150, 100}, {150, 200}}
                                       << QList<QColor>{Qt::red, Transparent, Transparent, Transparent} << QRect();
}

// Every row must keep the 400 x 300 natural size; a failed probe prints its point, what was found
// and what was expected.
void TestMetafiles::drawing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<QPoint>, probes);
    QFETCH(QList<QColor>, colours);
    QFETCH(QRect, ink);
    TempTree tree;
    const Picture picture = DecodePictureFile(tree.file("picture", bytes));
    QCOMPARE(picture.naturalSize(), QSize(400, 300));
    const QImage& image = picture.image();
    for (qsizetype i = 0; i < probes.size(); ++i) {
        const QColor actual = image.pixelColor(probes[i]);
        QVERIFY2(sameColour(actual, colours[i]), qPrintable(QString("(%1, %2) is %3, not %4")
                                                                .arg(probes[i].x())
                                                                .arg(probes[i].y())
                                                                .arg(actual.name(QColor::HexArgb))
                                                                .arg(colours[i].name(QColor::HexArgb))));
    }
    // Text rows also need 200 dark pixels inside their ink rectangle, whose count is printed on
    // failure.
    if (!ink.isNull())
        QVERIFY2(darkPixels(image, ink) >= 200, qPrintable(QString::number(darkPixels(image, ink))));
}

// Two files that must draw alike, within antialiasing: text through its code page against the
// same text in UTF-16, and Windows metafile text against its enhanced twin.
void TestMetafiles::sameAsItsTwin_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("twin");

    // A font of -40 pixels, the WMF lambda's -600 twips; both return the builder, so each row
    // still calls bytes().
    const auto emfText = [](const QString& text, quint8 charset = 0, const QString& face = "DejaVu Sans") {
        return emf400x300().createFont(1, -40, face, charset).selectObject(1).setBkMode(1).textOut({20, 100}, text);
    };
    const auto wmfText = [](const QByteArray& text, quint8 charset = 0, const QByteArray& face = "DejaVu Sans") {
        return wmf400x300()
            .createFont(-600, face, charset)
            .selectObject(0)
            .setBkMode(1)
            .textOut(twips(QRect(20, 100, 0, 0)).topLeft(), text);
    };
    // The WMF text is given as 8-bit bytes in the font's code page; the twin's UTF-16 string gives
    // the characters those bytes must turn into.
    QTest::newRow("WMF Windows-1252 quotes and euro")
        << wmfText("\x93\x80\x94").bytes() << emfText(QString::fromUtf8("“€”")).bytes();
    // Charset 2 and the Symbol face: the Latin letters must draw as the Greek letters of the twin.
    QTest::newRow("WMF Symbol font") << wmfText("pPS", 2, "Symbol").bytes()
                                     << emfText(QString::fromUtf8("πΠΣ"), 2, "Symbol").bytes();
    // Charset 204 decides how the three ANSI bytes are read; the twin gives the same characters in
    // UTF-16.
    QTest::newRow("EMF ANSI text in Windows-1251") << emf400x300()
                                                          .createFont(1, -40, "DejaVu Sans", 204)
                                                          .selectObject(1)
                                                          .setBkMode(1)
                                                          .textOutA({20, 100}, "\xCF\xF0\xE8")
                                                          .bytes()
                                                   << emfText(QString::fromUtf8("При"), 204).bytes();
    // The top of the cell on the reference point, not the font's height above the baseline.
    QTest::newRow("WMF text at the top of its cell, 24 pixels")
        << wmf400x300()
               .createFont(-360, "DejaVu Sans")
               .selectObject(0)
               .setBkMode(1)
               .textOut(twips(QRect(20, 100, 0, 0)).topLeft(), "Hello")
               .bytes()
        << emf400x300()
               .createFont(1, -24, "DejaVu Sans")
               .selectObject(1)
               .setBkMode(1)
               .textOut({20, 100}, "Hello")
               .bytes();
    // Reference, length, options (no rectangle, 8-bit characters), graphics mode, scales; the text.
    QTest::newRow("EMF SMALLTEXTOUT") << emf400x300()
                                             .createFont(1, -40, "DejaVu Sans")
                                             .selectObject(1)
                                             .setBkMode(1)
                                             .record(108,
                                                     Longs({20, 100, 5, 0x300, 1, 0, 0}) + QByteArray("Hello\0\0\0", 8))
                                             .bytes()
                                      << emfText("Hello").bytes();
    // Bounds, graphics mode, scales, one text: reference, length, where its string is, options (no
    // rectangle), where its advances are (none); the string.
    QByteArray polyText = Longs({0, 0, -1, -1, 1, 0, 0, 1, 20, 100, 5, 64, 0x100, 0});
    // Each character is widened to a 16-bit word; the two zero bytes added below pad the string's
    // 10 bytes to 12.
    for (char c : QByteArray("Hello"))
        polyText += Words({c});
    QTest::newRow("EMF POLYTEXTOUTW") << emf400x300()
                                             .createFont(1, -40, "DejaVu Sans")
                                             .selectObject(1)
                                             .setBkMode(1)
                                             .record(97, polyText + QByteArray(2, '\0'))
                                             .bytes()
                                      << emfText("Hello").bytes();
}

void TestMetafiles::sameAsItsTwin()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, twin);
    TempTree tree;
    // Neither file has a suffix, so the contents alone decide how each is decoded.
    const QImage drawn = DecodePictureFile(tree.file("a", bytes)).image();
    const QImage expected = DecodePictureFile(tree.file("b", twin)).image();
    QCOMPARE(drawn.size(), expected.size());
    // The twin must really hold ink, since two blank drawings would differ by 0 and pass.
    QVERIFY(darkPixels(expected, expected.rect()) >= 100);
    const double difference = inkDifference(drawn, expected);
    // Up to a fifth of the ink may differ, for antialiasing and glyph placement.
    QVERIFY2(difference < 0.2, qPrintable(QString::number(difference)));
}

// A last record claiming N words, with at least N bytes left but fewer than 2N, is past the end.
void TestMetafiles::refused()
{
    const Wmf wmf = wmf400x300().createBrush(Qt::red).selectObject(0).rectangle(QRect(0, 0, 1500, 1500));
    TempTree tree;
    // WithLong puts 4 at the last record's offset, where its size is kept; the whole file must
    // then be refused.
    const QByteArray bytes = PictureBytes::WithLong(wmf.bytes(), wmf.recordOffsets().last(), 4);
    QVERIFY(DecodePictureFile(tree.file("a.wmf", bytes)).isEmpty());
}

void TestMetafiles::shrunkIntoABound()
{
    TempTree tree;
    for (const QByteArray& bytes : {MetafileBytes::SampleWmf().bytes(), MetafileBytes::SampleEmf().bytes()}) {
        // The bound caps the image while the natural size stays that of the box.
        const Picture picture = DecodePictureFile(tree.file("sample", bytes), QSize(80, 60));
        QCOMPARE(picture.naturalSize(), QSize(400, 300));
        // The probe is the red rectangle's centre (70, 60) divided by 5.
        QCOMPARE(picture.image().size(), QSize(80, 60));
        // The red rectangle at (20, 20, 100 x 80), a fifth the size.
        QVERIFY(sameColour(picture.image().pixelColor(14, 12), Qt::red));
    }
}

// Without the placeable header there is no box: the window is the picture, a unit to a pixel.
void TestMetafiles::standardWindowsMetafile()
{
    TempTree tree;
    // The rectangle spans 1000 to 3000 across and 1000 to 2000 down in a window of 4000 x 3000, so
    // the picture's centre lies inside it.
    const QByteArray bytes = Wmf()
                                 .setMapMode(8)
                                 .setWindowExt({4000, 3000})
                                 .createBrush(Qt::red)
                                 .selectObject(0)
                                 .rectangle({1000, 1000, 2000, 1000})
                                 .bytes();
    const Picture picture = DecodePictureFile(tree.file("a.wmf", bytes));
    QVERIFY(!picture.isEmpty());
    QCOMPARE(picture.image().size(), picture.naturalSize());
    const QImage& image = picture.image();
    QVERIFY(sameColour(image.pixelColor(image.width() / 2, image.height() / 2), Qt::red));
}

void TestMetafiles::nameDecidesNothing()
{
    TempTree tree;
    // Each file's suffix names the other kind, yet both must decode as what their bytes are.
    const Picture wmf = DecodePictureFile(tree.file("a.EMF", MetafileBytes::SampleWmf().bytes()));
    const Picture emf = DecodePictureFile(tree.file("b.WMF", MetafileBytes::SampleEmf().bytes()));
    QCOMPARE(wmf.naturalSize(), QSize(400, 300));
    QCOMPARE(emf.naturalSize(), QSize(400, 300));
    QVERIFY(sameColour(wmf.image().pixelColor(290, 100), Qt::blue));
    QVERIFY(sameColour(emf.image().pixelColor(290, 100), Qt::blue));
}

// libuemf exports a wmf_free of its own: linked into the program, it would take the place of
// libwmf's, and the second Windows metafile would crash.
void TestMetafiles::windowsThenEnhancedThenWindows()
{
    TempTree tree;
    const QString wmf = tree.file("a.wmf", MetafileBytes::SampleWmf().bytes());
    const QString emf = tree.file("a.emf", MetafileBytes::SampleEmf().bytes());
    const Picture first = DecodePictureFile(wmf);
    const Picture second = DecodePictureFile(emf);
    // The first file decoded again after the enhanced one must give exactly the same image.
    const Picture third = DecodePictureFile(wmf);
    QVERIFY(!first.isEmpty());
    QVERIFY(!second.isEmpty());
    QCOMPARE(third.image(), first.image());
}

void TestMetafiles::libwmfStaysQuiet()
{
    TempTree tree;
    // Sound in their structure, so they reach libwmf, which reports the objects missing.
    const QStringList broken{tree.file("a.wmf", wmf400x300().selectObject(200).rectangle(QRect(0, 0, 9, 9)).bytes()),
                             tree.file("b.wmf", wmf400x300().deleteObject(300).bytes())};
    QTemporaryFile capture;
    QVERIFY(capture.open());
    // Buffered stdio is flushed first so that earlier output cannot end up in the capture.
    std::fflush(stdout);
    std::fflush(stderr);
    // The real stdout and stderr are kept aside so they can be put back once the decoding is done.
    const int out = ::dup(1);
    const int err = ::dup(2);
    ::dup2(capture.handle(), 1);
    ::dup2(capture.handle(), 2);
    for (const QString& path : broken)
        DecodePictureFile(path);
    // A sound file goes through too, so no output is expected on success either.
    DecodePictureFile(tree.file("good.wmf", MetafileBytes::SampleWmf().bytes()));
    // Flushed again so that anything buffered during decoding reaches the capture before the
    // descriptors go back.
    std::fflush(stdout);
    std::fflush(stderr);
    ::dup2(out, 1);
    ::dup2(err, 2);
    ::close(out);
    ::close(err);
    // The descriptors shared the file's offset: read from the start.
    QVERIFY(capture.seek(0));
    // Neither the broken files nor the good one may have printed anything.
    QCOMPARE(capture.readAll(), QByteArray());
}

void TestMetafiles::flattenedOnWhite()
{
    TempTree tree;
    const Picture picture = DecodePictureFile(tree.file("a.emf", MetafileBytes::SampleEmf().bytes()));
    QVERIFY(SavePictureAsBmp(picture.image(), tree.path("a.bmp")));
    const QImage saved = DecodePictureFile(tree.path("a.bmp")).image();
    // Where the EMF drew nothing the saved BMP must be white, not black; alpha is masked off
    // before each comparison.
    QCOMPARE(saved.pixel(150, 200) & 0xFFFFFF, qRgb(255, 255, 255) & 0xFFFFFF);
    QCOMPARE(saved.pixel(70, 60) & 0xFFFFFF, qRgb(255, 0, 0) & 0xFFFFFF);

    // The clipboard copy must be flattened onto white the same way.
    PutClipboardPicture(picture.image());
    const QImage pasted = ClipboardPicture();
    QCOMPARE(pasted.pixel(150, 200) & 0xFFFFFF, qRgb(255, 255, 255) & 0xFFFFFF);
    QCOMPARE(pasted.pixel(290, 100) & 0xFFFFFF, qRgb(0, 0, 255) & 0xFFFFFF);
}

void TestMetafiles::brokenFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // Each record of the rich files is a place to cut: just before it, and 3 bytes (WMF) or 6
    // (EMF) into it.
    const Wmf wmf = richWmf();
    const QByteArray wmfBytes = wmf.bytes();
    const QList<qsizetype> wmfRecords = wmf.recordOffsets();
    for (qsizetype at : wmfRecords) {
        // Row names carry the offset so that a failure points at its cut.
        QTest::addRow("WMF cut at %lld", qint64(at)) << wmfBytes.left(at);
        QTest::addRow("WMF cut at %lld", qint64(at + 3)) << wmfBytes.left(at + 3);
    }
    // A WMF record starts with its size in words, as a 32-bit value, so WithLong at a record's
    // offset rewrites that size.
    const qsizetype firstWmf = wmfRecords.first();
    QTest::newRow("WMF record of size 0") << PictureBytes::WithLong(wmfBytes, firstWmf, 0);
    QTest::newRow("WMF record of size 2") << PictureBytes::WithLong(wmfBytes, firstWmf, 2);
    QTest::newRow("WMF record past the end") << PictureBytes::WithLong(wmfBytes, firstWmf, 0x7FFFFFFF);
    // After the 22-byte placeable header, offset 12 of the standard header holds the size of the
    // largest record.
    QTest::newRow("WMF largest record beyond the file") << PictureBytes::WithLong(wmfBytes, 22 + 12, 0xFFFFFFFF);
    // In the placeable header, offset 14 holds the units to the inch, 6 the box's left and 10 its
    // right: zero right gives an empty box, a left of 6000 with zero right an inverted one.
    QTest::newRow("WMF 0 units to the inch") << PictureBytes::WithWord(wmfBytes, 14, 0);
    QTest::newRow("WMF empty box") << PictureBytes::WithWord(wmfBytes, 10, 0);
    QTest::newRow("WMF inverted box") << PictureBytes::WithWord(PictureBytes::WithWord(wmfBytes, 6, 6000), 10, 0);
    // 32000 units at one to the inch make a box far too large to draw, and it must not be
    // allocated.
    QTest::newRow("WMF box beyond the memory budget") << Wmf(QRect(0, 0, 32000, 32000), 1).rectangle(QRect()).bytes();
    QTest::newRow("WMF object handle out of range")
        << wmf400x300().selectObject(200).rectangle(QRect(0, 0, 9, 9)).bytes();
    QTest::newRow("WMF RestoreDC(-1000)") << wmf400x300().restoreDC(-1000).rectangle(QRect(0, 0, 9, 9)).bytes();
    // A record whose bitmap header claims 30000 x 30000 pixels while only a 4 x 3 bitmap's bytes
    // follow.
    QTest::newRow("WMF bitmap claiming more pixels than it holds")
        << wmf400x300()
               .record(0x0F43, PictureBytes::WithLong(QByteArray(22, '\0'), 0, 0x00CC0020) + overclaimedDib())
               .bytes();
    // The first word claims 32767 points, but only one point follows.
    QTest::newRow("WMF polygon claiming more points than it holds")
        << wmf400x300().record(0x0324, QByteArray("\xFF\x7F\x01\x00\x01\x00", 6)).bytes();

    const Emf emf = richEmf();
    const QByteArray emfBytes = emf.bytes();
    const QList<qsizetype> emfRecords = emf.recordOffsets();
    for (qsizetype at : emfRecords) {
        QTest::addRow("EMF cut at %lld", qint64(at)) << emfBytes.left(at);
        QTest::addRow("EMF cut at %lld", qint64(at + 6)) << emfBytes.left(at + 6);
    }
    // Entry 0 is the header record, so this is the first drawing record; an EMF record keeps its
    // type first and its byte size 4 bytes in.
    const qsizetype firstEmf = emfRecords.at(1);
    QTest::newRow("EMF record of size 0") << PictureBytes::WithLong(emfBytes, firstEmf + 4, 0);
    QTest::newRow("EMF record of size 4") << PictureBytes::WithLong(emfBytes, firstEmf + 4, 4);
    QTest::newRow("EMF record size not a multiple of 4") << PictureBytes::WithLong(emfBytes, firstEmf + 4, 22);
    QTest::newRow("EMF record past the end") << PictureBytes::WithLong(emfBytes, firstEmf + 4, 0x7FFFFFF0);
    // Offset 4 is the header record's own size.
    QTest::newRow("EMF header past the end") << PictureBytes::WithLong(emfBytes, 4, 0x7FFFFFF0);
    // The frame's left, top, right and bottom are at 24, 28, 32 and 36; the object slots at 56.
    QTest::newRow("EMF frame of 2^31 units") << PictureBytes::WithLong(emfBytes, 32, 0x7FFFFFFF);
    QTest::newRow("EMF inverted frame") << PictureBytes::WithLong(emfBytes, 24, 20000);
    QTest::newRow("EMF no object slots") << PictureBytes::WithWord(emfBytes, 56, 0);
    // A brush created at handle 5000, then selected both there and at 0x7FFFFFFF.
    QTest::newRow("EMF object handle out of range") << emf400x300()
                                                           .createBrush(5000, Qt::red)
                                                           .selectObject(5000)
                                                           .selectObject(0x7FFFFFFF)
                                                           .rectangle({0, 0, 9, 9})
                                                           .bytes();
    // One thousand levels are restored, both relatively and absolutely, with nothing saved.
    QTest::newRow("EMF RestoreDC(-1000)")
        << emf400x300().restoreDC(-1000).restoreDC(1000).rectangle({0, 0, 9, 9}).bytes();
    // The bitmap header starts 80 bytes into its record, which follows the 108-byte header.
    const QByteArray dibRecord = emf400x300().stretchDiBits({0, 0, 50, 50}, greenBlock()).bytes();
    // The claimed width and height sit 4 and 8 bytes into the bitmap header.
    QTest::newRow("EMF bitmap claiming more pixels than it holds")
        << PictureBytes::WithLong(PictureBytes::WithLong(dibRecord, 108 + 80 + 4, 30000), 108 + 80 + 8, 30000);
    // Past the 8-byte record header and the 16-byte bounds, the point count claims 0x10000000
    // points for a record that holds two.
    QTest::newRow("EMF polyline claiming more points than it holds")
        << PictureBytes::WithLong(emf400x300().polyline({{0, 0}, {100, 100}}).bytes(), 108 + 24, 0x10000000);
    // The text's character count is made to claim 0x40000000 characters for the two it holds.
    QTest::newRow("EMF text claiming more characters than it holds")
        << PictureBytes::WithLong(emf400x300().textOut({0, 0}, "Hi").bytes(), 108 + 44, 0x40000000);
    QTest::newRow("EMF font at a billion pixels")
        << emf400x300().createFont(1, -1000000000, "Arial").selectObject(1).textOut({0, 0}, "Hi").bytes();
    // A rectangle spanning nearly the whole 32-bit range, whose right edge overflows when added
    // up.
    QTest::newRow("EMF rectangle at the ends of the coordinates")
        << emf400x300()
               .createBrush(1, Qt::red)
               .selectObject(1)
               .rectangle(QRect(-0x7FFFFFFF, -0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF))
               .bytes();
    // Five thousand nested saves with no restore.
    QTest::newRow("EMF deep saves") << [] {
        Emf deep = emf400x300();
        for (int i = 0; i < 5000; ++i)
            deep.saveDC();
        return deep.rectangle({0, 0, 9, 9}).bytes();
    }();
}

void TestMetafiles::brokenFiles()
{
    QFETCH(QByteArray, bytes);
    TempTree tree;
    const QString path = tree.file("broken", bytes);
    // Any outcome but a crash or a large allocation passes; a picture that does come out must be
    // consistent.
    const long peakBefore = peakMemoryKB();
    const Picture picture = DecodePictureFile(path);
    // Every file here is small: a size that a header claims is never allocated on trust.
    QVERIFY(peakMemoryKB() - peakBefore < 64 * 1024);
    // An empty picture is an acceptable answer; a non-empty one must have an image the size of its
    // natural size.
    if (!picture.isEmpty())
        QCOMPARE(picture.image().size(), picture.naturalSize());
}

PIXARO_TEST_MAIN(TestMetafiles)
#include "tst_metafiles.moc"
