// A "LARGE" page of ten one-minute 1080p movies: our thumbnails (a frame a tenth in, scaled to the
// cell, film mark drawn) beside the thumbnailer's own command on the same files at the same size
// (the floor, each file a process of its own) and beside its library called bare. Processor time
// is counted over every thread (and, for the command, over its processes) as "cpu_ms" per page.
// Then what a broken movie costs before it gives the stock picture.
// Run from a release build:
//   QT_QPA_PLATFORM=offscreen build-rel/bench/bench_movies
#include "pictures/MovieFrame.h"
#include "pictures/Thumbnails.h"
#include "tests/support/MediaFiles.h"

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <ctime>
#include <libffmpegthumbnailer/videothumbnailerc.h>
#include <sys/resource.h>

namespace {

// A cell of the large view at 1024 x 768; a 16:9 frame fills its width.
const QSize Cell(160, 120);
constexpr int PageFiles = 10;

QString benchFolder()
{
    static QTemporaryDir dir;
    return dir.path();
}

// Ten movies of a moving test pattern, each in its own hue so that no two frames are alike; a low
// frame rate keeps their writing cheap, key frames every ten seconds as cameras space them.
const QStringList& page()
{
    static const QStringList paths = [] {
        QStringList written;
        for (int i = 0; i < PageFiles; ++i) {
            const QString path = QStringLiteral("%1/movie %2.mp4").arg(benchFolder()).arg(i);
            if (!MediaFiles::Ffmpeg({"-f", "lavfi", "-i", "testsrc2=s=1920x1080:r=5:d=60", "-vf",
                                     QStringLiteral("hue=h=%1").arg(i * 36), "-c:v", "libx264", "-preset", "ultrafast",
                                     "-g", "50", "-pix_fmt", "yuv420p", path}))
                qFatal("cannot write the movies (is ffmpeg installed?)");
            written.append(path);
        }
        return written;
    }();
    return paths;
}

// 0: the first movie of the page cut at a third; 1: a text file named as a Matroska movie;
// 2: a one-minute MP4 with sound only; 3: the first movie of the page with its index moved to the
// front, cut at a third.
const QString& brokenMovie(int which)
{
    static const QStringList paths = [] {
        const QString folder = benchFolder();
        QFile whole(page().first());
        whole.open(QIODevice::ReadOnly);
        const QByteArray bytes = whole.readAll();
        QFile cut(folder + "/cut.mp4");
        QFile text(folder + "/text.mkv");
        QByteArray lines;
        for (int i = 0; i < 20000; ++i)
            lines += QByteArray::number(i) + '\n';
        const bool written =
            cut.open(QIODevice::WriteOnly) && cut.write(bytes.left(bytes.size() / 3)) > 0 &&
            text.open(QIODevice::WriteOnly) && text.write(lines) > 0 &&
            MediaFiles::Ffmpeg({"-f", "lavfi", "-i", "sine=d=60", "-c:a", "aac", folder + "/tone.mp4"}) &&
            MediaFiles::Ffmpeg({"-i", page().first(), "-c", "copy", "-movflags", "+faststart", folder + "/front.mp4"});
        QFile front(folder + "/front.mp4");
        QFile frontCut(folder + "/front cut.mp4");
        if (!written || !front.open(QIODevice::ReadOnly) || !frontCut.open(QIODevice::WriteOnly) ||
            frontCut.write(front.readAll().left(bytes.size() / 3)) <= 0)
            qFatal("cannot write the broken movies");
        return QStringList{cut.fileName(), text.fileName(), folder + "/tone.mp4", frontCut.fileName()};
    }();
    return paths.at(which);
}

double childrenCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
}

// Processor time of this process's threads, plus that of its finished children.
class CpuPerPage
{
public:
    explicit CpuPerPage(benchmark::State& state) : m_state(state), m_own(std::clock()), m_children(childrenCpuMs()) {}
    ~CpuPerPage()
    {
        const double ms = 1000.0 * double(std::clock() - m_own) / CLOCKS_PER_SEC + childrenCpuMs() - m_children;
        m_state.counters["cpu_ms"] = benchmark::Counter(ms, benchmark::Counter::kAvgIterations);
    }
    CpuPerPage(const CpuPerPage&) = delete;
    CpuPerPage& operator=(const CpuPerPage&) = delete;

private:
    benchmark::State& m_state;
    std::clock_t m_own;
    double m_children;
};

void LargeMoviePage(benchmark::State& state)
{
    const QStringList& paths = page();
    CpuPerPage cpu(state);
    for (auto _ : state) {
        for (const QString& path : paths) {
            const Picture frame = ThumbnailPicture(path, "LARGE", Cell);
            if (frame.image().width() != Cell.width())
                state.SkipWithError("no frame");
            benchmark::DoNotOptimize(frame);
        }
    }
}

void ThumbnailerCommandPage(benchmark::State& state)
{
    const QStringList& paths = page();
    const QString out = benchFolder() + "/frame.rgb";
    CpuPerPage cpu(state);
    for (auto _ : state) {
        for (const QString& path : paths) {
            QProcess command;
            command.start("ffmpegthumbnailer",
                          {"-i", path, "-o", out, "-c", "rgb", "-s", QString::number(Cell.width()), "-t", "10%"});
            if (!command.waitForFinished(60000) || command.exitCode() != 0)
                state.SkipWithError("ffmpegthumbnailer failed (is it installed?)");
        }
    }
}

void ThumbnailerLibraryPage(benchmark::State& state)
{
    const QStringList& paths = page();
    CpuPerPage cpu(state);
    for (auto _ : state) {
        for (const QString& path : paths) {
            video_thumbnailer* maker = video_thumbnailer_create();
            image_data* frame = video_thumbnailer_create_image_data();
            maker->thumbnail_image_type = Rgb;
            video_thumbnailer_set_size(maker, Cell.width(), Cell.height());
            if (video_thumbnailer_generate_thumbnail_to_buffer(maker, QFile::encodeName(path).constData(), frame) != 0)
                state.SkipWithError("no frame");
            video_thumbnailer_destroy_image_data(frame);
            video_thumbnailer_destroy(maker);
        }
    }
}

void BrokenMovie(benchmark::State& state)
{
    const QString& path = brokenMovie(int(state.range(0)));
    // The cut one with its index in front still has frames before the cut.
    const bool framed = state.range(0) == 3;
    CpuPerPage cpu(state);
    for (auto _ : state) {
        if (MovieFrame(path, Cell).isEmpty() == framed)
            state.SkipWithError("unexpected result");
    }
}

} // namespace

BENCHMARK(BrokenMovie)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LargeMoviePage)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ThumbnailerCommandPage)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ThumbnailerLibraryPage)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    page();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
