// Rotation and AutoTune of a 12-megapixel photograph: the whole action as the viewer runs it (the
// picture read again from its file, the pass with the progress text redrawn after every row, the
// result through the clipboard into the holder and painted), the pass alone with and without the
// progress, beside a tight single pass over the same buffers, Qt's own rotation and the decoding
// alone. Run from a
// release build on a 1024 x 768 screen:
//   QT_QPA_PLATFORM=offscreen:configfile=cmake/offscreen-1024x768.json build-bench/bench/bench_viewertools
// Run RotationPeakMemory12MP on its own (--benchmark_filter=PeakMemory) for its peak memory.
#include "app/FormProcedureTable.h"
#include "bench/BenchSupport.h"
#include "bench/PhotoLike.h"
#include "framework/TForm.h"
#include "framework/controls/Label.h"
#include "services/Numbers.h"
#include "services/WindowServices.h"
#include "viewer/ImageViewer.h"
#include "viewer/PictureEdits.h"
#include "viewer/PixelWork.h"
#include "viewer/ViewerFileList.h"
#include "viewer/ViewerProcedures.h"
#include "viewer/ViewerState.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTransform>

#include <benchmark/benchmark.h>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr int Angle = 45;

// One photograph of 4000 x 3000 in a folder of its own.
QString photograph()
{
    const QString path = BenchFolder() + "/photo/IMG_0001.jpg";
    if (!QFile::exists(path)) {
        QDir().mkpath(BenchFolder() + "/photo");
        if (!WritePhotoLikeJpeg(path, 4000, 3000, 7))
            qFatal("cannot write a photograph");
    }
    return path;
}

const QImage& decodedPhotograph()
{
    static const QImage picture = QImageReader(photograph()).read().convertToFormat(QImage::Format_RGB32);
    return picture;
}

void openViewer()
{
    const QString path = photograph();
    const qsizetype cut = path.lastIndexOf('/') + 1;
    OpenImageViewer({FileEntry{path.mid(cut), path.left(cut)}, FileEntry{}}, path.left(cut), path);
}

