// The browser: reading a big folder to its first page, and a page of thumbnails of camera-sized
// photographs in the large and the cached view, each beside the same work done by Qt alone.
// Run from a release build on a 1024 x 768 screen, for example
//   QT_QPA_PLATFORM=offscreen:configfile=cmake/offscreen-1024x768.json build-bench/bench/bench_browser
#include "bench/BenchSupport.h"
#include "browser/BrowserLists.h"
#include "browser/BrowserState.h"
#include "browser/FileList.h"
#include "framework/TForm.h"
#include "pictures/Thumbnails.h"
#include "services/Numbers.h"
#include "services/ScreenMetrics.h"
#include "services/TextMeasure.h"

#include <QDir>
#include <QFile>
#include <QImageReader>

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

// The large view's first page: every picture decoded shrunk to its cell.
void LargePage(benchmark::State& state)
{
    const QString folder = PhotoFolder(int(state.range(0)), int(state.range(1)), 6);
    const AllThreadsCpu cpu(state);
    for (auto _ : state)
        ShowFolderInView(folder, "LARGE");
    state.counters["pictures"] = double(PagePictures().size());
}
BENCHMARK(LargePage)->Args({4000, 3000})->Args({6000, 4000})->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: the same pictures decoded by QImageReader scaled to the same cells, on one core.
void LargePageReaderAlone(benchmark::State& state)
{
    const QString folder = PhotoFolder(int(state.range(0)), int(state.range(1)), 6);
    ShowFolderInView(folder, "LARGE");
    const QStringList paths = PagePictures();
    // The bound the list decodes to: a fifth beyond the cell's picture area.
    const int cellWidth = glFileListMenu.GetMenuForm()->elementAs<QWidget>(ArrayId::Label1, 1)->width();
    const int rowHeight = RoundToInt(MeasureLineHeight(nullptr, "ARIAL", RoundToInt(130 / glScaleX), "1"));
    const QSize bound(RoundUp(1.2 * cellWidth), RoundUp(1.2 * (rowHeight - 15) * glScaleY));
    const AllThreadsCpu cpu(state);
    for (auto _ : state) {
        for (const QString& path : paths) {
            QImageReader reader(path);
            reader.setScaledSize(reader.size().scaled(bound, Qt::KeepAspectRatio));
            benchmark::DoNotOptimize(reader.read());
        }
    }
    state.counters["pictures"] = double(paths.size());
}
BENCHMARK(LargePageReaderAlone)->Args({4000, 3000})->Args({6000, 4000})->Unit(benchmark::kMillisecond);

void CachedPageCold(benchmark::State& state)
{
    const QString folder = PhotoFolder(4000, 3000, 25);
    const AllThreadsCpu cpu(state);
    for (auto _ : state) {
        state.PauseTiming();
        QDir(folder + "/STNF").removeRecursively();
        state.ResumeTiming();
        ShowFolderInView(folder, "CACHED");
    }
    state.counters["pictures"] = double(PagePictures().size());
}
BENCHMARK(CachedPageCold)->Unit(benchmark::kMillisecond)->UseRealTime();

void CachedPageWarm(benchmark::State& state)
{
    const QString folder = PhotoFolder(4000, 3000, 25);
    ShowFolderInView(folder, "CACHED");
    for (auto _ : state)
        ShowFolderInView(folder, "CACHED");
}
BENCHMARK(CachedPageWarm)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor of the cold page: the 25 photographs decoded shrunk to the thumbnail, on one core.
void CachedPageReaderAlone(benchmark::State& state)
{
    const QString folder = PhotoFolder(4000, 3000, 25);
    ShowFolderInView(folder, "CACHED");
    const QStringList paths = PagePictures();
    const AllThreadsCpu cpu(state);
    for (auto _ : state) {
        for (const QString& path : paths) {
            QImageReader reader(path);
            reader.setScaledSize(
                reader.size().scaled(CachedThumbnailWidth, CachedThumbnailHeight, Qt::KeepAspectRatio));
            benchmark::DoNotOptimize(reader.read());
        }
    }
    state.counters["pictures"] = double(paths.size());
}
BENCHMARK(CachedPageReaderAlone)->Unit(benchmark::kMillisecond);

// The floor of the warm page: the cache files read back alone.
void CachedPageCacheFilesAlone(benchmark::State& state)
{
    const QString folder = PhotoFolder(4000, 3000, 25);
    ShowFolderInView(folder, "CACHED");
    ReadCacheFilesBack(state, folder);
}
BENCHMARK(CachedPageCacheFilesAlone)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunScreenBenchmarks(argc, argv);
}
