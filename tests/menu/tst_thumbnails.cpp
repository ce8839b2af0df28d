// The pictures that stand for files, and the "STNF" cache rules on disk.
#include "framework/KeyCodes.h"
#include "framework/MDITForm.h"
#include "framework/TForm.h"
#include "framework/WheelHook.h"
#include "framework/controls/ImageControl.h"
#include "framework/controls/Label.h"
#include "menu/LoadThumbnail.h"
#include "pictures/PagePrefetch.h"
#include "pictures/SharedThumbnails.h"
#include "pictures/Thumbnails.h"
#include "platform/StockPictures.h"
#include "services/Numbers.h"
#include "services/ScreenMetrics.h"
#include "tests/menu/MenuFixture.h"
#include "tests/support/MetafileBytes.h"
#include "tests/support/PictureBytes.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/TempTree.h"
#include "tests/support/TestFrame.h"
#include "tests/support/TestMain.h"

#include <QFile>
#include <QtTest>

#include <memory>

namespace {

// A bitmap padded with trailing bytes to an exact file length.
QByteArray bitmapOfLength(qint64 length)
{
    // The zero bytes only lengthen the file to the exact byte count that the cache threshold tests
    // need.
    QByteArray bytes = PictureBytes::Bmp(100, 60, Qt::darkGreen);
    bytes.append(QByteArray(length - bytes.size(), '\0'));
    return bytes;
}

// The sample drawing, made longer than a picture shown without caching by states saved and
// restored at once.
QByteArray longWmf()
{
    MetafileBytes::Wmf wmf = MetafileBytes::SampleWmf();
    // Each RestoreDC(-1) undoes the SaveDC just before it, so the records add length without
    // changing the picture.
    for (int i = 0; i < 2000; ++i)
        wmf.saveDC().restoreDC(-1);
    return wmf.bytes();
}

QByteArray longEmf()
{
    // The same padding for the enhanced format, with 1500 save and restore pairs.
    MetafileBytes::Emf emf = MetafileBytes::SampleEmf();
    for (int i = 0; i < 1500; ++i)
        emf.saveDC().restoreDC(-1);
    return emf.bytes();
}

// Two columns of large thumbnails, names without their folder.
ListOptions largeGrid()
{
    // Two columns of large thumbnails. The font size is divided by glScaleX, as in the thumbnail
    // checks below.
    ListOptions options;
    options.fields = 2;
    options.width = 516;
    options.height = 384;
    options.fontSize = static_cast<qint16>(RoundToInt(130 / glScaleX));
    options.thumbnails = "LARGE";
    options.hideFolders = 1;
    return options;
}

} // namespace

// The tests that need a window each make their own frame and unload their list before it is
// deleted. The rest load thumbnails into a bare ImageControl.
class TestThumbnails : public PixaroTest
{
    Q_OBJECT

protected:
    void prepare() override { InitScreenMetrics(); }

private slots:
    void stockPicturesAndTheLargeView();
    void cacheThreshold_data();
    void cacheThreshold();
    void cacheFileIsReused();
    void brokenPictureIsNeverCached_data();
    void brokenPictureIsNeverCached();
    void unwritableFolderStillGetsThumbnails();
    void thumbnailGridOverRealPictures();
    void sharedThumbnailFillsTheCellAsTheDecodeDid();
    void metafilesInBothViews_data();
    void metafilesInBothViews();
};

