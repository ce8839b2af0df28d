/*
 * Tests LoadPictureFile, the loading path that gives a 16 x 16 stock placeholder when a file
 * cannot be shown, across formats, name suffixes, trailing bytes, truncation, oversized headers
 * and files that are not regular files. The helpers build file contents in memory: seeded random
 * noise, a noisy JPEG, copies with their last two bytes replaced, and BMPs with rewritten
 * dimensions. load_data supplies rows of name, bytes and expected size, where an empty QSize
 * stands for the placeholder. load writes each row into a fresh TempTree and also checks that peak
 * resident memory did not grow by 64 MB or more during the call. notARegularFile runs a writer
 * thread against a FIFO to detect whether the loader ever opened it for reading.
 */
#include "pictures/PictureLoading.h"
#include "platform/StockPictures.h"
#include "tests/support/MetafileBytes.h"
#include "tests/support/PictureBytes.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/TempTree.h"
#include "tests/support/TestMain.h"

#include <QBuffer>
#include <QFile>
#include <QRandomGenerator>
#include <QtEndian>

#include <atomic>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Both conditions must hold: the natural size is 16 x 16, and the image, once converted to RGB32,
// equals the stock placeholder bitmap.
bool isPlaceholder(const Picture& picture)
{
    return picture.naturalSize() == QSize(16, 16) &&
           picture.image().convertToFormat(QImage::Format_RGB32) == StockBitmap(StockBitmapNo::Placeholder);
}

