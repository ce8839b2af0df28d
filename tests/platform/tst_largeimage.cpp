// Large picture buffers: laid out as QImage lays out its own, every pixel writable, and kept alive
// by the copies that share them.
#include "platform/LargeImage.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/TestMain.h"

class TestLargeImage : public PixaroTest
{
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void copiesKeepThePixels();
};

void TestLargeImage::layout_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QImage::Format>("format");
    QTest::newRow("small") << QSize(10, 10) << QImage::Format_RGB32;
    QTest::newRow("27 megapixels") << QSize(6000, 4500) << QImage::Format_RGB32;
    QTest::newRow("rows of odd bytes") << QSize(9001, 1001) << QImage::Format_Indexed8;
    QTest::newRow("a pixel short of a whole word") << QSize(4003, 3001) << QImage::Format_RGB888;
}

void TestLargeImage::layout()
{
    QFETCH(QSize, size);
    QFETCH(QImage::Format, format);
    QImage image = NewLargeImage(size, format);
    const QImage own(size, format);
    QCOMPARE(image.size(), size);
    QCOMPARE(image.format(), format);
    QCOMPARE(image.bytesPerLine(), own.bytesPerLine());
    // Every byte of every row is the image's own.
    for (int y = 0; y < image.height(); ++y)
        memset(image.scanLine(y), 0x5A, image.bytesPerLine());
    QCOMPARE(image.constScanLine(size.height() - 1)[image.bytesPerLine() - 1], uchar(0x5A));
    QVERIFY(NewLargeImage(QSize(0, 10), format).isNull());
}

void TestLargeImage::copiesKeepThePixels()
{
    QImage copy;
    {
        QImage image = NewLargeImage(QSize(3000, 2000), QImage::Format_RGB32);
        image.fill(qRgb(10, 20, 30));
        copy = image;
    }
    QCOMPARE(copy.pixel(2999, 1999), qRgb(10, 20, 30));
    // Writing to a copy leaves the other as it was.
    QImage other = copy;
    other.setPixel(0, 0, qRgb(1, 2, 3));
    QCOMPARE(copy.pixel(0, 0), qRgb(10, 20, 30));
}

PIXARO_TEST_MAIN(TestLargeImage)
#include "tst_largeimage.moc"