void TestThumbnails::stockPicturesAndTheLargeView()
{
    TempTree tree;
    ImageControl image;
    // tree.file with no bytes makes an empty file, so the stock pictures here come from the file
    // name alone, in either view.
    LoadThumbnail(image, tree.file("clip.AVI"), "LARGE");
    QCOMPARE(image.picture().image(), StockMoviePicture());
    LoadThumbnail(image, tree.file("song.mp3"), "CACHED");
    QCOMPARE(image.picture().image(), StockBitmap(StockBitmapNo::Sound));
    LoadThumbnail(image, tree.file("list.m3u"), "LARGE");
    QCOMPARE(image.picture().image(), StockBitmap(StockBitmapNo::Sound));
    // Shrunk while decoding, the picture keeps its natural size for the fitting.
    const QString photo = tree.file("photo.jpg", PictureBytes::Jpeg(640, 480));
    // With a 64 by 64 bound the stored image is at most 64 wide, while naturalSize still reports
    // the photo's 640 by 480.
    LoadThumbnail(image, photo, "LARGE", QSize(64, 64));
    QCOMPARE(image.picture().naturalSize(), QSize(640, 480));
    QVERIFY(image.picture().image().width() <= 64);
    LoadThumbnail(image, photo, "LARGE");
    QCOMPARE(image.picture().image().size(), QSize(640, 480));
    // Another view leaves the image as it was.
    LoadThumbnail(image, tree.file("other.jpg", PictureBytes::Jpeg()), "NONE");
    QCOMPARE(image.picture().naturalSize(), QSize(640, 480));
}

void TestThumbnails::cacheThreshold_data()
{
    QTest::addColumn<qint64>("length");
    QTest::addColumn<bool>("cached");
    // The boundary is strictly more than 25000 bytes: a file of exactly 25000 bytes is shown from
    // itself, and no STNF folder is made.
    QTest::newRow("25000 bytes") << qint64(25000) << false;
    QTest::newRow("25001 bytes") << qint64(25001) << true;
}

void TestThumbnails::cacheThreshold()
{
    QFETCH(qint64, length);
    QFETCH(bool, cached);
    TempTree tree;
    const QString path = tree.file("pics/a.bmp", bitmapOfLength(length));
    QCOMPARE(QFileInfo(path).size(), length);
    ImageControl image;
    LoadCachedThumbnail(path, image);
    // The cache file goes in an STNF folder beside the picture, named after the picture with .STNF
    // added.
    QCOMPARE(QFileInfo::exists(tree.path("pics/STNF/a.bmp.STNF")), cached);
    QCOMPARE(QFileInfo::exists(tree.path("pics/STNF")), cached);
    if (cached) {
        // The cache is a bitmap, as its BM header shows, and its size is CachedThumbnailWidth by
        // 48, not the source's 100 by 60.
        QCOMPARE(tree.read("pics/STNF/a.bmp.STNF").left(2), QByteArray("BM"));
        QCOMPARE(image.picture().naturalSize(), QSize(CachedThumbnailWidth, 48));
    } else {
        QCOMPARE(image.picture().naturalSize(), QSize(100, 60));
    }
    // The cache path is computed the same way whether or not the file was cached.
    QCOMPARE(CachedThumbnailPath(path), tree.path("pics/STNF/a.bmp.STNF"));
}

void TestThumbnails::cacheFileIsReused()
{
    TempTree tree;
    const QString path = tree.file("b.bmp", bitmapOfLength(40000));
    ImageControl image;
    LoadCachedThumbnail(path, image);
    QVERIFY(QFileInfo::exists(tree.path("STNF/b.bmp.STNF")));
    // An existing cache file is always used, never rewritten.
    tree.file("STNF/b.bmp.STNF", PictureBytes::Bmp(7, 5));
    LoadCachedThumbnail(path, image);
    QCOMPARE(image.picture().naturalSize(), QSize(7, 5));
    QCOMPARE(tree.read("STNF/b.bmp.STNF"), PictureBytes::Bmp(7, 5));
    // No temporary file is left beside it.
    QCOMPARE(QDir(tree.path("STNF")).entryList(QDir::Files), QStringList{"b.bmp.STNF"});
}

void TestThumbnails::brokenPictureIsNeverCached_data()
{
    QTest::addColumn<QString>("name");
    // Empty: the file is gone since it was listed.
    QTest::addColumn<QByteArray>("bytes");
    // 30000 bytes of a fixed pattern, more than the cache threshold, so only a failed decode can
    // keep them out of the cache.
    QByteArray noise(30000, '\0');
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<char>((i * 7919) % 251);
    QTest::newRow("random bytes") << "broken.bmp" << noise;
    QTest::newRow("file gone since it was listed") << "broken.bmp" << QByteArray();
    // It would decode, but a JPEG must end in its end marker.
    QTest::newRow("JPEG padded past its end marker") << "padded.jpg" << PictureBytes::Jpeg() + noise;
}

