// The list engine: building and paging long lists, and a page of large thumbnails.
#include "bench/BenchSupport.h"
#include "framework/TForm.h"
#include "framework/WheelHook.h"
#include "framework/controls/ImageControl.h"
#include "menu/MenuClass.h"
#include "pictures/Thumbnails.h"
#include "platform/Timing.h"
#include "services/Numbers.h"
#include "services/ScreenMetrics.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QtConcurrent/QtConcurrentMap>

#include <benchmark/benchmark.h>

namespace {

// Each call unloads the previous description first, so repeated calls rebuild the list from empty.
// records is the ceiling of items over fields; for example, 10 items in 2 fields gives (10 + 1) /
// 2 = 5 rows.
void describe(MenuClass& menu, const QStringList& items, int fields, qint16 fontSize, const QString& view)
{
    const int records = static_cast<int>((items.size() + fields - 1) / fields);
    menu.UnLoadMenuClass();
    menu.SetMenuCommonData("MENU", static_cast<qint16>(fields), records, 0, 0, 12632256, 0, 14606046, 16777215, 9181192,
                           "ARIAL", fontSize, "ARIAL", 8, "1", "1", 2, "TYPED");
    for (int f = 0; f < fields; ++f)
        menu.SetMenuFldData(static_cast<qint16>(f), 248, f == 0 ? "Files" : "", 1, "STRING", "", 0, 0);
    menu.SetMenuFldRowData(items + QStringList{QString()});
    menu.GetMenu("BENCHPROC", 124, 40, 516, 384, 0, 0, 0, 0, 0, 1, 1, 8816520, 14606046, 12632256, 20, 1, 0, 0, 1, 1, 1,
                 "", 0, 0, "CHECKBOX", 0, "", 0, 0, view, 1, 0, glListBaseForm);
}

// Names are zero-padded to six digits, so 100,000 items run from IMG_000000.jpg to IMG_099999.jpg.
QStringList items(int count)
{
    QStringList list;
    list.reserve(count + 1);
    for (int i = 0; i < count; ++i)
        list.append(QStringLiteral("/pictures/holiday/IMG_%1.jpg").arg(i, 6, 10, QChar('0')));
    return list;
}

void BuildList(benchmark::State& state)
{
    // The item list is made before the timed loop, so only describing the list and handling events
    // is measured.
    const QStringList list = items(static_cast<int>(state.range(0)));
    MenuClass menu;
    for (auto _ : state) {
        describe(menu, list, 1, 10, "NONE");
        // Events queued by building the list are handled inside the iteration, so their cost is
        // counted with the build.
        ProcessPendingEvents();
    }
    menu.UnLoadMenuClass();
}
BENCHMARK(BuildList)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);

void PageDownThousandTimes(benchmark::State& state)
{
    const QStringList list = items(static_cast<int>(state.range(0)));
    MenuClass menu;
    // The list is described once, outside the loop. Iterations share its state, so each one
    // continues from where the previous key presses left it.
    describe(menu, list, 1, 10, "NONE");
    for (auto _ : state) {
        menu.GetMenu_KeyDown(0, 336, 0);
        for (int i = 0; i < 1000; ++i)
            menu.GetMenu_KeyDown(0, 334, 0);
    }
    menu.UnLoadMenuClass();
}
BENCHMARK(PageDownThousandTimes)->Arg(100000)->Unit(benchmark::kMillisecond);

// Ten 12-megapixel photographs, written once.
const QStringList& photos()
{
    // The list is filled on the first call only; if the folder yields no jpg files it stays empty
    // and is looked up again next time.
    static QStringList paths;
    if (paths.isEmpty()) {
        const QString folder = PhotoFolder(4000, 3000, 10);
        // Paths are sorted by name.
        for (const QString& name : QDir(folder).entryList({"*.jpg"}, QDir::Files, QDir::Name))
            paths.append(folder + '/' + name);
    }
    return paths;
}

// The photographs of the first page, decoded shrunk and drawn; they are made again each time.
void LargePageOfTenPhotos(benchmark::State& state)
{
    const QStringList& list = photos();
    MenuClass menu;
    // This is created before the loop and lives to the end of the function, so it spans every
    // iteration.
    const AllThreadsCpu cpu(state);
    for (auto _ : state) {
        // Clearing the made thumbnails is kept out of the timing, so each iteration decodes the
        // pictures afresh.
        state.PauseTiming();
        ForgetMadeThumbnails();
        state.ResumeTiming();
        // The font size scales with glScaleX: at 1.0 it is 130, and at 1.3 it is RoundToInt(100) =
        // 100.
        describe(menu, list, 2, static_cast<qint16>(RoundToInt(130 / glScaleX)), "LARGE");
        WaitForPageThumbnails(1 << 30, menu.GetMenuForm());
    }
    // The made thumbnails are cleared again, so later benchmarks do not start with this page's
    // pictures already made.
    ForgetMadeThumbnails();
    menu.UnLoadMenuClass();
}
// Work spreads over other threads, so wall time is reported rather than the main thread's CPU time
// alone.
BENCHMARK(LargePageOfTenPhotos)->Unit(benchmark::kMillisecond)->UseRealTime();

// Its floor: the same pictures as the page shows, decoded by the bare reader shrunk to the same
// bound, on every core.
void LargePageOfTenPhotosReaderAlone(benchmark::State& state)
{
    MenuClass menu;
    // The page is shown once, untimed, only to learn which pictures it displays and at what size.
    describe(menu, photos(), 2, static_cast<qint16>(RoundToInt(130 / glScaleX)), "LARGE");
    WaitForPageThumbnails(1 << 30, menu.GetMenuForm());
    QList<QPair<QString, QSize>> shown;
    for (int k : menu.GetMenuForm()->loadedIndexes(ArrayId::Image1)) {
        const auto* image = menu.GetMenuForm()->elementAs<ImageControl>(ArrayId::Image1, k);
        // Cells whose Tag is blank after trimming hold no picture and are skipped.
        const QString path = image->property("Tag").toString().trimmed();
        if (!path.isEmpty())
            shown.append({path, image->picture().image().size()});
    }
    // The menu is unloaded before timing, so only the bare reader's work is measured.
    menu.UnLoadMenuClass();
    const AllThreadsCpu cpu(state);
    for (auto _ : state) {
        // blockingMap spreads the pictures over Qt's global thread pool and returns once all are
        // decoded.
        QtConcurrent::blockingMap(shown, [](const QPair<QString, QSize>& picture) {
            QImageReader reader(picture.first);
            // The size of the displayed image bounds the decode, so the reader shrinks each photo
            // as far as the page does.
            reader.setScaledSize(picture.second);
            benchmark::DoNotOptimize(reader.read());
        });
    }
    state.counters["pictures"] = double(shown.size());
}
BENCHMARK(LargePageOfTenPhotosReaderAlone)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return RunScreenBenchmarks(argc, argv);
}
