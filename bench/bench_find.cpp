// The find's walk over a tree of 100,000 files in 5,000 folders with the default patterns, beside
// a bare recursive QDirIterator walk of the same tree; and what letting events run once per entry
// and redrawing the examined-file label once per match cost on top.
// Run from a release build, for example
//   QT_QPA_PLATFORM=offscreen:configfile=cmake/offscreen-1024x768.json build-bench/bench/bench_find
#include "dialogs/FindWalk.h"
#include "framework/TForm.h"
#include "framework/controls/Label.h"
#include "platform/Application.h"
#include "platform/Timing.h"
#include "services/FileKinds.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Built once at static initialization, so every benchmark walks with the same pattern list and
// none pays to build it.
const QStringList DefaultPatterns = ListableFilePatterns();

// 50 folders of 100 folders, 20 files in each of the 5,000, a third of them pictures.
QString tree()
{
    // The tree is built on the first call only and shared by every benchmark; the QTemporaryDir
    // removes it when the program exits.
    static QTemporaryDir dir;
    static bool made = false;
    if (!made) {
        // 50 × 100 gives 5,000 folders; at 20 files each that makes 100,000 files.
        for (int a = 0; a < 50; ++a) {
            for (int b = 0; b < 100; ++b) {
                const QString folder = dir.path() + QStringLiteral("/album%1/event%2").arg(a).arg(b);
                QDir().mkpath(folder);
                for (int f = 0; f < 20; ++f) {
                    // f % 3 == 0 holds for f = 0, 3, …, 18, so 7 of each folder's 20 files are
                    // jpg.
                    const char* kind = f % 3 == 0 ? "jpg" : (f % 3 == 1 ? "txt" : "xmp");
                    // The files are left empty. The number is zero-padded to four digits, from
                    // IMG_0000 to IMG_0019.
                    QFile file(folder + QStringLiteral("/IMG_%1.%2").arg(f, 4, 10, QChar('0')).arg(kind));
                    // Any file that cannot be created aborts the run, so a walk is never timed
                    // over a partial tree.
                    if (!file.open(QIODevice::WriteOnly))
                        qFatal("cannot write the tree");
                }
            }
        }
        // This is set only after the whole tree exists.
        made = true;
    }
    return dir.path();
}

// letEventsRun and label choose which of the three find variants is timed; a null label means no
// redraw.
void walkTree(benchmark::State& state, bool letEventsRun, Label* label)
{
    const QString root = tree();
    qint64 found = 0;
    for (auto _ : state) {
        // This is reset each iteration, so the counter reports the matches of one walk rather than
        // a sum.
        found = 0;
        // keepGoing always returns true, so the walk never stops early. Only the event processing
        // inside it varies.
        FindWalk walk(DefaultPatterns, {.keepGoing =
                                            [letEventsRun] {
                                                if (letEventsRun)
                                                    ProcessPendingEvents();
                                                return true;
                                            },
                                        .matched =
                                            [label](const QString& path) {
                                                if (label) {
                                                    label->setText(path);
                                                    // repaint paints at once rather than scheduling an
                                                    // update, so the redraw cost falls inside the timed
                                                    // walk.
                                                    label->repaint();
                                                }
                                            },
                                        .found = [&found](const QString&, const QString&, qint64) { ++found; }});
        walk.walk(root, false);
    }
    // This holds the count of the last iteration's walk.
    state.counters["found"] = double(found);
}

TForm* form()
{
    // The form is created and shown once and never deleted, so the label's repaints have a visible
    // window to draw into.
    static TForm* shown = [] {
        auto* f = new TForm(nullptr);
        f->setGeometry(0, 0, 400, 100);
        f->show();
        return f;
    }();
    return shown;
}

Label* examinedLabel()
{
    static Label* label = [] {
        // The label is a child of the shared form; its 10 + 380 width fits inside the form's 400.
        auto* l = new Label(form());
        l->setGeometry(10, 10, 380, 20);
        l->show();
        return l;
    }();
    return label;
}

void FindAsTheDialogDoes(benchmark::State& state)
{
    walkTree(state, true, examinedLabel());
}
BENCHMARK(FindAsTheDialogDoes)->Unit(benchmark::kMillisecond);

void FindWithoutLabelRedraw(benchmark::State& state)
{
    walkTree(state, true, nullptr);
}
BENCHMARK(FindWithoutLabelRedraw)->Unit(benchmark::kMillisecond);

void FindWithoutEventsOrRedraw(benchmark::State& state)
{
    walkTree(state, false, nullptr);
}
BENCHMARK(FindWithoutEventsOrRedraw)->Unit(benchmark::kMillisecond);

// The floor: every entry of the tree visited by Qt alone, without following links.
void BareRecursiveWalk(benchmark::State& state)
{
    const QString root = tree();
    for (auto _ : state) {
        qint64 entries = 0;
        // Hidden and system entries are included and folders are counted too. Subdirectories
        // without FollowSymlinks keeps links unfollowed, giving 100,000 files plus 5,050 folders.
        QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            ++entries;
        }
        // This keeps the loop from being optimized away, since entries is otherwise unused.
        benchmark::DoNotOptimize(entries);
    }
}
BENCHMARK(BareRecursiveWalk)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Application names are set before QApplication is constructed, and the configuration runs
    // after it.
    SetApplicationNames();
    QApplication app(argc, argv);
    ConfigureApplication();
    // QApplication has already removed the Qt arguments it recognizes from argc and argv, so the
    // benchmark library parses only what remains.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
