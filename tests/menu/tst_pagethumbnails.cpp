// A page of thumbnails as it fills in: drawn at once, each picture as its decoder lets it go,
// the next page made ahead, and the GUI thread never waiting for a decoder.
#include "framework/KeyCodes.h"
#include "framework/MDITForm.h"
#include "framework/TForm.h"
#include "framework/controls/ImageControl.h"
#include "framework/controls/Label.h"
#include "pictures/PagePrefetch.h"
#include "pictures/Thumbnails.h"
#include "platform/FileSystem.h"
#include "platform/StockPictures.h"
#include "services/Numbers.h"
#include "services/PathServices.h"
#include "services/ScreenMetrics.h"
#include "tests/menu/MenuFixture.h"
#include "tests/support/MediaFiles.h"
#include "tests/support/PictureBytes.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/TempTree.h"
#include "tests/support/TestFrame.h"
#include "tests/support/TestMain.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QMutex>
#include <QWaitCondition>
#include <QtTest>

#include <memory>

namespace {

// Holds every thumbnail's decoding until its file is released. A GUI thread that waited for a
// decoder would be let go after a while, with the pictures there too early for the test.
class HeldDecoder : public ThumbnailGate
{
public:
    HeldDecoder() { SetThumbnailGate(this); }
    ~HeldDecoder() override
    {
        releaseAll();
        PagePrefetch::instance().dropAll();
        SetThumbnailGate(nullptr);
    }

    void beforeMaking(const ThumbnailRequest& request) override
    {
        QMutexLocker lock(&m_mutex);
        const QString path = request.path.trimmed();
        m_asked.append(path);
        QDeadlineTimer patience(10000);
        while (!m_all && !m_released.contains(path) && !patience.hasExpired())
            m_changed.wait(&m_mutex, patience);
    }
    void release(const QString& path)
    {
        QMutexLocker lock(&m_mutex);
        m_released.append(path);
        m_changed.wakeAll();
    }
    void releaseAll()
    {
        QMutexLocker lock(&m_mutex);
        m_all = true;
        m_changed.wakeAll();
    }
    QStringList asked()
    {
        QMutexLocker lock(&m_mutex);
        return m_asked;
    }

private:
    QMutex m_mutex;
    QWaitCondition m_changed;
    QStringList m_asked;
    QStringList m_released;
    bool m_all = false;
};

// Photographs of different sizes and colours, each above the size shown without a cache.
QStringList photographs(TempTree& tree, int count)
{
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        const QColor colour = QColor::fromHsv(i * 360 / count, 200, 220);
        QByteArray bytes = PictureBytes::Jpeg(300 + 20 * (i % 5), 200 + 15 * (i % 3), colour);
        bytes.append(QByteArray(int(UncachedPictureLength), '\0')).append("\xFF\xD9");
        paths.append(tree.file(QStringLiteral("pics/p%1.jpg").arg(i, 2, 10, QChar('0')), bytes));
    }
    return paths;
}

constexpr int GridFields = 3;

ListOptions gridOptions(const QString& view)
{
    ListOptions options;
    options.fields = GridFields;
    options.width = 620;
    options.height = 420;
    options.fontSize = static_cast<qint16>(RoundToInt(130 / glScaleX));
    options.thumbnails = view;
    options.iconType = "CHECKBOX";
    options.promptOnCell = 1;
    options.hideFolders = 1;
    return options;
}

ImageControl* cellImage(MenuClass& menu, int k)
{
    return menu.GetMenuForm()->elementAs<ImageControl>(ArrayId::Image1, k);
}

// The files the cells of the page show, by their captions, in cell order.
QStringList shownFiles(MenuClass& menu)
{
    QStringList names;
    TForm* form = menu.GetMenuForm();
    for (int k : form->loadedIndexes(ArrayId::Label1)) {
        const auto* label = form->elementAs<Label>(ArrayId::Label1, k);
        if (label->isVisible() && !label->text().trimmed().isEmpty())
            names.append(label->text().trimmed());
    }
    return names;
}

// The first key takes the prompt to the page's last row, the second moves the page.
void pageDown(MenuClass& menu)
{
    menu.GetMenu_KeyDown(0, MappedKey::PageDown, 0);
    menu.GetMenu_KeyDown(0, MappedKey::PageDown, 0);
}

void pageUp(MenuClass& menu)
{
    menu.GetMenu_KeyDown(0, MappedKey::PageUp, 0);
    menu.GetMenu_KeyDown(0, MappedKey::PageUp, 0);
}

bool hasPicture(MenuClass& menu, int k)
{
    const ImageControl* image = cellImage(menu, k);
    return image && image->isVisible() && !image->picture().isEmpty();
}

int cellsWithPictures(MenuClass& menu, int cells)
{
    int pictured = 0;
    for (int k = 1; k <= cells; ++k)
        pictured += hasPicture(menu, k) ? 1 : 0;
    return pictured;
}

} // namespace

class TestPageThumbnails : public PixaroTest
{
    Q_OBJECT

protected:
    void prepare() override { InitScreenMetrics(); }

private slots:
    void heldPageShowsItsCellsAtOnce();
    void pageDownWhileHeldMovesOn();
    void movieShowsItsStockPictureUntilItsFrame();
    void nextPageIsMadeAhead_data();
    void nextPageIsMadeAhead();
};

