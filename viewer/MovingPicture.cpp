#include "viewer/MovingPicture.h"

#include "framework/TForm.h"
#include "framework/controls/ImageControl.h"
#include "platform/Timing.h"
#include "viewer/ViewerForms.h"
#include "viewer/ViewerPicture.h"
#include "viewer/ViewerState.h"

#include <QFile>
#include <QImageReader>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace {

// A frame without a delay of its own stays this long, as browsers show such files.
constexpr int ShortestDelayMs = 20;

struct Playing
{
    QString path;
    std::unique_ptr<QImageReader> reader;
    QPointer<QTimer> timer;
    qint64 frameShownAt = 0;
    int delay = 0;
    // Further rounds to play; -1 for ever.
    int roundsLeft = 0;
};
Playing playing;

// Only GIF and animated WebP move. Told from the first bytes, which spares every other picture
// the asking round Qt's readers.
bool mayMove(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(21);
    // WebP's extended header flags animation in the byte after its chunk size.
    return head.startsWith("GIF8") ||
           (head.size() == 21 && head.startsWith("RIFF") && head.mid(8, 8) == "WEBPVP8X" && (quint8(head[20]) & 0x02));
}

std::unique_ptr<QImageReader> openFrames(const QString& path)
{
    auto reader = std::make_unique<QImageReader>(path);
    reader->setDecideFormatFromContent(true);
    reader->setAutoTransform(false);
    return reader;
}

void schedule(int remainingMs)
{
    if (playing.timer)
        playing.timer->start(qMax(1, remainingMs));
}

void frameShown()
{
    playing.frameShownAt = TickCount();
    playing.delay = qMax(ShortestDelayMs, playing.reader->nextImageDelay());
    schedule(playing.delay);
}

// The next frame, from the start again when the file's rounds allow; a null image at the end.
QImage nextFrame()
{
    QImage frame = playing.reader->read();
    if (!frame.isNull() || playing.roundsLeft == 0)
        return frame;
    if (playing.roundsLeft > 0)
        --playing.roundsLeft;
    playing.reader = openFrames(playing.path);
    return playing.reader->read();
}

void tick()
{
    const qint64 shownFor = TickCount() - playing.frameShownAt;
    if (shownFor < playing.delay) {
        schedule(static_cast<int>(playing.delay - shownFor));
        return;
    }
    ImageControl* holder = ViewerHolderImage();
    const QImage frame = holder && playing.reader ? nextFrame() : QImage();
    if (frame.isNull()) {
        StopMovingPicture();
        return;
    }
    // A frame with transparent parts must not show the one before through them.
    if (frame.hasAlphaChannel())
        ClearViewerPicture();
    holder->setPicture(Picture(frame, holder->picture().naturalSize()));
    PaintViewerPicture();
    frameShown();
}

} // namespace

void PlayMovingPicture(const QString& path)
{
    StopMovingPicture();
    if (!glViewPictureForm || !mayMove(path))
        return;
    auto reader = openFrames(path);
    if (!reader->supportsAnimation() || reader->imageCount() == 1 || reader->read().isNull())
        return;
    playing.path = path;
    playing.reader = std::move(reader);
    const int loops = playing.reader->loopCount();
    playing.roundsLeft = loops < 0 ? -1 : loops;
    auto* timer = new QTimer(glViewPictureForm);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer, &QTimer::timeout, timer, tick);
    playing.timer = timer;
    frameShown();
}

bool StopMovingPicture()
{
    const bool wasPlaying = MovingPicturePlays();
    // It may be its own timer's timeout that stops it.
    if (playing.timer) {
        playing.timer->stop();
        playing.timer->deleteLater();
    }
    playing = Playing();
    return wasPlaying;
}

bool MovingPicturePlays()
{
    return playing.reader != nullptr;
}
