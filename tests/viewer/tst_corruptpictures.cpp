// The corrupt-picture corpus through everything that shows a picture file: loading, both thumbnail
// views with their cache, and the viewer showing, rotating, tuning and copying it. Broken movies
// and sound files through both thumbnail views.
#include "framework/controls/ImageControl.h"
#include "framework/controls/PictureBox.h"
#include "pictures/PictureLoading.h"
#include "pictures/Thumbnails.h"
#include "platform/Clipboard.h"
#include "platform/StockPictures.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/CorruptPictures.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/TempTree.h"
#include "tests/support/TestMain.h"
#include "tests/viewer/ViewerScreen.h"
#include "viewer/ImageViewer.h"
#include "viewer/PixelWork.h"
#include "viewer/ViewerForms.h"
#include "viewer/ViewerState.h"

#include <QFileInfo>

using CorruptPictures::Shows;
Q_DECLARE_METATYPE(Shows)

namespace {

bool isPlaceholder(const Picture& picture)
{
    return picture.image() == PlaceholderPicture().image();
}

bool isIconOrCursor(const QString& name)
{
    return name.endsWith(".ico") || name.endsWith(".cur");
}

} // namespace

class TestCorruptPictures : public PixaroTest
{
    Q_OBJECT

private slots:
    void corpus_data();
    void corpus();
    void brokenMedia_data();
    void brokenMedia();
};

void TestCorruptPictures::corpus_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Shows>("shows");
    const QList<CorruptPictures::Sample> samples = CorruptPictures::All();
    QVERIFY(samples.size() >= 50);
    for (const CorruptPictures::Sample& sample : samples)
        QTest::newRow(qPrintable(sample.name)) << sample.name << sample.bytes << sample.shows;
}

void TestCorruptPictures::corpus()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(Shows, shows);
    TempTree tree;
    const QString path = tree.file("pics/" + name, bytes);
    const bool placeholder = shows == Shows::Placeholder;

    const Picture loaded = LoadPictureFile(path);
    QVERIFY(!loaded.isEmpty());
    QCOMPARE(isPlaceholder(loaded), placeholder);
    QCOMPARE(isPlaceholder(ThumbnailPicture(path, "LARGE", QSize(400, 250))), placeholder);

    // Only a picture above the threshold that decodes gets a cache file; one that does not decode
    // shows the failure icon there.
    const Picture cached = ThumbnailPicture(path, "CACHED");
    const bool large = bytes.size() > UncachedPictureLength;
    QCOMPARE(QFileInfo::exists(CachedThumbnailPath(path)), large && !placeholder);
    if (large && placeholder)
        QCOMPARE(cached.image(), StockIcon(StockIconNo::Failed));
    else
        QCOMPARE(isPlaceholder(cached), placeholder);

    // An empty file is no picture to the viewer: it shows nothing.
    const bool empty = bytes.isEmpty();
    ViewerScreen viewer({path}, path);
    const QSize natural = loaded.naturalSize();
    if (empty)
        QVERIFY(ViewerHolderImage()->picture().isEmpty());
    else
        QCOMPARE(ViewerScreen::fileNameBox(),
                 QStringLiteral("%1(%2x%3)").arg(name).arg(natural.width()).arg(natural.height()));
    // The angle box takes 90, the copy's question Yes; icons and cursors are refused with a message.
    BoxAnswerer boxes;
    boxes.typed = "90";
    QTest::mouseClick(ViewerScreen::button(ViewerButton::AutoTune), Qt::LeftButton);
    ViewerScreen::key(Qt::Key_F6);
    ClearClipboard();
    ViewerScreen::key(Qt::Key_F5);
    QVERIFY(IsViewerOpen());
    QCOMPARE(glViewCurFile, path);
    // Tuned, then turned on a canvas half as large again, and copied as the holder shows it.
    const QImage copied = ClipboardPicture();
    if (empty || isIconOrCursor(name))
        QVERIFY(copied.isNull());
    else
        QCOMPARE(copied.size(), RotationCanvasSize(natural));
}

void TestCorruptPictures::brokenMedia_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    for (const CorruptPictures::Sample& sample : CorruptPictures::BrokenMedia())
        QTest::newRow(qPrintable(sample.name)) << sample.name << sample.bytes;
}

void TestCorruptPictures::brokenMedia()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    TempTree tree;
    const QString path = tree.file("media/" + name, bytes);
    const Picture standIn = StandInThumbnail(path);
    QVERIFY(!standIn.isEmpty());
    QCOMPARE(ThumbnailPicture(path, "LARGE", QSize(400, 250)).image(), standIn.image());
    QCOMPARE(ThumbnailPicture(path, "CACHED").image(), standIn.image());
    // Nothing is cached for a file that yields nothing: it is tried again when it is mended.
    QVERIFY(!QFileInfo::exists(CachedThumbnailPath(path)));
}

PIXARO_TEST_MAIN(TestCorruptPictures)
#include "tst_corruptpictures.moc"
