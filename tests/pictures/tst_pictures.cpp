/*
 * Tests the picture layer: stock bitmaps and icons, DecodePictureFile, SavePictureAsBmp, the
 * clipboard helpers and SingleInstanceLock. The decoding tests check that the format is chosen by
 * content, that any failure gives an empty 0 x 0 picture, that a BMP must hold every pixel byte
 * except the final row's padding, and that large pictures load. Tests that need files write them
 * into their own TempTree, which removes them afterwards.
 */
#include "pictures/Picture.h"
#include "platform/Clipboard.h"
#include "platform/SingleInstance.h"
#include "platform/StockPictures.h"
#include "tests/support/PictureBytes.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/TempTree.h"
#include "tests/support/TestMain.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

class TestPictures : public PixaroTest
{
    Q_OBJECT

private slots:
    void placeholderBitmapIsExact();
    void stockIcons_data();
    void stockIcons();
    void unknownStockNumbersAreEmpty();
    void decodeGoesByContent_data();
    void decodeGoesByContent();
    void decodeFailureGivesEmptyPicture();
    void bitmapMustHoldEveryPixel_data();
    void bitmapMustHoldEveryPixel();
    void runLengthBitmapSkipsToColourZero();
    void largePictureLoads();
    void saveAsBmpWhateverTheName();
    void clipboardRoundTrip();
    void singleInstanceLock();
};

// The expected pattern is a black cross of two-pixel bars, rows 4 and 5 for x up to 9 and columns
// 4 and 5 for y up to 9, white elsewhere; for example (9, 4) is black and (10, 4) is white.
void TestPictures::placeholderBitmapIsExact()
{
    const QImage image = StockBitmap(StockBitmapNo::Placeholder);
    QCOMPARE(image.size(), QSize(16, 16));
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const bool cross = ((y == 4 || y == 5) && x <= 9) || ((x == 4 || x == 5) && y <= 9);
            const QRgb expected = cross ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
            QVERIFY2(image.pixel(x, y) == expected, qPrintable(QString("pixel (%1, %2)").arg(x).arg(y)));
        }
    }
}

// Numbers 101 and 102 are 32 x 32 and 103 to 109 are 16 x 16; the loop's rows are named just by
// their number.
void TestPictures::stockIcons_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QSize>("size");
    QTest::newRow("101 program") << 101 << QSize(32, 32);
    QTest::newRow("102 failed thumbnail") << 102 << QSize(32, 32);
    for (int number = 103; number <= 109; ++number)
        QTest::addRow("%d", number) << number << QSize(16, 16);
}

void TestPictures::stockIcons()
{
    QFETCH(int, number);
    QFETCH(QSize, size);
    const QImage icon = StockIcon(number);
    QCOMPARE(icon.size(), size);
    // Something must be drawn: not a single flat colour.
    const QRgb first = icon.pixel(0, 0);
    // The search stops at the first pixel that differs from the corner one.
    bool drawn = false;
    for (int y = 0; y < icon.height() && !drawn; ++y)
        for (int x = 0; x < icon.width() && !drawn; ++x)
            drawn = icon.pixel(x, y) != first;
    QVERIFY(drawn);
}

// Bitmap and icon numbers are separate ranges: 103 is a valid icon but not a valid bitmap, and 110
// lies just past the icons.
void TestPictures::unknownStockNumbersAreEmpty()
{
    for (int number : {0, 100, 103, -1})
        QVERIFY2(StockBitmap(number).isNull(), qPrintable(QString::number(number)));
    for (int number : {0, 100, 110, -1})
        QVERIFY2(StockIcon(number).isNull(), qPrintable(QString::number(number)));
}

// Each name's suffix contradicts or lacks the real format, and colour is the expected colour at
// the picture's centre.
void TestPictures::decodeGoesByContent_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("BMP named .jpg") << "a.jpg" << PictureBytes::Bmp(5, 3, Qt::red) << QSize(5, 3) << QColor(Qt::red);
    QTest::newRow("JPEG named .gif") << "a.gif" << PictureBytes::Jpeg(8, 6, Qt::blue) << QSize(8, 6)
                                     << QColor(Qt::blue);
    QTest::newRow("BMP named .STNF") << "a.jpg.STNF" << PictureBytes::Bmp(7, 2, Qt::green) << QSize(7, 2)
                                     << QColor(Qt::green);
    QTest::newRow("PNG without a suffix")
        << "picture" << PictureBytes::Png(3, 9, Qt::white) << QSize(3, 9) << QColor(Qt::white);
    QTest::newRow("cursor") << "a.cur" << PictureBytes::Cur(24) << QSize(24, 24) << QColor(Qt::yellow);
}

