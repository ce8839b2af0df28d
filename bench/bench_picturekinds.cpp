// The pictures of today, each kind on one core: a page of "LARGE" thumbnails beside the bare
// library decoding the same files to the same size (SVG: drawings with detail, rendered by Qt SVG
// into the cell); a "CACHED" page cold (no cache files) and warm; and what turning a 12-megapixel
// photograph upright and converting its colours cost beside its decode; a "CACHED" page of camera
// photographs with and without their EXIF thumbnail, and a "LARGE" page of them with the desktop's
// shared thumbnails missing and made. Run from a release build:
//   QT_QPA_PLATFORM=offscreen build-rel/bench/bench_picturekinds
#include "bench/PhotoLike.h"
#include "pictures/ColourProfile.h"
#include "pictures/Orientation.h"
#include "pictures/Picture.h"
#include "pictures/PictureLoading.h"
#include "pictures/Thumbnails.h"
#include "tests/support/PictureKinds.h"

#include <QBuffer>
#include <QColorSpace>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QRandomGenerator>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTransform>

#include <benchmark/benchmark.h>
#include <jxl/decode.h>
#include <libheif/heif.h>
#include <libraw/libraw.h>
#include <sys/resource.h>
#include <webp/decode.h>

namespace {

// A folder for the run's files, removed at the end.
QString BenchFolder()
{
    static QTemporaryDir dir;
    return dir.path();
}

const QStringList Kinds{"png", "webp", "tiff", "heic", "avif", "jxl", "dng"};
// A cell of the large view at 1024 x 768.
const QSize Cell(160, 120);
constexpr int PageFiles = 6;

// A drawing of 2400 x 1600 with the detail of real ones: gradients, and many filled and stroked
// curves in turned and faded groups.
QByteArray detailedDrawing(quint32 seed)
{
    QRandomGenerator random(seed);
    const auto colour = [&random] { return QColor::fromRgb(random.generate() | 0xFF000000).name(); };
    QString svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"2400\" height=\"1600\">\n<defs>\n";
    for (int i = 0; i < 32; ++i) {
        // Qt SVG reads a gradient only with its geometry given.
        const QString kind = i % 2 ? "radialGradient cx=\"0.5\" cy=\"0.5\" r=\"0.6\""
                                   : "linearGradient x1=\"0\" y1=\"0\" x2=\"1\" y2=\"0.4\"";
        svg += QStringLiteral("<%1 id=\"g%2\"><stop offset=\"0\" stop-color=\"%3\"/><stop offset=\"0.6\" "
                              "stop-color=\"%4\" stop-opacity=\"0.7\"/><stop offset=\"1\" stop-color=\"%5\"/></%6>\n")
                   .arg(kind)
                   .arg(i)
                   .arg(colour(), colour(), colour(), kind.section(' ', 0, 0));
    }
    svg += "</defs>\n<rect width=\"2400\" height=\"1600\" fill=\"url(#g0)\"/>\n";
    const auto point = [&random] {
        return QStringLiteral("%1 %2").arg(random.bounded(2400)).arg(random.bounded(1600));
    };
    for (int group = 0; group < 40; ++group) {
        svg += QStringLiteral("<g transform=\"rotate(%1 1200 800)\" opacity=\"0.%2\">\n")
                   .arg(random.bounded(360))
                   .arg(5 + random.bounded(5));
        for (int i = 0; i < 50; ++i) {
            svg +=
                QStringLiteral("<path d=\"M%1 C%2 %3 %4 S%5 %6 Z\" fill=\"%7\" stroke=\"%8\" stroke-width=\"%9\"/>\n")
                    .arg(point(), point(), point(), point(), point(), point())
                    .arg(random.bounded(3) ? QStringLiteral("url(#g%1)").arg(random.bounded(32)) : colour())
                    .arg(colour())
                    .arg(1 + random.bounded(6));
        }
        svg += "</g>\n";
    }
    return (svg + "</svg>\n").toUtf8();
}

// Six photographs of 2400 x 1600 in the kind, written once; camera files hold them as previews of
// cameras twice as large. SVG pages are drawings of that size.
const QStringList& page(const QString& kind)
{
    static QMap<QString, QStringList> pages;
    QStringList& paths = pages[kind];
    if (paths.isEmpty()) {
        const QString folder = BenchFolder() + '/' + kind;
        QDir().mkpath(folder);
        for (int i = 0; i < PageFiles; ++i) {
            const QByteArray bytes = kind == "svg"
                                         ? detailedDrawing(quint32(i + 1))
                                         : PictureKinds::Encode(PhotoLikeImage(2400, 1600, quint32(i + 1)), kind);
            const QString path = folder + QStringLiteral("/IMG_%1.%2").arg(i).arg(kind);
            QFile file(path);
            if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                qFatal("cannot write a %s photograph", qPrintable(kind));
            paths.append(path);
        }
    }
    return paths;
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage readScaled(QImageReader& reader)
{
    reader.setScaledSize(reader.size().scaled(Cell, Qt::KeepAspectRatio));
    return reader.read();
}

QImage heifAlone(const QByteArray& bytes)
{
    heif_context* context = heif_context_alloc();
    heif_context_read_from_memory_without_copy(context, bytes.constData(), size_t(bytes.size()), nullptr);
    heif_image_handle* handle = nullptr;
    heif_context_get_primary_image_handle(context, &handle);
    heif_image* decoded = nullptr;
    heif_decode_image(handle, &decoded, heif_colorspace_RGB, heif_chroma_interleaved_RGBA, nullptr);
    int stride = 0;
    const uint8_t* pixels = heif_image_get_plane_readonly(decoded, heif_channel_interleaved, &stride);
    const QImage image =
        QImage(pixels, heif_image_get_width(decoded, heif_channel_interleaved),
               heif_image_get_height(decoded, heif_channel_interleaved), stride, QImage::Format_RGBA8888)
            .scaled(Cell, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    heif_image_release(decoded);
    heif_image_handle_release(handle);
    heif_context_free(context);
    return image;
}

QImage jxlAlone(const QByteArray& bytes)
{
    JxlDecoder* decoder = JxlDecoderCreate(nullptr);
    JxlDecoderSubscribeEvents(decoder, JXL_DEC_FULL_IMAGE);
    JxlDecoderSetInput(decoder, reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
    JxlDecoderCloseInput(decoder);
    const JxlPixelFormat format{4, JXL_TYPE_UINT8, JXL_NATIVE_ENDIAN, 0};
    QImage image;
    for (JxlDecoderStatus status = JxlDecoderProcessInput(decoder); status != JXL_DEC_FULL_IMAGE;
         status = JxlDecoderProcessInput(decoder)) {
        if (status != JXL_DEC_NEED_IMAGE_OUT_BUFFER)
            qFatal("libjxl failed");
        JxlBasicInfo info{};
        JxlDecoderGetBasicInfo(decoder, &info);
        image = QImage(int(info.xsize), int(info.ysize), QImage::Format_RGBA8888);
        JxlDecoderSetImageOutBuffer(decoder, &format, image.bits(), size_t(image.sizeInBytes()));
    }
    JxlDecoderDestroy(decoder);
    return image.scaled(Cell, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage rawAlone(QByteArray bytes)
{
    auto raw = std::make_unique<LibRaw>();
    raw->open_buffer(bytes.data(), size_t(bytes.size()));
    raw->unpack_thumb();
    int error = 0;
    libraw_processed_image_t* preview = raw->dcraw_make_mem_thumb(&error);
    QByteArray jpeg = QByteArray::fromRawData(reinterpret_cast<const char*>(preview->data), preview->data_size);
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    const QImage image = readScaled(reader);
    LibRaw::dcraw_clear_mem(preview);
    return image;
}

QImage webpAlone(const QByteArray& bytes)
{
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.constData());
    int width = 0;
    int height = 0;
    WebPGetInfo(data, size_t(bytes.size()), &width, &height);
    QImage image(QSize(width, height).scaled(Cell, Qt::KeepAspectRatio), QImage::Format_ARGB32_Premultiplied);
    WebPDecoderConfig config;
    WebPInitDecoderConfig(&config);
    config.options.use_scaling = 1;
    config.options.scaled_width = image.width();
    config.options.scaled_height = image.height();
    config.output.colorspace = MODE_bgrA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = image.bits();
    config.output.u.RGBA.stride = int(image.bytesPerLine());
    config.output.u.RGBA.size = size_t(image.sizeInBytes());
    if (WebPDecode(data, size_t(bytes.size()), &config) != VP8_STATUS_OK)
        qFatal("libwebp failed");
    return image;
}

QImage svgAlone(const QString& path)
{
    QSvgRenderer renderer(path);
    QImage image(renderer.defaultSize().scaled(Cell, Qt::KeepAspectRatio), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// The floor: the kind's own library, asked for the cell's size where it can shrink while decoding.
QImage bareDecode(const QString& kind, const QString& path)
{
    if (kind == "webp")
        return webpAlone(bytesOf(path));
    if (kind == "svg")
        return svgAlone(path);
    if (kind == "heic" || kind == "avif")
        return heifAlone(bytesOf(path));
    if (kind == "jxl")
        return jxlAlone(bytesOf(path));
    if (kind == "dng")
        return rawAlone(bytesOf(path));
    QImageReader reader(path);
    return readScaled(reader);
}

// The desktop's shared thumbnails the large view writes, kept in the run's folder.
QString sharedThumbnails()
{
    return BenchFolder() + "/cache/thumbnails";
}

double processCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Each page decodes afresh: the shared thumbnails it wrote the last time are removed.
void LargePage(benchmark::State& state, const QString& kind)
{
    const QStringList& paths = page(kind);
    for (auto _ : state) {
        state.PauseTiming();
        QDir(sharedThumbnails()).removeRecursively();
        state.ResumeTiming();
        for (const QString& path : paths)
            benchmark::DoNotOptimize(ThumbnailPicture(path, "LARGE", Cell));
    }
}

void BareLibraryPage(benchmark::State& state, const QString& kind)
{
    const QStringList& paths = page(kind);
    for (auto _ : state) {
        for (const QString& path : paths)
            benchmark::DoNotOptimize(bareDecode(kind, path));
    }
}

void CachedPage(benchmark::State& state, const QString& kind, bool warm)
{
    const QStringList& paths = page(kind);
    const QString cacheFolder = QFileInfo(paths.first()).path() + "/STNF";
    for (const QString& path : paths)
        ThumbnailPicture(path, "CACHED");
    for (auto _ : state) {
        if (!warm) {
            state.PauseTiming();
            QDir(cacheFolder).removeRecursively();
            state.ResumeTiming();
        }
        for (const QString& path : paths)
            benchmark::DoNotOptimize(ThumbnailPicture(path, "CACHED"));
    }
}

// Six camera photographs of 12 and 16 megapixels, 4:3, the last three progressive; with their
// camera's 160 x 120 EXIF thumbnail or without one.
const QStringList& cameraPage(bool withThumbnail)
{
    static QMap<bool, QStringList> pages;
    QStringList& paths = pages[withThumbnail];
    if (paths.isEmpty()) {
        const QString folder = BenchFolder() + (withThumbnail ? "/camera with thumbnails" : "/camera");
        QDir().mkpath(folder);
        for (int i = 0; i < PageFiles; ++i) {
            const QImage photo =
                i % 2 ? PhotoLikeImage(4608, 3456, quint32(20 + i)) : PhotoLikeImage(4000, 3000, quint32(20 + i));
            const QImage thumbnail =
                withThumbnail ? photo.scaled(160, 120, Qt::IgnoreAspectRatio, Qt::SmoothTransformation) : QImage();
            QByteArray bytes = PictureKinds::JpegWithThumbnail(photo, thumbnail, 1, i >= PageFiles / 2);
            const QString path = folder + QStringLiteral("/DSC_%1.JPG").arg(i);
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                qFatal("cannot write a camera photograph");
            paths.append(path);
        }
    }
    return paths;
}

// A cold page: the folder's cache files removed before each. The CPU column counts this thread,
// all_threads_cpu_ms every thread of the process.
void CameraCachedPageCold(benchmark::State& state)
{
    const QStringList& paths = cameraPage(state.range(0) == 1);
    const QString cacheFolder = QFileInfo(paths.first()).path() + "/STNF";
    double cpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QDir(cacheFolder).removeRecursively();
        const double before = processCpuMs();
        state.ResumeTiming();
        for (const QString& path : paths)
            benchmark::DoNotOptimize(ThumbnailPicture(path, "CACHED"));
        cpu += processCpuMs() - before;
    }
    state.counters["all_threads_cpu_ms"] = cpu / double(state.iterations());
}

// A large-view cell at 1024 x 768, as the list bounds it.
const QSize LargeCell(192, 144);

// The large view of the camera page: 0 the bare decode for the cell, as without shared
// thumbnails; 1 none there yet (decoded, and the shared ones written); 2 all of them there.
void CameraLargePage(benchmark::State& state)
{
    const int shared = int(state.range(0));
    const QStringList& paths = cameraPage(false);
    QDir(sharedThumbnails()).removeRecursively();
    for (const QString& path : paths)
        ThumbnailPicture(path, "LARGE", LargeCell);
    double cpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (shared == 1)
            QDir(sharedThumbnails()).removeRecursively();
        const double before = processCpuMs();
        state.ResumeTiming();
        for (const QString& path : paths)
            benchmark::DoNotOptimize(shared == 0 ? LoadPictureFile(path, LargeCell)
                                                 : ThumbnailPicture(path, "LARGE", LargeCell));
        cpu += processCpuMs() - before;
    }
    state.counters["all_threads_cpu_ms"] = cpu / double(state.iterations());
}

// A 12-megapixel photograph as a JPEG: plain, or stored on its side (orientation 6) in Adobe RGB.
const QString& twelveMegapixels(bool turnedInAdobeRgb)
{
    static const QString plain = BenchFolder() + "/12mp.jpg";
    static const QString turned = BenchFolder() + "/12mp turned, Adobe RGB.jpg";
    static const bool written = [] {
        const QImage photo = PhotoLikeImage(4000, 3000, 12);
        QImage adobe = photo.transformed(QTransform().rotate(-90));
        adobe.setColorSpace(QColorSpace::AdobeRgb);
        QFile file(turned);
        return photo.save(plain, "JPEG", 92) && file.open(QIODevice::WriteOnly) &&
               file.write(PictureKinds::JpegWithOrientation(adobe, 6)) > 0;
    }();
    if (!written)
        qFatal("cannot write the photographs");
    return turnedInAdobeRgb ? turned : plain;
}

// The floor: the bare reader, neither turning nor converting.
void DecodeTwelveMegapixelsAlone(benchmark::State& state)
{
    for (auto _ : state) {
        QImageReader reader(twelveMegapixels(true));
        benchmark::DoNotOptimize(reader.read());
    }
}

// The program's decoding of the plain photograph and of the turned one in Adobe RGB: the
// difference is what turning and converting cost a JPEG, which does both while decoding.
// A JPEG converts and places each band on another thread while it decodes the next: the CPU column
// counts only this thread, all_threads_cpu_ms every thread of the process.
void LoadTwelveMegapixels(benchmark::State& state)
{
    const QString& path = twelveMegapixels(state.range(0) == 1);
    const double before = processCpuMs();
    for (auto _ : state)
        benchmark::DoNotOptimize(DecodePictureFile(path));
    state.counters["all_threads_cpu_ms"] = (processCpuMs() - before) / double(state.iterations());
}

// Each step alone on a decoded picture, as the other kinds take them.
void TurnTwelveMegapixelsUpright(benchmark::State& state)
{
    const QImage image(twelveMegapixels(false));
    for (auto _ : state)
        benchmark::DoNotOptimize(OrientedImage(image, 6));
}

void ConvertTwelveMegapixelsToSrgb(benchmark::State& state)
{
    QImage image(twelveMegapixels(false));
    image.setColorSpace(QColorSpace::AdobeRgb);
    for (auto _ : state) {
        state.PauseTiming();
        QImage own = image.copy();
        state.ResumeTiming();
        benchmark::DoNotOptimize(ImageInSrgb(std::move(own)));
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The shared thumbnails the large view writes stay in the run's folder.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(BenchFolder() + "/cache"));
    QGuiApplication app(argc, argv);
    // One core: the page's decoding is judged by what it costs, not by how many cores it finds.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    for (const QString& kind : Kinds) {
        const std::string name = kind.toStdString();
        benchmark::RegisterBenchmark(("LargePage/" + name).c_str(), LargePage, kind)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BareLibraryPage/" + name).c_str(), BareLibraryPage, kind)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("CachedPageCold/" + name).c_str(), CachedPage, kind, false)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("CachedPageWarm/" + name).c_str(), CachedPage, kind, true)
            ->Unit(benchmark::kMillisecond);
    }
    // Drawings are shown drawn afresh, so only their page is measured.
    benchmark::RegisterBenchmark("LargePage/svg", LargePage, QString("svg"))->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BareLibraryPage/svg", BareLibraryPage, QString("svg"))->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("CameraCachedPageCold", CameraCachedPageCold)
        ->ArgName("exif_thumbnail")
        ->Arg(0)
        ->Arg(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("CameraLargePage", CameraLargePage)
        ->ArgName("shared")
        ->Arg(0)
        ->Arg(1)
        ->Arg(2)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("DecodeTwelveMegapixelsAlone", DecodeTwelveMegapixelsAlone)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("LoadTwelveMegapixels", LoadTwelveMegapixels)
        ->ArgName("turned_adobe")
        ->Arg(0)
        ->Arg(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("TurnTwelveMegapixelsUpright", TurnTwelveMegapixelsUpright)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ConvertTwelveMegapixelsToSrgb", ConvertTwelveMegapixelsToSrgb)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
