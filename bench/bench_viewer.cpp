// The viewer: opening on a 24-megapixel photograph, Page Down through 50 photographs of 12
// megapixels with half a second between the keys, and dragging a 24-megapixel picture at 350 %,
// each also in fit mode, and each beside the same work done by Qt alone. Run from a release build on a 1024 x 768
// screen:
//   QT_QPA_PLATFORM=offscreen:configfile=cmake/offscreen-1024x768.json build-bench/bench/bench_viewer
// Run the Page Down benchmarks on their own (--benchmark_filter=PageDown) for their peak memory.
#include "app/FormProcedureTable.h"
#include "bench/BenchSupport.h"
#include "bench/PhotoLike.h"
#include "framework/MDITForm.h"
#include "framework/TForm.h"
#include "platform/Timing.h"
#include "services/OwnOptions.h"
#include "services/WindowServices.h"
#include "viewer/ImageViewer.h"
#include "viewer/ViewerFileList.h"
#include "viewer/ViewerProcedures.h"
#include "viewer/ViewerState.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImageReader>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QThread>

#include <benchmark/benchmark.h>

namespace {

// Fit mode for the scope, as F8 leaves it remembered.
class FitMode
{
public:
    FitMode() { WriteOwnOption("Viewer/FitToScreen", true); }
    ~FitMode() { WriteOwnOption("Viewer/FitToScreen", false); }
    FitMode(const FitMode&) = delete;
    FitMode& operator=(const FitMode&) = delete;
};

QList<FileEntry> listOf(const QString& folder)
{
    QList<FileEntry> list;
    for (const QString& name : QDir(folder).entryList({"*.jpg"}, QDir::Files, QDir::Name))
        list.append({name, folder + '/'});
    list.append(FileEntry{});
    return list;
}

QString pathOf(const FileEntry& entry)
{
    return entry.FolderName + entry.FileName;
}

// What the screen shows: the picture form's paint event has run.
void paintNow()
{
    glViewPictureForm->repaint();
}

void closeViewer()
{
    glButtonHeldYN = 0;
    ExitViewer();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void sendKey(int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(glViewPictureForm->keyboardSink(), &press);
}

void sendMouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, at, glViewPictureForm->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(glViewPictureForm, &event);
}

// Lets the events run for a while, as a user's pause between two keys does.
void pause(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) {
        ProcessPendingEvents();
        QThread::msleep(5);
    }
}

// A surface the size of the screen that shows a drawing, as the picture form does.
class BareSurface : public QWidget
{
public:
    explicit BareSurface(QWidget* parent) : QWidget(parent), canvas(parent->size(), QImage::Format_RGB32)
    {
        setGeometry(parent->rect());
        show();
    }
    QImage canvas;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, canvas); }
};

