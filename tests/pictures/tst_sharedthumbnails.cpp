// The large view reads and writes the desktop's shared thumbnails; the viewer never does, and a
// broken, stale or foreign one is never shown.
#include "pictures/NeighbourPictures.h"
#include "pictures/PictureLoading.h"
#include "pictures/SharedThumbnails.h"
#include "pictures/Thumbnails.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/TempTree.h"
#include "tests/support/TestMain.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QUrl>
#include <QtTest>

namespace {

// A large-view cell at 1024 x 768, as MenuClass bounds it.
const QSize Cell(192, 144);
// The shared thumbnail is magenta, a colour the green picture lacks.
const QRgb Magenta = qRgb(255, 0, 255);

// Red and blue are zero and green is seeded noise from 64 to 255, so any pixel passes isGreen even
// after JPEG loss at quality 90.
QByteArray greenPhoto(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator noise(5);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(0, 64 + int(noise.bounded(192)), 0));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return bytes;
}

bool isGreen(QRgb colour)
{
    // The thresholds allow for JPEG loss and scaling, yet the two tests never both accept one
    // colour.
    return qRed(colour) < 60 && qBlue(colour) < 60 && qGreen(colour) > 40;
}

bool isMagenta(QRgb colour)
{
    return qRed(colour) > 215 && qGreen(colour) < 40 && qBlue(colour) > 215;
}

QRgb centreOf(const Picture& picture)
{
    return picture.image().pixel(picture.image().width() / 2, picture.image().height() / 2);
}

qint64 modifiedOf(const QString& path)
{
    // Whole seconds, matching the number written as Thumb::MTime.
    return QFileInfo(path).lastModified().toSecsSinceEpoch();
}