// A fixed seed gives the same bytes on every run, so a failing row reproduces; each row below uses
// its own seed, 1 to 4.
QByteArray randomBytes(int count, quint32 seed)
{
    QRandomGenerator generator(seed);
    // count must be at least 2, because the first two bytes are overwritten below; every caller
    // passes 512.
    QByteArray bytes(count, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = char(generator.bounded(256));
    // No recognisable signature at the start.
    bytes[0] = 'Z';
    bytes[1] = 'q';
    return bytes;
}

// A JPEG whose scan data, not its headers, makes up most of the file, as in a photo.
QByteArray noisyJpeg(int width, int height)
{
    // Every pixel is an independent random colour with alpha forced opaque, so it compresses badly
    // and the scan data dwarfs the headers; cutting such a file at half its length therefore lands
    // in the scan data.
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator generator(7);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, generator.generate() | 0xFF000000);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

// Overwrites the last two bytes rather than appending them, so the length is unchanged; bytes must
// hold at least two. The parameter is taken by value, so the caller's array is untouched.
QByteArray withEnding(QByteArray bytes, const char (&ending)[3])
{
    bytes[bytes.size() - 2] = ending[0];
    bytes[bytes.size() - 1] = ending[1];
    return bytes;
}

// A valid 40-byte-header BMP that claims far more pixels than it holds.
QByteArray bmpClaiming(qint32 width, qint32 height)
{
    // Starting from a real 4 x 3 BMP leaves every other header field valid. Offsets 18 and 22 are
    // where this writes the claimed width and height as little-endian signed 32-bit values, while
    // the pixel data still covers only 4 x 3.
    QByteArray bytes = PictureBytes::Bmp(4, 3);
    qToLittleEndian<qint32>(width, bytes.data() + 18);
    qToLittleEndian<qint32>(height, bytes.data() + 22);
    return bytes;
}

// The most memory the process has held so far, in kilobytes.
long peakMemoryKB()
{
    // ru_maxrss is a high-water mark that never falls, so a difference taken across a call is zero
    // when the call stays under an earlier peak, and positive only by how far it rises past that
    // peak.
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Each array holds two bytes plus a terminator, to fit withEnding's parameter; gifEnd is written
// as a brace list because its first byte is zero.
const char jpegEnd[3] = "\xFF\xD9";
const char gifEnd[3] = {'\0', ';', '\0'};

} // namespace

class TestPictureLoading : public PixaroTest
{
    Q_OBJECT

private slots:
    void emptyPathGivesEmptyPicture();
    void blankPaddedNameLoadsTrimmedFile();
    void load_data();
    void load();
    void notARegularFile_data();
    void notARegularFile();
};

// A null path and an all-blank path both give an empty picture; the 0 x 0 size tells it apart from
// the placeholder, which is 16 x 16.
void TestPictureLoading::emptyPathGivesEmptyPicture()
{
    for (const QString& path : {QString(), QString("   ")}) {
        const Picture picture = LoadPictureFile(path);
        QVERIFY(picture.isEmpty());
        QCOMPARE(picture.naturalSize(), QSize(0, 0));
    }
}

// The name is trimmed on both sides before the file is opened, so the padded path still reaches
// the 4 x 3 bitmap.
void TestPictureLoading::blankPaddedNameLoadsTrimmedFile()
{
    TempTree tree;
    const QString bmp = tree.file("a.bmp", PictureBytes::Bmp(4, 3));
    QCOMPARE(LoadPictureFile("  " + bmp + "   ").naturalSize(), QSize(4, 3));

    // The trailer test looks at the trimmed name too.
    const QString jpeg = tree.file("b.jpg", PictureBytes::Jpeg(8, 6) + 'x');
    QVERIFY(isPlaceholder(LoadPictureFile(" " + jpeg + " ")));
}

void TestPictureLoading::load_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    // An empty size: the placeholder is expected.
    QTest::addColumn<QSize>("size");

    const QByteArray jpeg = PictureBytes::Jpeg(8, 6);
    const QByteArray gif = PictureBytes::Gif();
    const QByteArray photo = noisyJpeg(64, 48);
    // Because scan data makes up most of the noisy JPEG, this half ends inside the scan data, not
    // the headers.
    const QByteArray photoHalf = photo.left(photo.size() / 2);
    // A default QSize is invalid and so isEmpty(); load takes that as "expect the placeholder".
    const QSize placeholder;

    QTest::newRow("BMP") << "a.bmp" << PictureBytes::Bmp(4, 3) << QSize(4, 3);
    QTest::newRow("ICO") << "a.ico" << PictureBytes::Ico(32) << QSize(32, 32);
    QTest::newRow("CUR") << "a.CUR" << PictureBytes::Cur(24) << QSize(24, 24);
    QTest::newRow("JPEG") << "a.JPG" << jpeg << QSize(8, 6);
    QTest::newRow("GIF ending in 00 3B") << "a.GIF" << gif << QSize(1, 1);

    // By these rows, only names ending in jpeg, jpg or gif, in any case and with or without a dot,
    // are checked for a trailer. Either trailer passes for any of these names, but a single
    // trailing byte fails, and .jpe is not checked at all.
    QTest::newRow(".jpeg in mixed case") << "a.JpEg" << jpeg << QSize(8, 6);
    QTest::newRow(".jpeg in mixed case, padded") << "a.jPEG" << jpeg + '\0' << placeholder;
    QTest::newRow("JPEG without a dot, padded") << "xjpeg" << jpeg + '\0' << placeholder;
    QTest::newRow(".jpe is not trailer-tested") << "a.jpe" << jpeg + '\0' << QSize(8, 6);
    QTest::newRow("JPEG plus one byte") << "a.jpg" << jpeg + '\0' << placeholder;
    QTest::newRow("GIF plus one byte") << "a.gif" << gif + '\0' << placeholder;
    QTest::newRow(".gif ending in FF D9") << "a.gif" << jpeg << QSize(8, 6);
    QTest::newRow(".jpg ending in 00 3B") << "a.jpg" << gif << QSize(1, 1);

    // Files too short to end in a two-byte trailer give the placeholder whatever their suffix.
    QTest::newRow("empty .jpg") << "a.jpg" << QByteArray() << placeholder;
    QTest::newRow("1-byte .JPG") << "a.JPG" << QByteArray("\xD9", 1) << placeholder;
    QTest::newRow("empty .bmp") << "a.bmp" << QByteArray() << placeholder;
    QTest::newRow("1-byte .bmp") << "a.bmp" << QByteArray("B") << placeholder;
    // The trailer check passes here, but with its headers cut the decoder still fails.
    QTest::newRow("JPEG cut in its headers, ending in FF D9")
        << "a.jpg" << withEnding(jpeg.left(jpeg.size() / 2), jpegEnd) << placeholder;
    QTest::newRow("photo") << "a.jpg" << photo << QSize(64, 48);
    // The decoder shows what arrived of a photo cut in its scan data, as most viewers do.
    QTest::newRow("photo cut in its scan data, ending in FF D9")
        << "a.jpg" << withEnding(photoHalf, jpegEnd) << QSize(64, 48);
    QTest::newRow("photo cut in its scan data, named .jpe") << "a.jpe" << photoHalf << QSize(64, 48);
    QTest::newRow("truncated BMP") << "a.bmp" << PictureBytes::Bmp(40, 30).left(200) << placeholder;
    // The content decides the format, not the suffix.
    QTest::newRow("PNG named .bmp") << "a.bmp" << PictureBytes::Png(4, 3) << QSize(4, 3);
    QTest::newRow("random bytes named .bmp") << "a.bmp" << randomBytes(512, 1) << placeholder;
    QTest::newRow("random bytes named .jpg ending in FF D9")
        << "a.jpg" << withEnding(randomBytes(512, 2), jpegEnd) << placeholder;
    QTest::newRow("random bytes named .gif ending in 00 3B")
        << "a.gif" << withEnding(randomBytes(512, 3), gifEnd) << placeholder;
    QTest::newRow("random bytes named .wmf") << "a.wmf" << randomBytes(512, 4) << placeholder;
    // With these rows, load's memory check shows that a claimed size is not allocated up front:
    // 100000 x 100000 is 10^10 pixels, while the file holds 12.
    QTest::newRow("BMP claiming 100000 x 100000") << "a.bmp" << bmpClaiming(100000, 100000) << placeholder;
    QTest::newRow("BMP claiming a negative width") << "a.bmp" << bmpClaiming(-4, 3) << placeholder;
    // More pixels than the decoders may allocate (1024 MB).
    QTest::newRow("JPEG claiming 60000 x 60000") << "a.jpg" << PictureBytes::JpegClaiming(60000, 60000) << placeholder;
    // At one byte per pixel, 40000 x 40000 is 1.6 x 10^9 bytes, over the 1024 MB limit.
    QTest::newRow("run-length BMP claiming 40000 x 40000")
        << "a.bmp" << PictureBytes::RunLengthBmp(40000, 40000) << placeholder;

    const QByteArray wmf = MetafileBytes::SampleWmf().bytes();
    const QByteArray emf = MetafileBytes::SampleEmf().bytes();
    QByteArray hugeFrame = emf;
    // Offset 32 receives the value the last row's name describes; the rest of the sample EMF is
    // left intact.
    qToLittleEndian<quint32>(0x7FFFFFFF, hugeFrame.data() + 32);
    // Metafiles are recognised by content too, so each sample gives 400 x 300 under either suffix.
    QTest::newRow("WMF") << "a.wmf" << wmf << QSize(400, 300);
    QTest::newRow("EMF") << "a.EMF" << emf << QSize(400, 300);
    QTest::newRow("WMF named .EMF") << "a.EMF" << wmf << QSize(400, 300);
    QTest::newRow("EMF named .WMF") << "a.WMF" << emf << QSize(400, 300);
    QTest::newRow("WMF cut in half") << "a.wmf" << wmf.left(wmf.size() / 2) << placeholder;
    QTest::newRow("EMF cut in its header") << "a.emf" << emf.left(60) << placeholder;
    QTest::newRow("EMF framed 2^31 hundredths of a millimetre wide") << "a.emf" << hugeFrame << placeholder;
}

