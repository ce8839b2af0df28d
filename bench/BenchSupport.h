#pragma once

#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>
#include <ctime>
#include <functional>

class TForm;

// Starts the program as the screen benchmarks need it (application, screen metrics, skins, a main
// frame shown maximised with its list base form), lets registerProcedures add form procedures,
// then runs every benchmark of the executable.
int RunScreenBenchmarks(int argc, char** argv, const std::function<void()>& registerProcedures = {});

// A folder for the run's files, removed at the end.
QString BenchFolder();
// A folder of count photograph-like JPEGs of the given size, every other one progressive; written
// once per run.
QString PhotoFolder(int width, int height, int count);

// Shows a folder in the browser in a view, as a folder read does.
void ShowFolderInView(const QString& folder, const QString& view);
// Whether at least that many cells of a list's page (all when it has fewer) show their picture;
// without a page, the file list's.
bool PageThumbnailsArrived(int atLeast = 1 << 30, const TForm* page = nullptr);
// Waits until they do; the milliseconds waited.
double WaitForPageThumbnails(int atLeast = 1 << 30, const TForm* page = nullptr);
// Waits until a thumbnail is made, or a tenth of a second.
void WaitForNextThumbnail();
// Drops every thumbnail made so far and waits for the work under way, so the next page is cold;
// the desktop's shared thumbnails go too unless kept.
void ForgetMadeThumbnails(bool keepSharedThumbnails = false);
// The files whose pictures the file list's page shows.
QStringList PagePictures();

// The floor of a warm cached page: every cache file of the folder's "STNF" read back alone.
void ReadCacheFilesBack(benchmark::State& state, const QString& folder);

// The peak resident memory from here to the end of the scope, counted above the resident memory
// here, as the counter "peak_MB_above_start" (Linux: the peak is started afresh).
class PeakMemoryAboveStart
{
public:
    explicit PeakMemoryAboveStart(benchmark::State& state);
    ~PeakMemoryAboveStart();
    PeakMemoryAboveStart(const PeakMemoryAboveStart&) = delete;
    PeakMemoryAboveStart& operator=(const PeakMemoryAboveStart&) = delete;

private:
    benchmark::State& m_state;
    qint64 m_startKB;
};

// The processor time of every thread of the program over a benchmark's loop, per iteration: on a
// machine whose other core is busy, work done on two cores is judged by what it costs.
class AllThreadsCpu
{
public:
    explicit AllThreadsCpu(benchmark::State& state) : m_state(state), m_start(std::clock()) {}
    ~AllThreadsCpu()
    {
        const double ms = 1000.0 * double(std::clock() - m_start) / CLOCKS_PER_SEC;
        m_state.counters["cpu_all_threads_ms"] = benchmark::Counter(ms, benchmark::Counter::kAvgIterations);
    }
    AllThreadsCpu(const AllThreadsCpu&) = delete;
    AllThreadsCpu& operator=(const AllThreadsCpu&) = delete;

private:
    benchmark::State& m_state;
    std::clock_t m_start;
};
