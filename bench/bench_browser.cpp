// The browser: reading a big folder to its first page, and a page of thumbnails of camera-sized
// photographs in the large and the cached view, cold, warm and made ahead, each beside the same
// work done by Qt alone.
// Run from a release build on a 1024 x 768 screen, for example
//   QT_QPA_PLATFORM=offscreen:configfile=cmake/offscreen-1024x768.json build-bench/bench/bench_browser
#include "bench/BenchSupport.h"
#include "browser/BrowserLists.h"
#include "browser/BrowserState.h"
#include "browser/FileList.h"
#include "framework/KeyCodes.h"
#include "framework/TForm.h"
#include "pictures/PagePrefetch.h"
#include "pictures/Thumbnails.h"
#include "platform/Timing.h"
#include "services/Numbers.h"
#include "services/ScreenMetrics.h"
#include "services/TextMeasure.h"
#include "tests/support/MediaFiles.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QtConcurrent/QtConcurrentMap>

namespace {

// 100,000 files, a fifth of them pictures, and 1,000 sub-folders; made once.
QString bigFolder()
{
    static QString folder;
    if (folder.isEmpty()) {
        folder = BenchFolder() + "/big";
        QDir().mkpath(folder);
        for (int i = 0; i < 100000; ++i) {
            QFile file(folder + QStringLiteral("/file%1.%2").arg(i, 6, 10, QChar('0')).arg(i % 5 == 0 ? "jpg" : "txt"));
            if (!file.open(QIODevice::WriteOnly))
                qFatal("cannot write the big folder");
        }
        for (int i = 0; i < 1000; ++i)
            QDir().mkdir(folder + QStringLiteral("/folder%1").arg(i, 4, 10, QChar('0')));
    }
    return folder;
}

void FolderOf100000ToFirstPage(benchmark::State& state)
{
    const QString folder = bigFolder();
    for (auto _ : state)
        ShowFolderInView(folder, "NONE");
    state.counters["files"] = double(glFileList.size() - 1);
}
BENCHMARK(FolderOf100000ToFirstPage)->Unit(benchmark::kMillisecond);

void FolderOf100000BareListing(benchmark::State& state)
{
    const QString folder = bigFolder();
    for (auto _ : state) {
        const QFileInfoList entries =
            QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        benchmark::DoNotOptimize(entries.size());
    }
}
BENCHMARK(FolderOf100000BareListing)->Unit(benchmark::kMillisecond);

// The bound the large view decodes to: a fifth beyond the cell's picture area.
QSize largeBound()
{
    const int cellWidth = glFileListMenu.GetMenuForm()->elementAs<QWidget>(ArrayId::Label1, 1)->width();
    const int rowHeight = RoundToInt(MeasureLineHeight(nullptr, "ARIAL", RoundToInt(130 / glScaleX), "1"));
    return {RoundUp(1.2 * cellWidth), RoundUp(1.2 * (rowHeight - 15) * glScaleY)};
}

QSize cachedBound()
{
    return {CachedThumbnailWidth, CachedThumbnailHeight};
}

void decodeShrunk(const QString& path, QSize bound)
{
    QImageReader reader(path);
    reader.setScaledSize(reader.size().scaled(bound, Qt::KeepAspectRatio));
    benchmark::DoNotOptimize(reader.read());
}

// A cold page from the folder's reading on: the time to its first thumbnail on screen
// ("first_thumbnail_ms") and, as the benchmark's time, to the whole page. Nothing of it is made yet,
// unless sharedFilled: then the desktop's shared thumbnails of its pictures are there.
void coldPage(benchmark::State& state, const QString& folder, const QString& view, bool sharedFilled = false)
{
    double first = 0;
    {
        const AllThreadsCpu cpu(state);
        for (auto _ : state) {
            state.PauseTiming();
            QDir(folder + "/STNF").removeRecursively();
            ForgetMadeThumbnails(sharedFilled);
            state.ResumeTiming();
            QElapsedTimer shown;
            shown.start();
            ShowFolderInView(folder, view);
            WaitForPageThumbnails(1);
            first += double(shown.nsecsElapsed()) / 1e6;
            WaitForPageThumbnails();
        }
    }
    ForgetMadeThumbnails();
    state.counters["first_thumbnail_ms"] = benchmark::Counter(first, benchmark::Counter::kAvgIterations);
    state.counters["pictures"] = double(PagePictures().size());
}

// The floors of a cold page, from the pictures it shows: one of them decoded shrunk by the bare
// reader (the first thumbnail's floor), and all of them on every core (the whole page's).
void oneThumbnailAlone(benchmark::State& state, const QString& folder, const QString& view, QSize bound)
{
    ShowFolderInView(folder, view);
    const QString first = PagePictures().first();
    for (auto _ : state)
        decodeShrunk(first, bound);
}

void pageOnEveryCoreAlone(benchmark::State& state, const QString& folder, const QString& view, QSize bound)
{
    ShowFolderInView(folder, view);
    const QStringList paths = PagePictures();
    const AllThreadsCpu cpu(state);
    for (auto _ : state)
        QtConcurrent::blockingMap(paths, [bound](const QString& path) { decodeShrunk(path, bound); });
    state.counters["pictures"] = double(paths.size());
}

// The page's pictures made one after another on this thread, by the program and by the bare reader:
// what each picture costs, apart from the page and the threads.
void LargePageOneCore(benchmark::State& state)
{
    const QString folder = PhotoFolder(int(state.range(0)), int(state.range(1)), 25);
    ShowFolderInView(folder, "LARGE");
    const QStringList paths = PagePictures();
    const QSize bound = largeBound();
    for (auto _ : state) {
        state.PauseTiming();
        ForgetMadeThumbnails();
        state.ResumeTiming();
        for (const QString& path : paths)
            benchmark::DoNotOptimize(ThumbnailPicture(path, "LARGE", bound));
    }
}
BENCHMARK(LargePageOneCore)->Args({4000, 3000})->Unit(benchmark::kMillisecond);

void LargePageOneCoreAlone(benchmark::State& state)
{
    const QString folder = PhotoFolder(int(state.range(0)), int(state.range(1)), 25);
    ShowFolderInView(folder, "LARGE");
    const QStringList paths = PagePictures();
    const QSize bound = largeBound();
    for (auto _ : state) {
        for (const QString& path : paths)
            decodeShrunk(path, bound);
    }
}
BENCHMARK(LargePageOneCoreAlone)->Args({4000, 3000})->Unit(benchmark::kMillisecond);

void CachedPageOneCore(benchmark::State& state)
{
    const QString folder = PhotoFolder(4000, 3000, 25);
    ShowFolderInView(folder, "CACHED");
    const QStringList paths = PagePictures();
    for (auto _ : state) {
        state.PauseTiming();
        QDir(folder + "/STNF").removeRecursively();
        state.ResumeTiming();
        for (const QString& path : paths)
            benchmark::DoNotOptimize(ThumbnailPicture(path, "CACHED"));
    }
}
BENCHMARK(CachedPageOneCore)->Unit(benchmark::kMillisecond);

void CachedPageOneCoreAlone(benchmark::State& state)
{
    const QString folder = PhotoFolder(4000, 3000, 25);
    ShowFolderInView(folder, "CACHED");
    const QStringList paths = PagePictures();
    for (auto _ : state) {
        for (const QString& path : paths)
            decodeShrunk(path, cachedBound());
    }
}
BENCHMARK(CachedPageOneCoreAlone)->Unit(benchmark::kMillisecond);

void LargePageCold(benchmark::State& state)
{
    coldPage(state, PhotoFolder(int(state.range(0)), int(state.range(1)), 25), "LARGE");
}
BENCHMARK(LargePageCold)->Args({4000, 3000})->Args({6000, 4000})->Unit(benchmark::kMillisecond)->UseRealTime();

void LargePageSharedThumbnailsFilled(benchmark::State& state)
{
    const QString folder = PhotoFolder(int(state.range(0)), int(state.range(1)), 25);
    ShowFolderInView(folder, "LARGE");
    WaitForPageThumbnails();
    coldPage(state, folder, "LARGE", true);
}
BENCHMARK(LargePageSharedThumbnailsFilled)->Args({4000, 3000})->Unit(benchmark::kMillisecond)->UseRealTime();

void LargePageOneThumbnailAlone(benchmark::State& state)
{
    const QString folder = PhotoFolder(int(state.range(0)), int(state.range(1)), 25);
    ShowFolderInView(folder, "LARGE");
    oneThumbnailAlone(state, folder, "LARGE", largeBound());
}
BENCHMARK(LargePageOneThumbnailAlone)->Args({4000, 3000})->Args({6000, 4000})->Unit(benchmark::kMillisecond);

void LargePageOnEveryCoreAlone(benchmark::State& state)
{
    const QString folder = PhotoFolder(int(state.range(0)), int(state.range(1)), 25);
    ShowFolderInView(folder, "LARGE");
    pageOnEveryCoreAlone(state, folder, "LARGE", largeBound());
}
BENCHMARK(LargePageOnEveryCoreAlone)
    ->Args({4000, 3000})
    ->Args({6000, 4000})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void CachedPageCold(benchmark::State& state)
{
    coldPage(state, PhotoFolder(4000, 3000, 25), "CACHED");
}
BENCHMARK(CachedPageCold)->Unit(benchmark::kMillisecond)->UseRealTime();

void CachedPageOneThumbnailAlone(benchmark::State& state)
{
    oneThumbnailAlone(state, PhotoFolder(4000, 3000, 25), "CACHED", cachedBound());
}
BENCHMARK(CachedPageOneThumbnailAlone)->Unit(benchmark::kMillisecond);

void CachedPageOnEveryCoreAlone(benchmark::State& state)
{
    pageOnEveryCoreAlone(state, PhotoFolder(4000, 3000, 25), "CACHED", cachedBound());
}
BENCHMARK(CachedPageOnEveryCoreAlone)->Unit(benchmark::kMillisecond)->UseRealTime();

void CachedPageWarm(benchmark::State& state)
{
    const QString folder = PhotoFolder(4000, 3000, 25);
    ShowFolderInView(folder, "CACHED");
    WaitForPageThumbnails();
    for (auto _ : state) {
        state.PauseTiming();
        ForgetMadeThumbnails();
        state.ResumeTiming();
        ShowFolderInView(folder, "CACHED");
        WaitForPageThumbnails();
    }
}
BENCHMARK(CachedPageWarm)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor of the warm page: the cache files read back alone.
void CachedPageCacheFilesAlone(benchmark::State& state)
{
    const QString folder = PhotoFolder(4000, 3000, 25);
    ShowFolderInView(folder, "CACHED");
    WaitForPageThumbnails();
    ReadCacheFilesBack(state, folder);
}
BENCHMARK(CachedPageCacheFilesAlone)->Unit(benchmark::kMillisecond);

// A cold cached page of movies to its first paint, which shows their stock pictures while the frames
// are made; to be set beside CachedPageWarm, a page of pictures already cached.
void CachedPageOfMoviesFirstPaint(benchmark::State& state)
{
    const QString folder = BenchFolder() + "/movies";
    if (!QDir(folder).exists()) {
        QDir().mkpath(folder);
        for (int i = 0; i < 25; ++i) {
            if (!MediaFiles::WriteColourMovie(QStringLiteral("%1/clip %2.mp4").arg(folder).arg(i, 2, 10, QChar('0')),
                                              QColor::fromHsv(i * 14, 200, 200)))
                qFatal("cannot write the movies (is ffmpeg installed?)");
        }
    }
    for (auto _ : state) {
        state.PauseTiming();
        QDir(folder + "/STNF").removeRecursively();
        ForgetMadeThumbnails();
        state.ResumeTiming();
        ShowFolderInView(folder, "CACHED");
    }
    ForgetMadeThumbnails();
    state.counters["pictures"] = double(PagePictures().size());
}
BENCHMARK(CachedPageOfMoviesFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

// Page Down onto the page made ahead while the user looked at the first one.
void LargePageDownOntoPreparedPage(benchmark::State& state)
{
    const QString folder = PhotoFolder(4000, 3000, 25);
    for (auto _ : state) {
        state.PauseTiming();
        ShowFolderInView(folder, "LARGE");
        WaitForPageThumbnails();
        while (PagePrefetch::instance().isBusy())
            WaitForNextThumbnail();
        // The first key takes the prompt to the page's last row.
        glFileListMenu.GetMenu_KeyDown(0, MappedKey::PageDown, 0);
        ProcessPendingEvents();
        state.ResumeTiming();
        glFileListMenu.GetMenu_KeyDown(0, MappedKey::PageDown, 0);
        ProcessPendingEvents();
        if (!PageThumbnailsArrived())
            state.SkipWithError("the page was not prepared");
    }
    ForgetMadeThumbnails();
}
BENCHMARK(LargePageDownOntoPreparedPage)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same key in the plain list view: what the list itself costs to change its page.
void ListPageDown(benchmark::State& state)
{
    const QString folder = PhotoFolder(4000, 3000, 25);
    for (auto _ : state) {
        state.PauseTiming();
        ShowFolderInView(folder, "NONE");
        glFileListMenu.GetMenu_KeyDown(0, MappedKey::PageDown, 0);
        ProcessPendingEvents();
        state.ResumeTiming();
        glFileListMenu.GetMenu_KeyDown(0, MappedKey::PageDown, 0);
        ProcessPendingEvents();
    }
}
BENCHMARK(ListPageDown)->Unit(benchmark::kMillisecond)->UseRealTime();

// Its floor: the same page filled and drawn again with every picture in its cell already.
void LargePageDrawnFromMemory(benchmark::State& state)
{
    const QString folder = PhotoFolder(4000, 3000, 25);
    ShowFolderInView(folder, "LARGE");
    WaitForPageThumbnails();
    QWidget* page = glFileListMenu.GetMenuForm();
    for (auto _ : state) {
        glFileListMenu.RefreshCurrentMenuPage();
        page->update();
        ProcessPendingEvents();
    }
}
BENCHMARK(LargePageDrawnFromMemory)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return RunScreenBenchmarks(argc, argv);
}