// Opening on a 24-megapixel photograph, to the picture painted and full screen entered.
void OpenToFirstPaint24MP(benchmark::State& state)
{
    const QString folder = PhotoFolder(6000, 4000, 1);
    const QList<FileEntry> list = listOf(folder);
    for (auto _ : state) {
        OpenImageViewer(list, folder, pathOf(list.first()));
        paintNow();
        state.PauseTiming();
        closeViewer();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenToFirstPaint24MP)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same in fit mode: the photograph shown whole, smoothly reduced.
void OpenToFirstPaint24MPFit(benchmark::State& state)
{
    const FitMode fit;
    OpenToFirstPaint24MP(state);
}
BENCHMARK(OpenToFirstPaint24MPFit)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: QImageReader decoding the same photograph.
void DecodeAlone24MP(benchmark::State& state)
{
    const QString path = pathOf(listOf(PhotoFolder(6000, 4000, 1)).first());
    for (auto _ : state) {
        QImageReader reader(path);
        benchmark::DoNotOptimize(reader.read());
    }
}
BENCHMARK(DecodeAlone24MP)->Unit(benchmark::kMillisecond)->UseRealTime();

// Page Down through 50 photographs of 12 megapixels, with a pause between the keys; only the
// key to the painted picture is timed. The peak memory is counted above the start.
void pageDown(benchmark::State& state, int pauseMs)
{
    const QString folder = PhotoFolder(4000, 3000, 50);
    const QList<FileEntry> list = listOf(folder);
    const PeakMemoryAboveStart peak(state);
    OpenImageViewer(list, folder, pathOf(list.first()));
    for (auto _ : state) {
        pause(pauseMs);
        QElapsedTimer clock;
        clock.start();
        sendKey(Qt::Key_PageDown);
        paintNow();
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
    }
    const int shownLast = glViewCurNo;
    closeViewer();
    state.counters["pictures"] = shownLast + 1;
    state.counters["picture_MB"] = 4000.0 * 3000 * 4 / (1024 * 1024);
}

void PageDown12MPPauseHalfSecond(benchmark::State& state)
{
    pageDown(state, 500);
}
BENCHMARK(PageDown12MPPauseHalfSecond)->Iterations(49)->UseManualTime()->Unit(benchmark::kMillisecond);

// In fit mode: the pictures come reduced to the screen.
void PageDown12MPFitPauseHalfSecond(benchmark::State& state)
{
    const FitMode fit;
    pageDown(state, 500);
}
BENCHMARK(PageDown12MPFitPauseHalfSecond)->Iterations(49)->UseManualTime()->Unit(benchmark::kMillisecond);

// Without a pause the key waits for the picture still being decoded.
void PageDown12MPNoPause(benchmark::State& state)
{
    pageDown(state, 0);
}
BENCHMARK(PageDown12MPNoPause)->Iterations(49)->UseManualTime()->Unit(benchmark::kMillisecond);

// Another of 16 photographs of 12 megapixels decoded beforehand each time, so that, as when stepping
// through a folder, the picture painted is not fresh in the caches.
class DecodedPhotographs
{
public:
    DecodedPhotographs()
    {
        const QList<FileEntry> list = listOf(PhotoFolder(4000, 3000, 50));
        for (int i = 0; i < 16; ++i)
            m_pictures.append(QImageReader(pathOf(list.at(i))).read());
    }
    const QImage& next() { return m_pictures.at(m_next++ % m_pictures.size()); }

private:
    QList<QImage> m_pictures;
    int m_next = 0;
};

// Centred at its natural size on black, and shown.
void paintCentred(BareSurface& surface, const QImage& picture)
{
    {
        QPainter painter(&surface.canvas);
        painter.fillRect(surface.canvas.rect(), Qt::black);
        painter.drawImage(QPoint((surface.width() - picture.width()) / 2, (surface.height() - picture.height()) / 2),
                          picture);
    }
    surface.repaint();
}

// The floor of Page Down: painting an already decoded picture on a surface the size of the screen,
// with the same pause before each.
void PaintDecoded12MPPauseHalfSecond(benchmark::State& state)
{
    DecodedPhotographs pictures;
    BareSurface surface(glMainFrame->clientArea());
    for (auto _ : state) {
        pause(500);
        QElapsedTimer clock;
        clock.start();
        paintCentred(surface, pictures.next());
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
    }
}
BENCHMARK(PaintDecoded12MPPauseHalfSecond)->Iterations(49)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same paint back to back, without a pause: the machine is warmer.
void PaintDecoded12MPNoPause(benchmark::State& state)
{
    DecodedPhotographs pictures;
    BareSurface surface(glMainFrame->clientArea());
    for (auto _ : state)
        paintCentred(surface, pictures.next());
}
BENCHMARK(PaintDecoded12MPNoPause)->Unit(benchmark::kMillisecond)->UseRealTime();

// Dragging a 24-megapixel picture at 350 % by 8 pixels a move, to the moved picture painted; with
// zoomKeys 0 in fit mode, where the picture fits the screen and a drag repaints it in place.
void drag24MP(benchmark::State& state, int zoomKeys)
{
    const QString folder = PhotoFolder(6000, 4000, 1);
    const QList<FileEntry> list = listOf(folder);
    OpenImageViewer(list, folder, pathOf(list.first()));
    for (int i = 0; i < zoomKeys; ++i)
        sendKey(Qt::Key_Plus);
    const QPoint start(glViewPictureForm->width() / 2, glViewPictureForm->height() / 2);
    sendMouse(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    int step = 0;
    for (auto _ : state) {
        const QPoint at = start + QPoint(step % 2 == 0 ? 8 : 0, step % 2 == 0 ? 8 : 0);
        sendMouse(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
        paintNow();
        ++step;
    }
    sendMouse(QEvent::MouseButtonRelease, start, Qt::LeftButton, Qt::NoButton);
    state.counters["zoom"] = glZoomPercent;
    closeViewer();
}

void Drag24MPAt350(benchmark::State& state)
{
    drag24MP(state, 10);
}
BENCHMARK(Drag24MPAt350)->Unit(benchmark::kMillisecond)->UseRealTime();

void Drag24MPAtFit(benchmark::State& state)
{
    const FitMode fit;
    drag24MP(state, 0);
}
BENCHMARK(Drag24MPAtFit)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: the same picture drawn at 350 % into the screen and shown.
void PaintAt350Alone24MP(benchmark::State& state)
{
    const QImage picture = QImageReader(pathOf(listOf(PhotoFolder(6000, 4000, 1)).first())).read();
    BareSurface surface(glMainFrame->clientArea());
    const QSize shown = picture.size() * 3.5;
    int step = 0;
    for (auto _ : state) {
        const QPoint at(-shown.width() / 2 + (step % 2 == 0 ? 8 : 0), -shown.height() / 2);
        QPainter(&surface.canvas).drawImage(QRect(at, shown), picture);
        surface.repaint();
        ++step;
    }
}
BENCHMARK(PaintAt350Alone24MP)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor at fit as the viewer painted before: the picture drawn by nearest pixels at 17 %
// (1020 x 680) into the screen and shown.
void PaintAtFitAlone24MP(benchmark::State& state)
{
    const QImage picture = QImageReader(pathOf(listOf(PhotoFolder(6000, 4000, 1)).first())).read();
    BareSurface surface(glMainFrame->clientArea());
    const QSize shown(1020, 680);
    for (auto _ : state) {
        QPainter(&surface.canvas).drawImage(QRect(QPoint(2, 44), shown), picture);
        surface.repaint();
    }
}
BENCHMARK(PaintAtFitAlone24MP)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return RunScreenBenchmarks(argc, argv, RegisterFormProcedures);
}