void TestPictureLoading::load()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);

    // A fresh TempTree for each row keeps an earlier row's files from being found.
    TempTree tree;
    const QString path = tree.file(name, bytes);
    // The peak is taken just before loading, so the difference covers LoadPictureFile alone.
    const long peakBefore = peakMemoryKB();
    const Picture picture = LoadPictureFile(path);
    // Every file here is small: a size that a header claims is never allocated on trust.
    QVERIFY(peakMemoryKB() - peakBefore < 64 * 1024);
    // On success both the natural size and the decoded image's size must match, so the picture is
    // decoded at full size rather than scaled.
    if (size.isEmpty()) {
        QVERIFY(isPlaceholder(picture));
    } else {
        QCOMPARE(picture.naturalSize(), size);
        QCOMPARE(picture.image().size(), size);
    }
}

// For the folder row fifo is false, so the watcher thread exits at once and only the placeholder
// is checked.
void TestPictureLoading::notARegularFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fifo");
    QTest::newRow("FIFO named .jpg") << "a.jpg" << true;
    QTest::newRow("FIFO named .bmp") << "a.bmp" << true;
    QTest::newRow("folder named .jpg") << "b.jpg" << false;
}

void TestPictureLoading::notARegularFile()
{
    QFETCH(QString, name);
    QFETCH(bool, fifo);

    TempTree tree;
    const QString path = tree.path(name);
    if (fifo)
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    else
        tree.folder(name);

    // A reader that opens the FIFO blocks until a writer comes, and a writer's non-blocking open
    // succeeds only while a reader has it open: the watcher both notices that fault and ends it.
    std::atomic<bool> done{false};
    // A writer's O_NONBLOCK open of a FIFO succeeds only while a reader has it open, so opened
    // becomes true only if the loader opened the FIFO. Closing the writer end at once lets such a
    // reader see end-of-file instead of hanging.
    std::atomic<bool> opened{false};
    std::thread watcher([&] {
        // Polls until the load returns; yield keeps the loop from starving the loading thread.
        while (fifo && !done) {
            const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                opened = true;
                ::close(fd);
            }
            std::this_thread::yield();
        }
    });
    const Picture picture = LoadPictureFile(path);
    // done must be set before join, or the watcher would loop forever.
    done = true;
    watcher.join();

    QVERIFY(!opened);
    QVERIFY(isPlaceholder(picture));
}

PIXARO_TEST_MAIN(TestPictureLoading)
#include "tst_pictureloading.moc"