// A magenta thumbnail with the given keys; an empty value leaves its key out.
QByteArray thumbnailPng(QSize size, const QByteArray& uri, const QString& modified, QSize natural)
{
    // The text keys are stored with the PNG; an invalid natural size leaves out both dimension
    // keys.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Magenta);
    if (!uri.isEmpty())
        image.setText("Thumb::URI", QString::fromUtf8(uri));
    if (!modified.isEmpty())
        image.setText("Thumb::MTime", modified);
    if (natural.isValid()) {
        image.setText("Thumb::Image::Width", QString::number(natural.width()));
        image.setText("Thumb::Image::Height", QString::number(natural.height()));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Made as a desktop makes them: the thumbnails' folders for their owner alone.
void place(const QString& path, const QByteArray& bytes)
{
    // Both the thumbnail folder and its parent are set to owner-only. A QVERIFY failure here
    // returns from this helper only, so the calling test goes on and may report further failures.
    const QString folder = QFileInfo(path).path();
    QDir().mkpath(folder);
    for (const QString& own : {folder, QFileInfo(folder).path()})
        QFile::setPermissions(own, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
}

QString sharedPath(const QString& picture, int side = 256)
{
    // The default side of 256 selects the large folder, as keysAndName checks.
    return SharedThumbnailFolder(side) + '/' + SharedThumbnailName(picture);
}

} // namespace

class TestSharedThumbnails : public PixaroTest
{
    Q_OBJECT

protected:
    void prepare() override
    {
        // Nothing is removed unless the cache lies under the home folder and XDG_CACHE_HOME is
        // set. Both a folder and a plain file are removed, because the blocked row places a file
        // at that path.
        const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
        QVERIFY2(cache.startsWith(QDir::homePath() + '/') && qEnvironmentVariableIsSet("XDG_CACHE_HOME"),
                 "the test must run with its own cache folder");
        QDir(cache + "/thumbnails").removeRecursively();
        QFile::remove(cache + "/thumbnails");
    }

private slots:
    void keysAndName();
    void validThumbnailIsShownAsTheDecodeWouldBe_data();
    void validThumbnailIsShownAsTheDecodeWouldBe();
    void unusableThumbnailIsReplaced_data();
    void unusableThumbnailIsReplaced();
    void nothingWritten_data();
    void nothingWritten();
    void viewerNeverReadsThem();
};

void TestSharedThumbnails::keysAndName()
{
    const QString path = "/tmp/a folder/ü.jpg";
    // The URI percent-encodes the space and the UTF-8 bytes of the letter, the name is the MD5 hex
    // digest of that URI plus .png, and 256 and 512 select large and x-large.
    QCOMPARE(SharedThumbnailUri(path), QByteArray("file:///tmp/a%20folder/%C3%BC.jpg"));
    QCOMPARE(SharedThumbnailName(path),
             QString::fromLatin1(
                 QCryptographicHash::hash("file:///tmp/a%20folder/%C3%BC.jpg", QCryptographicHash::Md5).toHex()) +
                 ".png");
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    QCOMPARE(SharedThumbnailFolder(256), cache + "/thumbnails/large");
    QCOMPARE(SharedThumbnailFolder(512), cache + "/thumbnails/x-large");
}

void TestSharedThumbnails::validThumbnailIsShownAsTheDecodeWouldBe_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<QSize>("thumbnail");
    QTest::addColumn<QSize>("natural");
    // Writers round the thumbnail's height either way.
    QTest::newRow("large, upright size given") << 256 << QSize(256, 171) << QSize(600, 400);
    // Some writers give the size the pixels are stored at.
    QTest::newRow("large, stored size given") << 256 << QSize(256, 170) << QSize(400, 600);
    QTest::newRow("large, no size given") << 256 << QSize(256, 170) << QSize();
    QTest::newRow("only an extra-large one") << 512 << QSize(512, 341) << QSize(600, 400);
}

void TestSharedThumbnails::validThumbnailIsShownAsTheDecodeWouldBe()
{
    QFETCH(int, side);
    QFETCH(QSize, thumbnail);
    QFETCH(QSize, natural);
    TempTree tree;
    const QString path = tree.file("photo.jpg", greenPhoto(QSize(600, 400)));
    // Decoding at Cell gives the reference size that the shared thumbnail must be shown at.
    const Picture decoded = LoadPictureFile(path, Cell);
    place(sharedPath(path, side),
          thumbnailPng(thumbnail, SharedThumbnailUri(path), QString::number(modifiedOf(path)), natural));
    const Picture shared = ThumbnailPicture(path, "LARGE", Cell);
    QVERIFY2(isMagenta(centreOf(shared)), qPrintable(QColor(centreOf(shared)).name()));
    // The cell lays it out by the natural size and shows it at the size a decode gives.
    QCOMPARE(shared.naturalSize(), natural.isValid() ? QSize(600, 400) : thumbnail);
    // Without size keys the thumbnail itself is fitted to the cell: 256 x 170 scaled by 192/256
    // gives 192 x 127.5, which QSize::scaled truncates to 192 x 127.
    QCOMPARE(shared.image().size(),
             natural.isValid() ? decoded.image().size() : thumbnail.scaled(Cell, Qt::KeepAspectRatio));
}

void TestSharedThumbnails::unusableThumbnailIsReplaced_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("none there yet") << "none";
    QTest::newRow("older than its picture") << "older";
    QTest::newRow("no modification time") << "untimed";
    QTest::newRow("another picture's URI") << "foreign";
    QTest::newRow("cut-off PNG") << "cut";
    QTest::newRow("no PNG") << "bitmap";
}

// Each kind makes the thumbnail unusable, or leaves none, so the picture must be decoded (green)
// with natural size 600 x 400, and a new thumbnail must be written in place.
void TestSharedThumbnails::unusableThumbnailIsReplaced()
{
    QFETCH(QString, kind);
    TempTree tree;
    const QString path = tree.file("photo.jpg", greenPhoto(QSize(600, 400)));
    const QByteArray uri = SharedThumbnailUri(path);
    const QString modified = QString::number(modifiedOf(path));
    QByteArray bytes;
    // older stamps a time 60 seconds before the picture's, cut drops the PNG's last 200 bytes, and
    // bitmap stores BMP bytes at the PNG's path.
    if (kind == "older")
        bytes = thumbnailPng(QSize(256, 170), uri, QString::number(modifiedOf(path) - 60), QSize(600, 400));
    else if (kind == "untimed")
        bytes = thumbnailPng(QSize(256, 170), uri, QString(), QSize(600, 400));
    else if (kind == "foreign")
        bytes = thumbnailPng(QSize(256, 170), SharedThumbnailUri(tree.path("other.jpg")), modified, QSize(600, 400));
    else if (kind == "cut")
        bytes = thumbnailPng(QSize(256, 170), uri, modified, QSize(600, 400)).chopped(200);
    else if (kind == "bitmap") {
        QImage image(256, 171, QImage::Format_RGB32);
        image.fill(Magenta);
        image.setText("Thumb::URI", QString::fromUtf8(uri));
        image.setText("Thumb::MTime", modified);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "BMP");
    }
    const QString shared = sharedPath(path);
    if (kind != "none")
        place(shared, bytes);

    const Picture picture = ThumbnailPicture(path, "LARGE", Cell);
    QVERIFY2(isGreen(centreOf(picture)), qPrintable(QColor(centreOf(picture)).name()));
    QCOMPARE(picture.naturalSize(), QSize(600, 400));

    // Replaced by one with every key, readable by the owner alone, and nothing else left beside it.
    QImageReader reader(shared, "png");
    const QImage written = reader.read();
    // The new thumbnail is 256 wide and its 170.67 height becomes 170.
    QCOMPARE(written.size(), QSize(256, 170));
    QVERIFY(isGreen(written.pixel(128, 85)));
    QCOMPARE(written.text("Thumb::URI").toUtf8(), uri);
    QCOMPARE(written.text("Thumb::MTime"), modified);
    QCOMPARE(written.text("Thumb::Size"), QString::number(QFileInfo(path).size()));
    QCOMPARE(written.text("Thumb::Image::Width"), QString("600"));
    QCOMPARE(written.text("Thumb::Image::Height"), QString("400"));
    QCOMPARE(written.text("Thumb::Mime"), QString("image/jpeg"));
    for (const QString& own : {shared, SharedThumbnailFolder(256), QFileInfo(SharedThumbnailFolder(256)).path()})
        QCOMPARE(QFileInfo(own).permissions() & 0x0077, QFile::Permissions());
    // Hidden entries are listed too, so a leftover temporary file would fail this.
    QCOMPARE(QDir(SharedThumbnailFolder(256)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{SharedThumbnailName(path)});
}

