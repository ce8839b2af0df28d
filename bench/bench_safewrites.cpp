// The overwrite of a paste through the safe writer (temporary file, every write checked, synced,
// renamed) against the floor: cp of the same file in the same run, bare and followed by a sync of
// the copy. A pasted file is a photograph or a film: bytes without pattern.
#include "platform/FileSystem.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <unistd.h>
#include <utility>

namespace {

QString folder()
{
    static QTemporaryDir dir;
    return dir.path();
}

// A file of megabytes random bytes, written once per run, and a target of that name beside it.
QString sourceOf(qint64 megabytes)
{
    const QString path = folder() + QStringLiteral("/film-%1.mp4").arg(megabytes);
    if (QFile::exists(path))
        return path;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write the source");
    QByteArray block(1 << 20, Qt::Uninitialized);
    QRandomGenerator random(megabytes);
    for (qint64 i = 0; i < megabytes; ++i) {
        random.fillRange(reinterpret_cast<quint32*>(block.data()), block.size() / 4);
        if (file.write(block) != block.size())
            qFatal("cannot write the source");
    }
    return path;
}

QString targetOf(const QString& source)
{
    const QString target = folder() + "/target-" + QFile(source).fileName().section('/', -1);
    if (!QFile::exists(target))
        QFile::copy(source, target);
    return target;
}

// Every file made before the first contender starts and on the disk, so that none of them meets
// the write-back of another's set-up.
void prepare(const QList<qint64>& sizes)
{
    for (qint64 megabytes : sizes)
        targetOf(sourceOf(megabytes));
    ::sync();
}

void OverwritePaste(benchmark::State& state)
{
    const QString source = sourceOf(state.range(0));
    const QString target = targetOf(source);
    for (auto _ : state) {
        if (!FileSystem::OverwriteFile(source, target))
            state.SkipWithError("the overwrite failed");
    }
    state.SetBytesProcessed(state.iterations() * state.range(0) << 20);
}

void runShell(benchmark::State& state, const QString& command, const QString& source)
{
    const QString target = targetOf(source);
    for (auto _ : state) {
        if (QProcess::execute("sh", {"-c", command.arg(source, target)}) != 0)
            state.SkipWithError("the copy failed");
    }
    state.SetBytesProcessed(state.iterations() * state.range(0) << 20);
}

void CpFloor(benchmark::State& state)
{
    runShell(state, QStringLiteral("cp '%1' '%2'"), sourceOf(state.range(0)));
}

void CpThenSyncFloor(benchmark::State& state)
{
    runShell(state, QStringLiteral("cp '%1' '%2' && sync '%2'"), sourceOf(state.range(0)));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const QList<qint64> sizes{64, 1024};
    prepare(sizes);
    // Each size through all three before the next size, so that they meet the same page cache and
    // disk.
    const std::pair<const char*, void (*)(benchmark::State&)> contenders[] = {
        {"OverwritePaste", OverwritePaste}, {"CpFloor", CpFloor}, {"CpThenSyncFloor", CpThenSyncFloor}};
    for (qint64 megabytes : sizes) {
        for (const auto& [name, run] : contenders) {
            benchmark::RegisterBenchmark(name, run)->Arg(megabytes)->Iterations(3)->UseRealTime()->Unit(
                benchmark::kMillisecond);
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
