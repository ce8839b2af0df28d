#include "pictures/MovieFrame.h"

#include "pictures/PictureBudget.h"
#include "platform/FileSystem.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <memory>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/display.h>
#include <libavutil/log.h>
#include <libffmpegthumbnailer/videothumbnailerc.h>
}

namespace {

using Clock = std::chrono::steady_clock;

// libavformat asks this between reads: it is what bounds a broken file, since the thumbnailer has no
// time limit of its own.
int pastDeadline(void* deadline)
{
    return Clock::now() > *static_cast<Clock::time_point*>(deadline) ? 1 : 0;
}

void quietLibraries()
{
    static const bool quiet = [] {
        av_log_set_level(AV_LOG_QUIET);
        return true;
    }();
    Q_UNUSED(quiet);
}

void discardMessage(ThumbnailerLogLevel, const char*) {}

struct ContextCloser
{
    void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};
using Context = std::unique_ptr<AVFormatContext, ContextCloser>;

// Opened by us, so that every read asks for the deadline; the thumbnailer takes it as given.
Context openMovie(const QByteArray& file, Clock::time_point* deadline)
{
    AVFormatContext* context = avformat_alloc_context();
    if (!context)
        return {};
    context->interrupt_callback.callback = pastDeadline;
    context->interrupt_callback.opaque = deadline;
    // On failure avformat_open_input frees the context itself.
    if (avformat_open_input(&context, file.constData(), nullptr, nullptr) != 0)
        return {};
    return Context(context);
}

struct VideoShape
{
    // As stored, with its pixel aspect; invalid while the container has not said it.
    QSize stored;
    // A phone's movie stored on its side: the thumbnailer stands its frame upright.
    bool turned = false;
    QSize shown() const { return turned ? stored.transposed() : stored; }
};

VideoShape videoShape(const AVFormatContext& context)
{
    for (unsigned i = 0; i < context.nb_streams; ++i) {
        const AVStream& stream = *context.streams[i];
        const AVCodecParameters& video = *stream.codecpar;
        if (video.codec_type != AVMEDIA_TYPE_VIDEO || video.width <= 0 || video.height <= 0)
            continue;
        const AVRational aspect = video.sample_aspect_ratio;
        const qint64 width =
            aspect.num > 0 && aspect.den > 0 ? qint64(video.width) * aspect.num / aspect.den : video.width;
        size_t matrixSize = 0;
        const uint8_t* matrix = av_stream_get_side_data(&stream, AV_PKT_DATA_DISPLAYMATRIX, &matrixSize);
        const double rotation = matrix && matrixSize >= 9 * sizeof(int32_t)
                                    ? av_display_rotation_get(reinterpret_cast<const int32_t*>(matrix))
                                    : 0.0;
        const int quarterTurns = std::isnan(rotation) ? 0 : int(std::lround(rotation / 90.0));
        return {QSize(int(std::clamp<qint64>(width, 1, 65535)), video.height), quarterTurns % 2 != 0};
    }
    return {};
}

struct Thumbnailer
{
    video_thumbnailer* maker = video_thumbnailer_create();
    image_data* frame = video_thumbnailer_create_image_data();
    ~Thumbnailer()
    {
        if (frame)
            video_thumbnailer_destroy_image_data(frame);
        if (maker)
            video_thumbnailer_destroy(maker);
    }
    Thumbnailer() = default;
    Thumbnailer(const Thumbnailer&) = delete;
    Thumbnailer& operator=(const Thumbnailer&) = delete;
};

} // namespace

Picture MovieFrame(const QString& path, QSize bound, std::chrono::milliseconds timeLimit)
{
    // Only regular files: a FIFO or a device would block or never end.
    if (!FileSystem::IsRegularFile(path))
        return {};
    quietLibraries();
    Clock::time_point deadline = Clock::now() + timeLimit;
    const QByteArray file = QFile::encodeName(path);
    Context context = openMovie(file, &deadline);
    if (!context)
        return {};
    // A movie smaller than the bound is decoded at its own size, never enlarged. The thumbnailer
    // sizes the frame before it stands it upright.
    const VideoShape header = videoShape(*context);
    const QSize shown = header.shown();
    const bool bounded = bound.isValid() && !bound.isEmpty();
    const QSize upright =
        shown.isValid() && (!bounded || (shown.width() <= bound.width() && shown.height() <= bound.height())) ? shown
                                                                                                              : bound;
    const QSize decoded = header.turned ? upright.transposed() : upright;
    Thumbnailer thumbnailer;
    if (!thumbnailer.maker || !thumbnailer.frame)
        return {};
    video_thumbnailer_set_log_callback(thumbnailer.maker, discardMessage);
    thumbnailer.maker->thumbnail_image_type = Rgb;
    thumbnailer.maker->seek_percentage = 10;
    thumbnailer.maker->av_format_context = context.get();
    video_thumbnailer_set_size(thumbnailer.maker, decoded.isValid() ? decoded.width() : 0,
                               decoded.isValid() ? decoded.height() : 0);
    if (video_thumbnailer_generate_thumbnail_to_buffer(thumbnailer.maker, file.constData(), thumbnailer.frame) != 0)
        return {};
    const image_data& frame = *thumbnailer.frame;
    const int width = frame.image_data_width;
    const int height = frame.image_data_height;
    if (!frame.image_data_ptr || !FitsPictureBudget(width, height) ||
        frame.image_data_size < qint64(width) * height * 3)
        return {};
    QImage image = QImage(frame.image_data_ptr, width, height, width * 3, QImage::Format_RGB888)
                       .convertToFormat(QImage::Format_RGB32);
    const QSize natural = videoShape(*context).stored.isValid() ? videoShape(*context).shown() : image.size();
    // Without a size in the header the frame came at the bound, which may be larger than the movie.
    if (image.width() > natural.width() || image.height() > natural.height())
        image = image.scaled(natural, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return Picture(std::move(image), natural);
}
