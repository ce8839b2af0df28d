/*
 * Prepares the program the way the screen benchmarks expect, then gives them helpers for folders
 * of photographs, for showing a folder and for waiting on thumbnails. RunScreenBenchmarks builds
 * the application, screen metrics, skins and a maximised main frame, and only then hands control
 * to Google Benchmark. The wait helpers count the Image1 cells of the file list's page, sleeping
 * in an event loop that PagePrefetch's thumbnailReady signal or a 100 ms timer wakes. Two scoped
 * classes write their counters into the benchmark state when they are destroyed.
 */
#include "bench/BenchSupport.h"

#include "bench/PhotoLike.h"
#include "browser/BrowserLists.h"
#include "browser/BrowserState.h"
#include "browser/FolderList.h"
#include "framework/MDITForm.h"
#include "framework/TForm.h"
#include "framework/WheelHook.h"
#include "framework/controls/ImageControl.h"
#include "pictures/PagePrefetch.h"
#include "platform/Application.h"
#include "platform/Timing.h"
#include "services/ScreenMetrics.h"
#include "services/Skins.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImageReader>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

int RunScreenBenchmarks(int argc, char** argv, const std::function<void()>& registerProcedures)
{
    SetApplicationNames();
    QApplication app(argc, argv);
    ConfigureApplication();
    InitScreenMetrics();
    BuildSkinTable();
    if (registerProcedures)
        registerProcedures();
    MDITForm mainFrame;
    mainFrame.showMaximisedOnScreen();
    // glMainFrame is set, and the list base form is made, before any benchmark runs, so every
    // benchmark finds them in place.
    glMainFrame = &mainFrame;
    EnsureListBaseForm();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

QString BenchFolder()
{
    // The static is made on the first call, so every later call returns the same folder, and it is
    // removed when the program ends.
    static QTemporaryDir dir;
    return dir.path();
}

QString PhotoFolder(int width, int height, int count)
{
    // The name holds the count and the size, so for example 25 photos of 4000 by 3000 go to "25
    // photos 4000x3000" and a different request never reuses that folder.
    const QString folder = BenchFolder() + QStringLiteral("/%1 photos %2x%3").arg(count).arg(width).arg(height);
    if (!QDir(folder).exists()) {
        QDir().mkpath(folder);
        for (int i = 0; i < count; ++i) {
            // Names are padded to four digits (IMG_0000.jpg), seed i + 1 makes each picture differ
            // yet repeat on every run, and odd i are progressive.
            if (!WritePhotoLikeJpeg(folder + QStringLiteral("/IMG_%1.jpg").arg(i, 4, 10, QChar('0')), width, height,
                                    static_cast<quint32>(i + 1), i % 2 ? JpegScan::Progressive : JpegScan::Baseline))
                qFatal("cannot write a photograph");
        }
    }
    return folder;
}

void ShowFolderInView(const QString& folder, const QString& view)
{
    // The globals must be set before ShowFolderList reads them; the pending events are then run so
    // the page is built when this returns.
    glCurFolderName = folder;
    glCurThumbNailType = view;
    ShowFolderList(QString(), 1);
    ProcessPendingEvents();
}

// Cells whose Tag is blank hold no picture and are not counted. With the default atLeast and 25
// cells, all 25 must be shown; with atLeast 1 one is enough; with no cells at all the test passes
// at once.
bool PageThumbnailsArrived(int atLeast, const TForm* page)
{
    int arrived = 0;
    int cells = 0;
    const TForm* form = page ? page : glFileListMenu.GetMenuForm();
    for (int k : form->loadedIndexes(ArrayId::Image1)) {
        const auto* image = form->elementAs<ImageControl>(ArrayId::Image1, k);
        if (image->property("Tag").toString().trimmed().isEmpty())
            continue;
        ++cells;
        arrived += image->picture().isEmpty() ? 0 : 1;
    }
    return arrived >= qMin(atLeast, cells);
}

double WaitForPageThumbnails(int atLeast, const TForm* page)
{
    QElapsedTimer waited;
    waited.start();
    // Each wait lasts at most 100 ms, so the check runs again at least ten times a second even if
    // no signal comes.
    while (!PageThumbnailsArrived(atLeast, page))
        WaitForNextThumbnail();
    ProcessPendingEvents();
    // Nanoseconds are turned into milliseconds.
    return double(waited.nsecsElapsed()) / 1e6;
}

void WaitForNextThumbnail()
{
    // Sleeps in an event loop: a loop that polled would take a core from the workers.
    QEventLoop loop;
    // Whichever comes first, the thumbnail signal or the timer, quits the loop; both connections
    // use the loop as their context, so they end with it.
    QObject::connect(&PagePrefetch::instance(), &PagePrefetch::thumbnailReady, &loop, &QEventLoop::quit);
    QTimer::singleShot(100, &loop, &QEventLoop::quit);
    loop.exec();
}

void ForgetMadeThumbnails(bool keepSharedThumbnails)
{
    // Pending events run after the drop so that whatever was under way settles before the next
    // page.
    PagePrefetch::instance().dropAll();
    ProcessPendingEvents();
    if (!keepSharedThumbnails)
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/thumbnails")
            .removeRecursively();
}

QStringList PagePictures()
{
    QStringList paths;
    const TForm* form = glFileListMenu.GetMenuForm();
    for (int k : form->loadedIndexes(ArrayId::Image1)) {
        // The cells hold their text as the list shows it, with a space before the path.
        const QString path = form->element(ArrayId::Image1, k)->property("Tag").toString().trimmed();
        if (!path.isEmpty())
            paths.append(path);
    }
    return paths;
}

void ReadCacheFilesBack(benchmark::State& state, const QString& folder)
{
    const QStringList caches = QDir(folder + "/STNF").entryList(QDir::Files);
    for (auto _ : state) {
        for (const QString& name : caches) {
            QImageReader reader(folder + "/STNF/" + name);
            reader.setDecideFormatFromContent(true);
            benchmark::DoNotOptimize(reader.read());
        }
    }
    // The count of cache files read per iteration, to set the time against.
    state.counters["caches"] = double(caches.size());
}

namespace {

// Returns the first number after the field's name in /proc/self/status, in kB: "VmRSS:   123456
// kB" gives 123456. Returns 0 when the file cannot be read or the field is missing.
qint64 statusKB(const char* field)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

} // namespace

// The starting memory is read before clear_refs is written; when that write fails, the peak read
// later is the whole run's.
PeakMemoryAboveStart::PeakMemoryAboveStart(benchmark::State& state) : m_state(state), m_startKB(statusKB("VmRSS:"))
{
    QFile clear("/proc/self/clear_refs");
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

PeakMemoryAboveStart::~PeakMemoryAboveStart()
{
    // Kilobytes above the start become megabytes: 204800 kB gives 200.
    m_state.counters["peak_MB_above_start"] = double(statusKB("VmHWM:") - m_startKB) / 1024;
}
