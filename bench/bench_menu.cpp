// The list engine: building and paging long lists, and a page of large thumbnails.
#include "framework/MDITForm.h"
#include "framework/TForm.h"
#include "framework/WheelHook.h"
#include "menu/MenuClass.h"
#include "menu/Thumbnails.h"
#include "platform/Application.h"
#include "platform/Timing.h"
#include "services/Numbers.h"
#include "services/ScreenMetrics.h"

#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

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
    const QStringList list = items(static_cast<int>(state.range(0)));
    MenuClass menu;
    for (auto _ : state) {
        describe(menu, list, 1, 10, "NONE");
        ProcessPendingEvents();
    }
    menu.UnLoadMenuClass();
}
BENCHMARK(BuildList)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);

void PageDownThousandTimes(benchmark::State& state)
{
    const QStringList list = items(static_cast<int>(state.range(0)));
    MenuClass menu;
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
    static QTemporaryDir dir;
    static QStringList paths;
    if (paths.isEmpty()) {
        QImage image(4000, 3000, QImage::Format_RGB32);
        QPainter painter(&image);
        QLinearGradient gradient(0, 0, 4000, 3000);
        gradient.setColorAt(0, Qt::darkBlue);
        gradient.setColorAt(1, Qt::yellow);
        painter.fillRect(image.rect(), gradient);
        for (int i = 0; i < 400; ++i)
            painter.fillRect((i * 97) % 3900, (i * 61) % 2900, 100, 100, QColor::fromHsv(i % 360, 200, 200));
        painter.end();
        for (int i = 0; i < 10; ++i) {
            paths.append(dir.path() + QStringLiteral("/photo%1.jpg").arg(i));
            image.save(paths.last(), "JPG", 90);
        }
    }
    return paths;
}

void LargePageOfTenPhotos(benchmark::State& state)
{
    const QStringList& list = photos();
    MenuClass menu;
    for (auto _ : state)
        describe(menu, list, 2, static_cast<qint16>(RoundToInt(130 / glScaleX)), "LARGE");
    menu.UnLoadMenuClass();
}
BENCHMARK(LargePageOfTenPhotos)->Unit(benchmark::kMillisecond);

void DecodeTenPhotosWithReaderAlone(benchmark::State& state)
{
    const QStringList& list = photos();
    for (auto _ : state) {
        for (const QString& path : list) {
            QImageReader reader(path);
            benchmark::DoNotOptimize(reader.read());
        }
    }
}
BENCHMARK(DecodeTenPhotosWithReaderAlone)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    SetApplicationNames();
    QApplication app(argc, argv);
    ConfigureApplication();
    InitScreenMetrics();
    MDITForm mainFrame;
    mainFrame.showMaximisedOnScreen();
    glMainFrame = &mainFrame;
    EnsureListBaseForm();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
