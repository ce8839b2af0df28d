// Sorting a big folder listing and loading pictures: the services on every folder's path.
#include "pictures/PictureLoading.h"
#include "services/Sorting.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QStringList randomNames(int count)
{
    // A fixed seed gives every run the same names; drawing from a million numbers lets some names
    // repeat among 100000.
    QRandomGenerator random(42);
    QStringList names;
    names.reserve(count);
    for (int i = 0; i < count; ++i)
        names.append(QString("IMG_%1.jpg").arg(random.bounded(1000000)));
    return names;
}

void SortTextsOfFolder(benchmark::State& state)
{
    const QStringList names = randomNames(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Each iteration sorts a fresh copy of the unsorted names; sorting the same list again
        // would measure already sorted input after the first pass.
        QStringList copy = names;
        // The bounds are the first and last index, so 1000 names sort from 0 to 999.
        SortTexts(copy, 0, static_cast<qint32>(copy.size() - 1));
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(SortTextsOfFolder)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

void LoadJpegPicture(benchmark::State& state)
{
    // The folder and the photograph in it last until the benchmark returns.
    QTemporaryDir dir;
    const QString path = dir.path() + "/photo.jpg";
    // The height is three quarters of the width: 640 gives 640 x 480, and 4000 gives 4000 x 3000,
    // twelve megapixels.
    QImage image(static_cast<int>(state.range(0)), static_cast<int>(state.range(0)) * 3 / 4, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    image.save(path, "JPEG");
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadPictureFile(path));
}
BENCHMARK(LoadJpegPicture)->Arg(640)->Arg(4000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