void closeViewer()
{
    glButtonHeldYN = 0;
    ExitViewer();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The viewer's progress text, shown, redrawn after each row as the viewer does it.
RowDone viewerProgress(int lastRow)
{
    auto* progress = glViewPictureForm->elementAs<Label>(ArrayId::Label1, 1);
    progress->show();
    return [progress, lastRow](int row) {
        progress->setText(QStringLiteral("Processing") + QChar(13) +
                          QString::number(RoundToInt(row * 100.0 / lastRow)) + u'%');
        progress->repaint();
    };
}

QImage blackCanvas(QSize size)
{
    QImage canvas(size, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    return canvas;
}

inline int nearest(double value)
{
#if defined(__SSE2__)
    return _mm_cvtsd_si32(_mm_set_sd(value));
#else
    return static_cast<int>(std::nearbyint(value));
#endif
}

// The floor of rotation: one pass over the same buffers, each coordinate stepped along the row,
// no progress.
void rotateFloor(const QImage& source, QImage& result, double angle)
{
    const double t = (360 - angle) * 0.017453292519943 * -1;
    const double c = std::cos(t);
    const double n = std::sin(t);
    const int sw = source.width();
    const int sh = source.height();
    const double scx = std::nearbyint(sw / 2.0);
    const double scy = std::nearbyint(sh / 2.0);
    const double dcx = std::nearbyint(result.width() / 2.0);
    const double dcy = std::nearbyint(result.height() / 2.0);
    const auto* in = reinterpret_cast<const quint32*>(source.constBits());
    const qsizetype stride = source.bytesPerLine() / 4;
    for (int i = 0; i < result.height(); ++i) {
        auto* out = reinterpret_cast<quint32*>(result.scanLine(i));
        double x = -c * dcx - n * (i - dcy) + scx;
        double y = -n * dcx + c * (i - dcy) + scy;
        for (int j = 0; j < result.width(); ++j, x += c, y += n) {
            const int xi = nearest(x);
            const int yi = nearest(y);
            if (static_cast<unsigned>(xi) < static_cast<unsigned>(sw) &&
                static_cast<unsigned>(yi) < static_cast<unsigned>(sh))
                out[j] = in[yi * stride + xi];
        }
    }
}

// The floor of AutoTune: every word of the buffer in one loop, no rows, no progress.
void autoTuneFloor(const QImage& source, QImage& result)
{
    const auto* in = reinterpret_cast<const quint32*>(source.constBits());
    auto* out = reinterpret_cast<quint32*>(result.bits());
    const qsizetype words = source.sizeInBytes() / 4;
    for (qsizetype k = 0; k < words; ++k) {
        const quint32 blue = in[k] & 255;
        const quint32 green = (in[k] >> 8) & 255;
        const quint32 red = (in[k] >> 16) & 255;
        out[k] = 0xFF000000u | std::min(red + 5, 255u) << 16 | std::min(green + 5, 255u) << 8 |
                 std::min(blue + (blue <= 200 ? 40 : 20), 255u);
    }
}

// F6 with 45 degrees, to the turned picture painted.
void Rotate12MP(benchmark::State& state)
{
    openViewer();
    for (auto _ : state) {
        RotateShownPicture(Angle);
        glViewPictureForm->repaint();
    }
    state.counters["result_MP"] = double(glPicWidth) * glPicHeight / 1e6;
    closeViewer();
}
BENCHMARK(Rotate12MP)->Unit(benchmark::kMillisecond)->UseRealTime();

// AutoTune, to the lifted picture painted.
void AutoTune12MP(benchmark::State& state)
{
    openViewer();
    for (auto _ : state) {
        AutoTunePicture();
        glViewPictureForm->repaint();
    }
    closeViewer();
}
BENCHMARK(AutoTune12MP)->Unit(benchmark::kMillisecond)->UseRealTime();

// The part of both actions that reads the picture again: QImageReader alone.
void DecodeAlone12MP(benchmark::State& state)
{
    const QString path = photograph();
    for (auto _ : state)
        benchmark::DoNotOptimize(QImageReader(path).read());
}
BENCHMARK(DecodeAlone12MP)->Unit(benchmark::kMillisecond)->UseRealTime();

// The pass alone, with the viewer's progress text redrawn after each of its 4500 rows.
void RotatePassWithProgress12MP(benchmark::State& state)
{
    openViewer();
    const QImage& source = decodedPhotograph();
    QImage result = blackCanvas(RotationCanvasSize(source.size()));
    const RowDone progress = viewerProgress(result.height() - 1);
    for (auto _ : state)
        RotatePixels(source, result, Angle, progress);
    closeViewer();
}
BENCHMARK(RotatePassWithProgress12MP)->Unit(benchmark::kMillisecond)->UseRealTime();

void RotatePass12MP(benchmark::State& state)
{
    const QImage& source = decodedPhotograph();
    QImage result = blackCanvas(RotationCanvasSize(source.size()));
    for (auto _ : state)
        RotatePixels(source, result, Angle, {});
}
BENCHMARK(RotatePass12MP)->Unit(benchmark::kMillisecond)->UseRealTime();

void RotateFloor12MP(benchmark::State& state)
{
    const QImage& source = decodedPhotograph();
    QImage result = blackCanvas(RotationCanvasSize(source.size()));
    for (auto _ : state)
        rotateFloor(source, result, Angle);
}
BENCHMARK(RotateFloor12MP)->Unit(benchmark::kMillisecond)->UseRealTime();

// Qt's nearest-pixel rotation of the same picture, onto its own bounding box.
void RotateByQt12MP(benchmark::State& state)
{
    const QImage& source = decodedPhotograph();
    for (auto _ : state)
        benchmark::DoNotOptimize(source.transformed(QTransform().rotate(-Angle), Qt::FastTransformation));
}
BENCHMARK(RotateByQt12MP)->Unit(benchmark::kMillisecond)->UseRealTime();

void AutoTunePassWithProgress12MP(benchmark::State& state)
{
    openViewer();
    const QImage& source = decodedPhotograph();
    QImage result = blackCanvas(source.size());
    const RowDone progress = viewerProgress(result.height() - 1);
    for (auto _ : state)
        AutoTunePixels(source, result, progress);
    closeViewer();
}
BENCHMARK(AutoTunePassWithProgress12MP)->Unit(benchmark::kMillisecond)->UseRealTime();

void AutoTunePass12MP(benchmark::State& state)
{
    const QImage& source = decodedPhotograph();
    QImage result = blackCanvas(source.size());
    for (auto _ : state)
        AutoTunePixels(source, result, {});
}
BENCHMARK(AutoTunePass12MP)->Unit(benchmark::kMillisecond)->UseRealTime();

void AutoTuneFloor12MP(benchmark::State& state)
{
    const QImage& source = decodedPhotograph();
    QImage result = blackCanvas(source.size());
    for (auto _ : state)
        autoTuneFloor(source, result);
}
BENCHMARK(AutoTuneFloor12MP)->Unit(benchmark::kMillisecond)->UseRealTime();

// The memory a rotation takes above the viewer showing the photograph: the picture read again, the
// 2.25 times larger result, and the clipboard that carries it to the holder.
void RotationPeakMemory12MP(benchmark::State& state)
{
    openViewer();
    glViewPictureForm->repaint();
    {
        const PeakMemoryAboveStart peak(state);
        for (auto _ : state)
            RotateShownPicture(Angle);
    }
    state.counters["picture_MB"] = 4000.0 * 3000 * 4 / (1024 * 1024);
    state.counters["result_MB"] = 6000.0 * 4500 * 4 / (1024 * 1024);
    closeViewer();
}
BENCHMARK(RotationPeakMemory12MP)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return RunScreenBenchmarks(argc, argv, RegisterFormProcedures);
}