void TestThumbnails::brokenPictureIsNeverCached()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    TempTree tree;
    // For the empty row the path names a file that was never written.
    const QString path = bytes.isEmpty() ? tree.path(name) : tree.file(name, bytes);
    ImageControl image;
    LoadCachedThumbnail(path, image);
    // Every broken case shows the Failed stock icon and writes no cache file.
    QCOMPARE(image.picture().image(), StockIcon(StockIconNo::Failed));
    QVERIFY(!QFileInfo::exists(tree.path("STNF/" + name + ".STNF")));
}

void TestThumbnails::unwritableFolderStillGetsThumbnails()
{
    // A file named STNF stands where the cache folder would go: nothing can be written there,
    // whoever runs the test.
    TempTree tree;
    const QString path = tree.file("ro/c.bmp", bitmapOfLength(30000));
    // The file named STNF must survive the load, and the picture is still shown at the cached
    // size, made without writing a cache file.
    tree.file("ro/STNF", "not a folder");
    ImageControl image;
    LoadCachedThumbnail(path, image);
    QVERIFY(QFileInfo(tree.path("ro/STNF")).isFile());
    QVERIFY(image.picture().image() != StockIcon(StockIconNo::Failed));
    QCOMPARE(image.picture().naturalSize(), QSize(CachedThumbnailWidth, 48));
}

void TestThumbnails::thumbnailGridOverRealPictures()
{
    const std::unique_ptr<MDITForm> frame(ShowTestFrame());
    TempTree tree;
    QStringList items;
    for (int i = 0; i < 3; ++i)
        items.append(tree.file(QStringLiteral("p%1.jpg").arg(i), PictureBytes::Jpeg(400 + 100 * i, 300)));
    items.append(tree.file("song.mp3"));
    MenuClass menu;
    ListOptions options = largeGrid();
    options.iconType = "CHECKBOX";
    options.promptOnCell = 1;
    ShowTestList(menu, items, options);
    // Waits until no page work is left, so that every cell's picture is final.
    QTRY_VERIFY(!PagePrefetch::instance().isBusy());
    TForm* form = menu.GetMenuForm();
    for (int k = 1; k <= 4; ++k) {
        auto* image = form->elementAs<ImageControl>(ArrayId::Image1, k);
        auto* name = form->elementAs<Label>(ArrayId::Label1, k);
        QVERIFY(image && image->isVisible());
        // Each image carries the full path of its record in its Tag property, while the caption
        // shows the name alone.
        QCOMPARE(image->property("Tag").toString().trimmed(), items.at(k - 1));
        // Fitted into the cell above its name line.
        QVERIFY(image->x() >= name->x() - 1 && image->x() + image->width() <= name->x() + name->width() + 1);
        QVERIFY(image->y() + image->height() <= name->y() + 1);
        // The image may start at most three font-size lines above its caption, with the font size
        // scaled as in the grid's options.
        QVERIFY(image->y() >= name->y() - RoundToInt(130 / glScaleX * 3 * glScaleY));
    }
    QCOMPARE(form->elementAs<Label>(ArrayId::Label1, 2)->text().trimmed(), QString("p1.jpg"));
    QCOMPARE(menu.GetMenuLastPrompt(), items.at(0));
    // Moving the prompt does not reload a picture.
    auto* first = form->elementAs<ImageControl>(ArrayId::Image1, 1);
    // The QImage cache key stays the same only if the image data was not replaced.
    const qint64 key = first->picture().image().cacheKey();
    menu.GetMenu_KeyDown(0, MappedKey::Right, 0);
    // Right moves to the second field, numbered 1 from 0.
    QCOMPARE(menu.GetMenuLastFldNo(), qint16(1));
    menu.RefreshCurrentMenuPage();
    QCOMPARE(first->picture().image().cacheKey(), key);
    menu.UnLoadMenuClass();
}