void TestPictures::decodeGoesByContent()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    QFETCH(QColor, colour);

    TempTree tree;
    // Unlike LoadPictureFile, DecodePictureFile gives an empty picture on failure rather than the
    // placeholder.
    const Picture picture = DecodePictureFile(tree.file(name, bytes));
    QVERIFY(!picture.isEmpty());
    QCOMPARE(picture.naturalSize(), size);
    QCOMPARE(picture.image().size(), size);
    // JPEG is lossy: near enough is the right colour.
    const QColor centre = picture.image().pixelColor(size.width() / 2, size.height() / 2);
    // Each channel may be off by at most 8.
    QVERIFY2(qAbs(centre.red() - colour.red()) <= 8 && qAbs(centre.green() - colour.green()) <= 8 &&
                 qAbs(centre.blue() - colour.blue()) <= 8,
             qPrintable(centre.name()));
}

// Covers text in a .bmp, an empty file, a 400 x 300 JPEG cut to a tenth, a folder, a missing path
// and a null path; each must give an empty picture of size 0 x 0, and the path is printed on
// failure.
void TestPictures::decodeFailureGivesEmptyPicture()
{
    TempTree tree;
    const QByteArray jpeg = PictureBytes::Jpeg(400, 300, Qt::blue);
    for (const QString& path : {tree.file("text.bmp", "not a picture at all"), tree.file("empty.png", ""),
                                tree.file("cut.jpg", jpeg.left(jpeg.size() / 10)), tree.folder("folder.bmp"),
                                tree.path("missing.bmp"), QString()}) {
        const Picture picture = DecodePictureFile(path);
        QVERIFY2(picture.isEmpty(), qPrintable(path));
        QCOMPARE(picture.naturalSize(), QSize(0, 0));
    }
}

void TestPictures::bitmapMustHoldEveryPixel_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("decodes");

    // 5 x 3 at 24 bits: rows of 15 pixel bytes plus 1 byte of padding.
    const QByteArray bottomUp = PictureBytes::Bmp(5, 3);
    // Writing -3 as the height, at the same offset bmpClaiming uses, makes the rows top-down
    // without changing any pixel byte.
    QByteArray topDown = bottomUp;
    qToLittleEndian<qint32>(-3, topDown.data() + 22);

    // Pixel data is 3 rows of 16 bytes, 48 in all. Chopping 1 byte drops only the final padding
    // byte and still decodes; chopping 2 removes a pixel byte and fails; 24 bytes is half the
    // pixels; and the first 54 bytes are what the row calls headers only.
    QTest::newRow("complete") << bottomUp << true;
    QTest::newRow("last row without its padding") << bottomUp.chopped(1) << true;
    QTest::newRow("one pixel byte short") << bottomUp.chopped(2) << false;
    QTest::newRow("half the pixels") << bottomUp.chopped(24) << false;
    QTest::newRow("headers only") << bottomUp.left(54) << false;
    QTest::newRow("top-down, complete") << topDown << true;
    QTest::newRow("top-down, one pixel byte short") << topDown.chopped(2) << false;
}

void TestPictures::bitmapMustHoldEveryPixel()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, decodes);
    TempTree tree;
    const Picture picture = DecodePictureFile(tree.file("a.bmp", bytes));
    // The picture must be non-empty exactly when the row expects it to decode; the size is checked
    // only then.
    QCOMPARE(!picture.isEmpty(), decodes);
    if (decodes)
        QCOMPARE(picture.naturalSize(), QSize(5, 3));
}

// Every pixel must hold colour index 0; pixelIndex needs an indexed image, so this also requires
// an indexed result.
void TestPictures::runLengthBitmapSkipsToColourZero()
{
    TempTree tree;
    const Picture picture = DecodePictureFile(tree.file("a.bmp", PictureBytes::RunLengthBmp(30, 20)));
    QCOMPARE(picture.naturalSize(), QSize(30, 20));
    const QImage& image = picture.image();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QVERIFY2(image.pixelIndex(x, y) == 0, qPrintable(QString("pixel (%1, %2)").arg(x).arg(y)));
}

