// The cached view takes a JPEG's or TIFF's own thumbnail only when it is enough for the cell and
// has the picture's shape; the large view and the viewer never take it.
#include "pictures/NeighbourPictures.h"
#include "pictures/Thumbnails.h"
#include "tests/support/PictureKinds.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/TempTree.h"
#include "tests/support/TestMain.h"

#include <QImageReader>
#include <QRandomGenerator>
#include <QtEndian>
#include <QtTest>

namespace {

// The picture is green noise (large enough to be cached); its thumbnail is magenta, a colour the
// picture lacks, so that the cell tells which of the two it was made from.
const QRgb Magenta = qRgb(255, 0, 255);
const QRgb Yellow = qRgb(255, 255, 0);

QImage greenNoise(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator noise(7);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(0, 64 + int(noise.bounded(192)), 0));
    }
    return image;
}

// Magenta on the stored left, yellow on the stored right.
QImage twoColours(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Magenta);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = size.width() / 2; x < size.width(); ++x)
            image.setPixel(x, y, Yellow);
    }
    return image;
}

bool near(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) < 40 && qAbs(qGreen(a) - qGreen(b)) < 40 && qAbs(qBlue(a) - qBlue(b)) < 40;
}

bool isGreen(QRgb colour)
{
    return qRed(colour) < 60 && qBlue(colour) < 60 && qGreen(colour) > 40;
}

} // namespace

class TestEmbeddedThumbnails : public PixaroTest
{
    Q_OBJECT

private slots:
    void cachedFromTheThumbnailWhenItIsEnough_data();
    void cachedFromTheThumbnailWhenItIsEnough();
    void brokenThumbnailIsPassedOver();
    void turnedByThePicturesOrientation();
    void largeViewAndViewerDecodeThePicture();
};

void TestEmbeddedThumbnails::cachedFromTheThumbnailWhenItIsEnough_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("photo");
    QTest::addColumn<QSize>("thumbnail");
    QTest::addColumn<bool>("fromThumbnail");
    QTest::newRow("JPEG, thumbnail of its aspect") << "a.jpg" << QSize(640, 480) << QSize(160, 120) << true;
    QTest::newRow("JPEG, thumbnail 0.8 % off its aspect") << "a.jpg" << QSize(645, 480) << QSize(160, 120) << true;
    QTest::newRow("JPEG, thumbnail 1.6 % off its aspect") << "a.jpg" << QSize(650, 480) << QSize(160, 120) << false;
    // An editor cut the photograph to 3:2 and left the camera's 4:3 thumbnail.
    QTest::newRow("JPEG, 4:3 thumbnail of a 3:2 photo") << "a.jpg" << QSize(600, 400) << QSize(160, 120) << false;
    QTest::newRow("JPEG, thumbnail exactly the cell") << "a.jpg" << QSize(640, 480) << QSize(80, 60) << true;
    QTest::newRow("JPEG, thumbnail smaller than the cell") << "a.jpg" << QSize(640, 480) << QSize(64, 48) << false;
    QTest::newRow("TIFF, reduced picture of its aspect") << "a.tif" << QSize(640, 480) << QSize(160, 120) << true;
    QTest::newRow("TIFF, reduced picture of another aspect") << "a.tif" << QSize(600, 400) << QSize(160, 120) << false;
}

void TestEmbeddedThumbnails::cachedFromTheThumbnailWhenItIsEnough()
{
    QFETCH(QString, name);
    QFETCH(QSize, photo);
    QFETCH(QSize, thumbnail);
    QFETCH(bool, fromThumbnail);
    QImage flat(thumbnail, QImage::Format_RGB32);
    flat.fill(Magenta);
    const QByteArray bytes = name.endsWith(".jpg") ? PictureKinds::JpegWithThumbnail(greenNoise(photo), flat)
                                                   : PictureKinds::TiffWithThumbnail(greenNoise(photo), flat);
    QVERIFY(bytes.size() > UncachedPictureLength);
    TempTree tree;
    const Picture picture = ThumbnailPicture(tree.file(name, bytes), "CACHED");
    // Whichever it came from, the cell has the picture's shape.
    const QSize cached = photo.scaled(CachedThumbnailWidth, CachedThumbnailHeight, Qt::KeepAspectRatio);
    QCOMPARE(picture.naturalSize(), cached);
    const QRgb centre = picture.image().pixel(cached.width() / 2, cached.height() / 2);
    QVERIFY2(fromThumbnail ? near(centre, Magenta) : isGreen(centre), qPrintable(QColor(centre).name()));
    QCOMPARE(QImageReader(tree.path("STNF/" + name + ".STNF")).size(), cached);
}

void TestEmbeddedThumbnails::brokenThumbnailIsPassedOver()
{
    // Its length runs past the end of the file: the picture itself is decoded.
    QImage flat(160, 120, QImage::Format_RGB32);
    flat.fill(Magenta);
    QByteArray bytes = PictureKinds::JpegWithThumbnail(greenNoise(QSize(640, 480)), flat);
    const qsizetype entry = bytes.indexOf(QByteArray("\x02\x02\x04\x00\x01\x00\x00\x00", 8));
    QVERIFY(entry > 0);
    qToLittleEndian<quint32>(quint32(bytes.size()), bytes.data() + entry + 8);
    TempTree tree;
    const Picture picture = ThumbnailPicture(tree.file("broken.jpg", bytes), "CACHED");
    QVERIFY(isGreen(picture.image().pixel(40, 30)));
}

void TestEmbeddedThumbnails::turnedByThePicturesOrientation()
{
    // Stored on its side: the thumbnail's stored left (magenta) is the upright top.
    TempTree tree;
    const QString path = tree.file(
        "turned.jpg", PictureKinds::JpegWithThumbnail(greenNoise(QSize(640, 480)), twoColours(QSize(160, 120)), 6));
    const Picture picture = ThumbnailPicture(path, "CACHED");
    QCOMPARE(picture.naturalSize(), QSize(45, 60));
    const QImage& image = picture.image();
    QVERIFY2(near(image.pixel(22, 12), Magenta), qPrintable(QColor(image.pixel(22, 12)).name()));
    QVERIFY2(near(image.pixel(22, 47), Yellow), qPrintable(QColor(image.pixel(22, 47)).name()));
}

void TestEmbeddedThumbnails::largeViewAndViewerDecodeThePicture()
{
    TempTree tree;
    QImage flat(160, 120, QImage::Format_RGB32);
    flat.fill(Magenta);
    const QString path = tree.file("photo.jpg", PictureKinds::JpegWithThumbnail(greenNoise(QSize(640, 480)), flat));
    const Picture large = ThumbnailPicture(path, "LARGE", QSize(96, 72));
    QCOMPARE(large.naturalSize(), QSize(640, 480));
    QVERIFY(isGreen(large.image().pixel(48, 36)));
    const Picture viewed = SupplyViewerPicture(path);
    QCOMPARE(viewed.image().size(), QSize(640, 480));
    QVERIFY(isGreen(viewed.image().pixel(320, 240)));
}

PIXARO_TEST_MAIN(TestEmbeddedThumbnails)
#include "tst_embeddedthumbnails.moc"