void TestPageThumbnails::heldPageShowsItsCellsAtOnce()
{
    const std::unique_ptr<MDITForm> frame(ShowTestFrame());
    TempTree tree;
    const QStringList paths = photographs(tree, 6);
    MenuClass menu;
    HeldDecoder held;
    ShowTestList(menu, paths, gridOptions("LARGE"));

    // Captions and check boxes are there while every decoder is held.
    const QStringList shown = shownFiles(menu);
    QVERIFY(shown.size() >= 3);
    QCOMPARE(shown.first(), QStringLiteral("p00.jpg"));
    QCOMPARE(cellsWithPictures(menu, int(shown.size())), 0);
    QVERIFY(menu.GetMenuForm()->elementAs<QWidget>(ArrayId::Check1, 1)->isVisible());

    // Each thumbnail is drawn as soon as it is let go, whatever the order.
    held.release(paths.at(1));
    QTRY_VERIFY(hasPicture(menu, 2));
    QCOMPARE(cellsWithPictures(menu, int(shown.size())), 1);
    held.releaseAll();
    QTRY_COMPARE(cellsWithPictures(menu, int(shown.size())), int(shown.size()));
    QTRY_VERIFY(!PagePrefetch::instance().isBusy());
    const QImage filledIn = menu.GetMenuForm()->grab().toImage();

    // The same page drawn from thumbnails made already, as a page was drawn when it waited for them.
    ShowTestList(menu, paths, gridOptions("LARGE"));
    QCOMPARE(cellsWithPictures(menu, int(shown.size())), int(shown.size()));
    QCOMPARE(menu.GetMenuForm()->grab().toImage(), filledIn);
    menu.UnLoadMenuClass();
}

void TestPageThumbnails::pageDownWhileHeldMovesOn()
{
    const std::unique_ptr<MDITForm> frame(ShowTestFrame());
    TempTree tree;
    const QStringList paths = photographs(tree, 30);
    MenuClass menu;
    HeldDecoder held;
    ShowTestList(menu, paths, gridOptions("LARGE"));
    const QStringList firstPage = shownFiles(menu);
    const int cells = int(firstPage.size());
    // A page key keeps one row of the page it leaves.
    const int movedBy = cells - GridFields;
    QVERIFY(movedBy >= GridFields && cells + movedBy < paths.size());
    QTRY_VERIFY(!held.asked().isEmpty());

    pageDown(menu);
    QCOMPARE(shownFiles(menu).first(), FileNamePart(paths.at(movedBy)));
    held.releaseAll();
    QTRY_COMPARE(cellsWithPictures(menu, cells), cells);
    QTRY_VERIFY(!PagePrefetch::instance().isBusy());

    // The first page's work that had not started never ran; what had started is kept for later.
    QStringList madeOfFirstPage;
    for (const QString& path : held.asked()) {
        if (paths.indexOf(path) < movedBy)
            madeOfFirstPage.append(path);
    }
    QVERIFY2(madeOfFirstPage.size() < movedBy, qPrintable(madeOfFirstPage.join(u' ')));
    pageUp(menu);
    QCOMPARE(shownFiles(menu), firstPage);
    for (const QString& path : madeOfFirstPage)
        QVERIFY2(hasPicture(menu, int(paths.indexOf(path)) + 1), qPrintable(path));
    menu.UnLoadMenuClass();
}

void TestPageThumbnails::movieShowsItsStockPictureUntilItsFrame()
{
    const std::unique_ptr<MDITForm> frame(ShowTestFrame());
    TempTree tree;
    const QString movie = tree.path("clips/clip.mp4");
    QVERIFY(QDir().mkpath(tree.path("clips")));
    QVERIFY(MediaFiles::WriteColourMovie(movie, QColor(0x20, 0x60, 0xC0)));
    MenuClass menu;
    HeldDecoder held;
    ShowTestList(menu, {movie}, gridOptions("LARGE"));
    QVERIFY(hasPicture(menu, 1));
    QCOMPARE(cellImage(menu, 1)->picture().image(), StockMoviePicture());

    held.releaseAll();
    QTRY_VERIFY(cellImage(menu, 1)->picture().image() != StockMoviePicture());
    QVERIFY(hasPicture(menu, 1));
    menu.UnLoadMenuClass();
}

void TestPageThumbnails::nextPageIsMadeAhead_data()
{
    QTest::addColumn<QString>("view");
    QTest::newRow("large") << "LARGE";
    QTest::newRow("cached") << "CACHED";
}

void TestPageThumbnails::nextPageIsMadeAhead()
{
    QFETCH(QString, view);
    const std::unique_ptr<MDITForm> frame(ShowTestFrame());
    TempTree tree;
    const QStringList paths = photographs(tree, 24);
    MenuClass menu;
    ShowTestList(menu, paths, gridOptions(view));
    const int cells = int(shownFiles(menu).size());
    QTRY_COMPARE(cellsWithPictures(menu, cells), cells);
    QTRY_VERIFY(!PagePrefetch::instance().isBusy());
    if (view == "CACHED") {
        for (int i = cells; i < 2 * cells - GridFields; ++i)
            QVERIFY2(FileSystem::IsRegularFile(CachedThumbnailPath(paths.at(i))), qPrintable(paths.at(i)));
    }

    // Drawn from memory: every picture is there before any event is handled.
    pageDown(menu);
    QCOMPARE(shownFiles(menu).first(), FileNamePart(paths.at(cells - GridFields)));
    QCOMPARE(cellsWithPictures(menu, cells), cells);
    QVERIFY(PagePrefetch::instance().keptBytes() <= PagePrefetch::KeptThumbnailBytes);
    menu.UnLoadMenuClass();
    // The page after it is being made ahead in the folder about to go.
    PagePrefetch::instance().dropAll();
}

PIXARO_TEST_MAIN(TestPageThumbnails)
#include "tst_pagethumbnails.moc"