void TestPictures::largePictureLoads()
{
    // 256 MB of pixels: over Qt's default decoder limit, so this needs the program's own.
    TempTree tree;
    // 16000 x 16000 at one byte per pixel is 256 x 10^6 bytes.
    const Picture picture = DecodePictureFile(tree.file("a.bmp", PictureBytes::RunLengthBmp(16000, 16000)));
    QCOMPARE(picture.naturalSize(), QSize(16000, 16000));
}

// A name with an unknown suffix is still written as BMP, shown by the leading "BM". Only RGB is
// compared after reading back, since alpha is masked off. A null image fails and leaves no file,
// and a missing folder fails.
void TestPictures::saveAsBmpWhateverTheName()
{
    TempTree tree;
    QImage image(6, 4, QImage::Format_ARGB32);
    image.fill(QColor(200, 100, 50));
    const QString path = tree.path("x.STNF");

    QVERIFY(SavePictureAsBmp(image, path));
    QCOMPARE(tree.read("x.STNF").left(2), QByteArray("BM"));
    const Picture back = DecodePictureFile(path);
    QCOMPARE(back.naturalSize(), QSize(6, 4));
    QCOMPARE(back.image().pixel(3, 2) & 0xFFFFFF, qRgb(200, 100, 50) & 0xFFFFFF);

    QVERIFY(!SavePictureAsBmp(QImage(), tree.path("null.bmp")));
    QVERIFY(!QFileInfo::exists(tree.path("null.bmp")));
    QVERIFY(!SavePictureAsBmp(image, tree.path("no/such/folder/x.bmp")));
}

void TestPictures::clipboardRoundTrip()
{
    QImage image(5, 4, QImage::Format_RGB32);
    image.fill(QColor(10, 20, 30));
    image.setPixel(4, 3, qRgb(250, 0, 0));

    // After a put, formats 2 and 8 are offered and format 1 is not; the picture reads back with
    // matching size and pixels, compared without alpha.
    PutClipboardPicture(image);
    QVERIFY(ClipboardHasFormat(2));
    QVERIFY(ClipboardHasFormat(8));
    QVERIFY(!ClipboardHasFormat(1));
    const QImage back = ClipboardPicture();
    QCOMPARE(back.size(), QSize(5, 4));
    QCOMPARE(back.pixel(0, 0) & 0xFFFFFF, qRgb(10, 20, 30) & 0xFFFFFF);
    QCOMPARE(back.pixel(4, 3) & 0xFFFFFF, qRgb(250, 0, 0) & 0xFFFFFF);

    // Clearing removes both formats, and reading then gives a null image.
    ClearClipboard();
    QVERIFY(!ClipboardHasFormat(2));
    QVERIFY(!ClipboardHasFormat(8));
    QVERIFY(ClipboardPicture().isNull());
}

// The lock belongs to a folder: while running holds it, a second lock on the same folder fails
// with heldElsewhere and no problem text, and a lock on another folder succeeds.
void TestPictures::singleInstanceLock()
{
    TempTree first;
    TempTree other;
    {
        SingleInstanceLock running(first.root());
        QVERIFY(running.acquired());
        const SingleInstanceLock second(first.root());
        QVERIFY(!second.acquired());
        QVERIFY(second.heldElsewhere());
        QVERIFY(second.problem().isEmpty());
        // Another data folder is another user's or test's program.
        QVERIFY(SingleInstanceLock(other.root()).acquired());
    }
    // running was destroyed at the end of the block, so the folder's lock is free again.
    QVERIFY(SingleInstanceLock(first.root()).acquired());

    // A file where the folder should be is no other program's lock, and says what is wrong.
    const SingleInstanceLock blocked(first.file("plain") + "/Varnholt/Pixaro");
    // A plain file in the path makes the lock fail without counting as held elsewhere, and problem
    // carries the system's error text.
    QVERIFY(!blocked.acquired());
    QVERIFY(!blocked.heldElsewhere());
    QCOMPARE(blocked.problem(), QString("Not a directory"));
}

PIXARO_TEST_MAIN(TestPictures)
#include "tst_pictures.moc"
