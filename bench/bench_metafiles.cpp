// Metafiles: a clip-art drawing of 10,000 records played at its natural size, and a page of ten
// Windows and enhanced metafile thumbnails in the cached view, cold and warm; each beside the same
// drawing or reading done by Qt alone. Run from a release build on a 1024 x 768 screen, e.g.
//   QT_QPA_PLATFORM=offscreen:configfile=cmake/offscreen-1024x768.json build-bench/bench/bench_metafiles
#include "bench/BenchSupport.h"
#include "bench/ClipArtLike.h"
#include "browser/BrowserLists.h"
#include "browser/BrowserState.h"
#include "framework/TForm.h"
#include "pictures/Picture.h"
#include "pictures/Thumbnails.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <benchmark/benchmark.h>

namespace {

const QSize DrawingSize(800, 600);

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Records of an enhanced metafile, its header and end included.
int emfRecords(const QByteArray& bytes)
{
    int records = 0;
    for (qsizetype at = 0; at + 8 <= bytes.size(); at += qFromLittleEndian<quint32>(bytes.constData() + at + 4))
        ++records;
    return records;
}

// A clip-art drawing of 1,449 shapes: 10,000 records as an enhanced metafile.
struct Drawing
{
    QList<ClipArtShape> shapes;
    QString emf;
    QString wmf;
};

const Drawing& bigDrawing()
{
    static const Drawing drawing = [] {
        Drawing made;
        made.shapes = ClipArtLikeShapes(1449, DrawingSize, 1);
        made.emf = BenchFolder() + "/big.emf";
        made.wmf = BenchFolder() + "/big.wmf";
        writeFile(made.emf, ClipArtLikeEmf(made.shapes, DrawingSize));
        writeFile(made.wmf, ClipArtLikeWmf(made.shapes, DrawingSize));
        return made;
    }();
    return drawing;
}

void EmfOf10000Records(benchmark::State& state)
{
    const Drawing& drawing = bigDrawing();
    for (auto _ : state)
        benchmark::DoNotOptimize(DecodePictureFile(drawing.emf));
    QFile file(drawing.emf);
    file.open(QIODevice::ReadOnly);
    state.counters["records"] = emfRecords(file.readAll());
}
BENCHMARK(EmfOf10000Records)->Unit(benchmark::kMillisecond);

// The same drawing as a Windows metafile, through libwmf.
void WmfOfTheSameDrawing(benchmark::State& state)
{
    const Drawing& drawing = bigDrawing();
    for (auto _ : state)
        benchmark::DoNotOptimize(DecodePictureFile(drawing.wmf));
}
BENCHMARK(WmfOfTheSameDrawing)->Unit(benchmark::kMillisecond);

// The floor: the same shapes painted by Qt alone onto a picture of the same size.
void DrawingPaintedAlone(benchmark::State& state)
{
    const Drawing& drawing = bigDrawing();
    for (auto _ : state) {
        QImage picture(DrawingSize, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        PaintClipArtLike(painter, drawing.shapes, false);
        painter.end();
        benchmark::DoNotOptimize(picture);
    }
}
BENCHMARK(DrawingPaintedAlone)->Unit(benchmark::kMillisecond);

// Ten drawings of 300 shapes, Windows and enhanced by turns: each too long to be shown uncached.
constexpr int PageDrawings = 10;

QString clipArtFolder()
{
    static QString folder;
    if (folder.isEmpty()) {
        folder = BenchFolder() + "/clip art";
        QDir().mkpath(folder);
        for (int i = 0; i < PageDrawings; ++i) {
            const QList<ClipArtShape> shapes = ClipArtLikeShapes(300, DrawingSize, quint32(i + 1));
            const bool windows = i % 2 == 0;
            const QByteArray bytes =
                windows ? ClipArtLikeWmf(shapes, DrawingSize) : ClipArtLikeEmf(shapes, DrawingSize);
            if (bytes.size() <= UncachedPictureLength)
                qFatal("a drawing of the page would not be cached");
            writeFile(folder +
                          QStringLiteral("/clipart_%1.%2").arg(i + 1, 2, 10, QChar('0')).arg(windows ? "wmf" : "emf"),
                      bytes);
        }
    }
    return folder;
}

void CachedMetafilePageCold(benchmark::State& state)
{
    const QString folder = clipArtFolder();
    for (auto _ : state) {
        state.PauseTiming();
        QDir(folder + "/STNF").removeRecursively();
        state.ResumeTiming();
        ShowFolderInView(folder, "CACHED");
    }
    state.counters["pictures"] = int(PagePictures().size());
}
BENCHMARK(CachedMetafilePageCold)->Unit(benchmark::kMillisecond)->UseRealTime();

void CachedMetafilePageWarm(benchmark::State& state)
{
    const QString folder = clipArtFolder();
    ShowFolderInView(folder, "CACHED");
    for (auto _ : state)
        ShowFolderInView(folder, "CACHED");
    state.counters["pictures"] = int(PagePictures().size());
}
BENCHMARK(CachedMetafilePageWarm)->Unit(benchmark::kMillisecond)->UseRealTime();

// The ten drawings played into the thumbnail's size, one after the other on one core: the cold
// page's own decoding, without the page around it.
void CachedPageDecodedOnOneCore(benchmark::State& state)
{
    const QString folder = clipArtFolder();
    const QStringList names = QDir(folder).entryList({"*.wmf", "*.emf"}, QDir::Files);
    for (auto _ : state) {
        for (const QString& name : names)
            benchmark::DoNotOptimize(
                DecodePictureFile(folder + "/" + name, QSize(CachedThumbnailWidth, CachedThumbnailHeight)));
    }
    state.counters["pictures"] = double(names.size());
}
BENCHMARK(CachedPageDecodedOnOneCore)->Unit(benchmark::kMillisecond);

// The floor of the cold page: the ten drawings painted by Qt alone at the thumbnail's size, on
// one core.
void CachedPagePaintedAlone(benchmark::State& state)
{
    QList<QList<ClipArtShape>> drawings;
    for (int i = 0; i < PageDrawings; ++i)
        drawings.append(ClipArtLikeShapes(300, DrawingSize, quint32(i + 1)));
    const QSize thumbnail = DrawingSize.scaled(CachedThumbnailWidth, CachedThumbnailHeight, Qt::KeepAspectRatio);
    for (auto _ : state) {
        for (int i = 0; i < PageDrawings; ++i) {
            QImage picture(thumbnail, QImage::Format_ARGB32_Premultiplied);
            picture.fill(Qt::transparent);
            QPainter painter(&picture);
            PaintClipArtLike(painter, drawings[i], i % 2 == 0, qreal(thumbnail.width()) / DrawingSize.width());
            painter.end();
            benchmark::DoNotOptimize(picture);
        }
    }
}
BENCHMARK(CachedPagePaintedAlone)->Unit(benchmark::kMillisecond);

// The floor of the warm page: the cache files read back alone.
void CachedPageCacheFilesAlone(benchmark::State& state)
{
    const QString folder = clipArtFolder();
    ShowFolderInView(folder, "CACHED");
    ReadCacheFilesBack(state, folder);
}
BENCHMARK(CachedPageCacheFilesAlone)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunScreenBenchmarks(argc, argv);
}
