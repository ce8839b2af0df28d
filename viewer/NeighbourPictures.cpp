#include "viewer/NeighbourPictures.h"

#include "menu/Thumbnails.h"
#include "platform/FileSystem.h"
#include "services/TextServices.h"

#include <QDateTime>
#include <QFuture>
#include <QList>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace {

// What a picture was decoded from: the same length and date mean the same file.
struct FileStamp
{
    qint64 length = -1;
    QDateTime modified;

    bool operator==(const FileStamp&) const = default;
};

FileStamp stampOf(const QString& path)
{
    return {FileSystem::Length(path), FileSystem::LocalDate(path)};
}

struct Prepared
{
    QString path;
    FileStamp stamp;
    QFuture<Picture> picture;
};

// One worker: an abandoned decoding still running is the only picture beyond the bound.
QThreadPool& worker()
{
    static QThreadPool pool;
    static const bool single = [] {
        pool.setMaxThreadCount(1);
        return true;
    }();
    Q_UNUSED(single);
    return pool;
}

QList<Prepared> neighbours;
// The picture supplied last, which is shown, and the one shown before it.
Prepared shown;
Prepared replaced;

Prepared prepare(const QString& path)
{
    return {path, stampOf(path), QtConcurrent::run(&worker(), [path] { return ThumbnailPicture(path, "LARGE"); })};
}

void drop(QList<Prepared>& pictures)
{
    // A decoding not yet started never starts; a running one is dropped when it ends.
    for (Prepared& prepared : pictures)
        prepared.picture.cancel();
    pictures.clear();
}

} // namespace

Picture SupplyViewerPicture(const QString& path)
{
    const FileStamp stamp = stampOf(path);
    Picture picture;
    bool ready = false;
    for (qsizetype i = 0; i < neighbours.size(); ++i) {
        if (neighbours.at(i).path != path)
            continue;
        Prepared taken = neighbours.takeAt(i);
        taken.picture.waitForFinished();
        ready = taken.stamp == stamp && !taken.picture.isCanceled() && taken.picture.resultCount() > 0;
        if (ready)
            picture = taken.picture.result();
        break;
    }
    if (!ready) {
        drop(neighbours);
        picture = ThumbnailPicture(path, "LARGE");
    }
    replaced = shown;
    shown = {path, stamp, QtFuture::makeReadyFuture(picture)};
    return picture;
}

void PrepareNeighbourPictures(const QString& previous, const QString& next)
{
    QList<Prepared> candidates = neighbours;
    if (!replaced.path.isEmpty())
        candidates.append(replaced);
    replaced = {};
    neighbours.clear();
    QList<qsizetype> missing;
    for (const QString& wanted : {next, previous}) {
        const QString path = TrimSpaces(wanted);
        if (path.isEmpty() || path == shown.path)
            continue;
        const auto found = std::find_if(candidates.begin(), candidates.end(),
                                        [&path](const Prepared& candidate) { return candidate.path == path; });
        if (found == candidates.end()) {
            missing.append(neighbours.size());
            neighbours.append({path, {}, {}});
        } else {
            neighbours.append(*found);
            candidates.erase(found);
        }
    }
    // The unwanted go before anything new is decoded.
    drop(candidates);
    for (qsizetype i : missing)
        neighbours[i] = prepare(neighbours.at(i).path);
}

QStringList PreparedNeighbourPaths()
{
    QStringList paths;
    for (const Prepared& prepared : neighbours)
        paths.append(prepared.path);
    return paths;
}

void DropNeighbourPictures()
{
    drop(neighbours);
    shown = {};
    replaced = {};
}

void StopNeighbourPictures()
{
    DropNeighbourPictures();
    worker().waitForDone();
}