void TestSharedThumbnails::nothingWritten_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("picture no larger than the thumbnail") << "small";
    QTest::newRow("picture in the thumbnails' folder") << "inside";
    QTest::newRow("cell larger than the extra-large size") << "huge cell";
    QTest::newRow("thumbnails folder cannot be made") << "blocked";
}

void TestSharedThumbnails::nothingWritten()
{
    QFETCH(QString, kind);
    TempTree tree;
    const QString thumbnails = QFileInfo(SharedThumbnailFolder(256)).path();
    // small uses a 250 x 200 picture, which is no larger than the 256 thumbnail; every other kind
    // uses 600 x 400.
    QString path = tree.file("photo.jpg", greenPhoto(kind == "small" ? QSize(250, 200) : QSize(600, 400)));
    QSize cell = Cell;
    if (kind == "inside") {
        // The picture sits inside thumbnails/large under a thumbnail-style name, so writing a
        // thumbnail for it would add a file beside it.
        path = thumbnails + "/large/" + SharedThumbnailName(tree.path("elsewhere.jpg"));
        place(path, tree.read("photo.jpg"));
    } else if (kind == "huge cell") {
        cell = QSize(600, 400);
    } else if (kind == "blocked") {
        // A plain file takes the place of the thumbnails folder, so neither size folder can be
        // made.
        place(thumbnails, "a file where the folder would be");
    }
    // If the large folder does not exist, both listings are empty and still compare equal.
    const QStringList before = QDir(thumbnails + "/large").entryList(QDir::Files | QDir::Hidden);
    const Picture picture = ThumbnailPicture(path, "LARGE", cell);
    QVERIFY(isGreen(centreOf(picture)));
    QCOMPARE(QDir(thumbnails + "/large").entryList(QDir::Files | QDir::Hidden), before);
    // No kind may create the x-large folder, not even the huge cell, which is larger than 512.
    QVERIFY(!QFileInfo::exists(thumbnails + "/x-large"));
}

void TestSharedThumbnails::viewerNeverReadsThem()
{
    TempTree tree;
    const QString path = tree.file("photo.jpg", greenPhoto(QSize(600, 400)));
    // Valid large and x-large thumbnails are both present, so a green 600 x 400 result shows the
    // viewer decoded the picture instead of reading either.
    place(sharedPath(path),
          thumbnailPng(QSize(256, 170), SharedThumbnailUri(path), QString::number(modifiedOf(path)), QSize(600, 400)));
    place(sharedPath(path, 512),
          thumbnailPng(QSize(512, 341), SharedThumbnailUri(path), QString::number(modifiedOf(path)), QSize(600, 400)));
    const Picture viewed = SupplyViewerPicture(path);
    QCOMPARE(viewed.image().size(), QSize(600, 400));
    QVERIFY(isGreen(centreOf(viewed)));
}

PIXARO_TEST_MAIN(TestSharedThumbnails)
#include "tst_sharedthumbnails.moc"
