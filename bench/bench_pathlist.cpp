// The path list at 2,000,000 saved folders: reading it at start-up, noting a visited folder, and
// the F4 pop-up. Run from a release build on a 1024 x 768 screen, for example
//   QT_QPA_PLATFORM=offscreen:configfile=cmake/offscreen-1024x768.json build-bench/bench/bench_pathlist
#include "app/FormProcedureTable.h"
#include "bench/BenchSupport.h"
#include "browser/BrowserState.h"
#include "browser/PathList.h"
#include "browser/PathListFile.h"
#include "menu/LocalMenu.h"
#include "services/Scramble.h"

#include <QFile>
#include <QRandomGenerator>

namespace {

constexpr int Records = 2000000;

// Folders as people name them, each saved once; written once per run.
void writePathList()
{
    static bool written = false;
    if (written)
        return;
    const char* words[] = {"home", "Pictures", "2019", "Holiday", "beach", "Family", "raw", "export", "Trip"};
    QRandomGenerator random(5);
    QByteArray bytes;
    for (int i = 0; i < Records; ++i) {
        QString path;
        for (int n = 2 + random.bounded(4); n > 0; --n)
            path += '/' + QString(words[random.bounded(9)]);
        path += '/' + QString::number(i);
        bytes += ScrambleText(path).toLatin1() + QByteArray(" \0", 2);
    }
    QFile file(PathListFileName());
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the path list");
    written = true;
}

void LoadPathListOf2000000(benchmark::State& state)
{
    writePathList();
    for (auto _ : state)
        LoadPathList();
}
BENCHMARK(LoadPathListOf2000000)->Iterations(2)->Unit(benchmark::kMillisecond);

void VisitWithPathListOf2000000(benchmark::State& state)
{
    writePathList();
    LoadPathList();
    int i = 0;
    for (auto _ : state) {
        glCurFolderName = QStringLiteral("/not/saved/%1").arg(i++);
        NoteFolderInPathList(0);
    }
}
BENCHMARK(VisitWithPathListOf2000000)->Iterations(5)->Unit(benchmark::kMillisecond);

void PopUpOfPathListOf2000000(benchmark::State& state)
{
    writePathList();
    LoadPathList();
    for (auto _ : state) {
        ShowPathListMenu();
        glLocalMenu.UnLoadMenuClass();
        glLocalMenuOpenYN = 0;
    }
}
BENCHMARK(PopUpOfPathListOf2000000)->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The program's folder, where the path list lives, inside the run's folder.
    qputenv("XDG_DATA_HOME", BenchFolder().toLocal8Bit());
    return RunScreenBenchmarks(argc, argv, RegisterFormProcedures);
}