void TestThumbnails::sharedThumbnailFillsTheCellAsTheDecodeDid()
{
    const std::unique_ptr<MDITForm> frame(ShowTestFrame());
    TempTree tree;
    const QString photo = tree.file("photo.jpg", PictureBytes::Jpeg(600, 400, Qt::darkGreen));
    // The picture's place in its cell and the colour at its middle.
    const auto showCell = [&photo] {
        MenuClass menu;
        const ListOptions options = largeGrid();
        // Made afresh each time, not taken from the thumbnails kept in memory.
        PagePrefetch::instance().dropAll();
        ShowTestList(menu, {photo}, options);
        // The result of qWaitFor is ignored; the geometry is read after the wait either way.
        QTest::qWaitFor([] { return !PagePrefetch::instance().isBusy(); });
        const auto* image = menu.GetMenuForm()->elementAs<ImageControl>(ArrayId::Image1, 1);
        const QImage shown = image->picture().image();
        const QPair<QRect, QColor> cell{image->geometry(), shown.pixelColor(shown.width() / 2, shown.height() / 2)};
        menu.UnLoadMenuClass();
        return cell;
    };
    // The first run decodes the photo and writes a shared thumbnail at one of the two sizes.
    const auto [decodedPlace, decodedColour] = showCell();
    QString written;
    for (const int side : {256, 512}) {
        if (QFileInfo::exists(SharedThumbnailFolder(side) + '/' + SharedThumbnailName(photo)))
            written = SharedThumbnailFolder(side) + '/' + SharedThumbnailName(photo);
    }
    QVERIFY(!written.isEmpty());
    // The same thumbnail in magenta, a colour the picture lacks.
    const QImage thumbnail(written);
    QImage magenta(thumbnail.size(), QImage::Format_RGB32);
    magenta.fill(Qt::magenta);
    // The text keys of the written file are copied, so the repainted file differs from it only in
    // its pixels.
    for (const QString& key : thumbnail.textKeys())
        magenta.setText(key, thumbnail.text(key));
    QVERIFY(magenta.save(written, "PNG"));
    const auto [sharedPlace, sharedColour] = showCell();
    // The same place in the cell proves that the shared file is fitted like a decode. The magenta
    // centre proves that the file on disk was used.
    QCOMPARE(sharedPlace, decodedPlace);
    QVERIFY2(decodedColour.green() > 60 && decodedColour.red() < 40, qPrintable(decodedColour.name()));
    QVERIFY2(sharedColour.red() > 215 && sharedColour.green() < 40, qPrintable(sharedColour.name()));
}

void TestThumbnails::metafilesInBothViews_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("WMF") << longWmf();
    QTest::newRow("EMF") << longEmf();
}

void TestThumbnails::metafilesInBothViews()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(bytes.size() > UncachedPictureLength);
    TempTree tree;
    // Both rows are saved under the same .wmf name.
    const QString path = tree.file("art/drawing.wmf", bytes);
    ImageControl image;

    // Large: shrunk while drawn, the natural size kept, the ground left for the cell to show.
    LoadThumbnail(image, path, "LARGE", QSize(100, 100));
    // A 400 by 300 drawing fitted into 100 by 100 keeps its 4:3 shape, so it becomes 100 by 75.
    QCOMPARE(image.picture().naturalSize(), QSize(400, 300));
    QCOMPARE(image.picture().image().size(), QSize(100, 75));
    // A transparent pixel here means the ground is left for the cell to show.
    QCOMPARE(image.picture().image().pixelColor(37, 50).alpha(), 0);

    // Cached: a bitmap has no transparency, and its ground comes out white, not black.
    LoadThumbnail(image, path, "CACHED");
    QCOMPARE(tree.read("art/STNF/drawing.wmf.STNF").left(2), QByteArray("BM"));
    const QImage cached = image.picture().image();
    QCOMPARE(cached.size(), QSize(CachedThumbnailWidth, CachedThumbnailHeight));
    // Only the RGB bits are compared, and alpha is masked off.
    QCOMPARE(cached.pixel(30, 40) & 0xFFFFFF, qRgb(255, 255, 255) & 0xFFFFFF);
    const QColor red = cached.pixelColor(14, 12);
    // A pixel the test expects to be red in the cached bitmap.
    QVERIFY2(red.red() > 200 && red.green() < 60 && red.blue() < 60, qPrintable(red.name()));
}

PIXARO_TEST_MAIN(TestThumbnails)
#include "tst_thumbnails.moc"
