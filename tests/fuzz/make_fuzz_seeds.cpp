// Writes the seed corpora of the fuzz targets, made by the program's own writers and the tests'
// byte writers: make_fuzz_seeds FOLDER gives FOLDER/<target>/<seed> for every target. The
// "picture" seeds hold the corrupt-picture corpus under its own names. The "soundcover" seeds are
// sound files that ffmpeg writes at seed-making time, with covers added by TagLib.
#include "browser/AlbumFile.h"
#include "browser/BrowserState.h"
#include "browser/PathListFile.h"
#include "platform/Application.h"
#include "services/Skins.h"
#include "shell/Settings.h"
#include "tests/support/CorruptPictures.h"
#include "tests/support/MediaFiles.h"
#include "tests/support/MetafileBytes.h"
#include "tests/support/PictureBytes.h"
#include "tests/support/PictureKinds.h"

#include <QColorSpace>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTransform>

#include <cstdlib>

namespace {

// Set in main() from the command line before any seed is written; every seed lands under it.
QString seedRoot;

// Writes one seed as seedRoot/target/name, making the target's folder first. Names may hold spaces
// and commas. The program stops with exit code 1 when the file cannot be opened or fewer bytes are
// written than given.
void write(const QString& target, const QString& name, const QByteArray& bytes)
{
    const QString folder = seedRoot + '/' + target;
    QDir().mkpath(folder);
    QFile out(folder + '/' + name);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size()) {
        QTextStream(stderr) << "cannot write " << out.fileName() << '\n';
        std::exit(1);
    }
}

// Gives an empty array when the file cannot be opened, so an unreadable file quietly becomes an
// empty seed.
QByteArray bytesOf(const QString& file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// Alternating one-pixel squares chosen by whether x + y is odd: (0,0) gets the blue
// qRgb(20,20,220) and (1,0) the red qRgb(200,30,30).
QImage checkerboard(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, (x + y) % 2 ? qRgb(200, 30, 30) : qRgb(20, 20, 220));
    }
    return image;
}

// Fills the "picture" target: first every corrupt sample under its own name, then well-formed
// pictures made by the tests' byte writers and by PictureKinds from checkerboards.
void pictureSeeds()
{
    for (const CorruptPictures::Sample& sample : CorruptPictures::All())
        write("picture", sample.name, sample.bytes);
    write("picture", "bmp.bmp", PictureBytes::Bmp(7, 5));
    write("picture", "jpeg.jpg", PictureBytes::Jpeg(24, 16));
    write("picture", "gif.gif", PictureBytes::Gif());
    write("picture", "ico.ico", PictureBytes::Ico(16));
    write("picture", "cur.cur", PictureBytes::Cur(32));
    write("picture", "png.png", PictureBytes::Png(5, 4));
    write("picture", "run length bmp.bmp", PictureBytes::RunLengthBmp(8, 8));
    write("picture", "wmf.wmf", MetafileBytes::SampleWmf().bytes());
    write("picture", "emf.emf", MetafileBytes::SampleEmf().bytes());
    const QImage small = checkerboard(24, 16);
    // "%1.%1" fills both places with the kind, so "webp" becomes the seed "webp.webp".
    for (const char* kind : {"png", "webp", "tiff", "heic", "avif", "jxl", "svg", "dng"})
        write("picture", QStringLiteral("%1.%1").arg(kind), PictureKinds::Encode(small, kind));
    write("picture", "turned jpeg.jpg", PictureKinds::JpegWithOrientation(small, 6));
    write("picture", "turned png.png", PictureKinds::PngWithOrientation(small, 7));
    // Larger than the fuzzed thumbnails' bound, so that libwebp scales it.
    write("picture", "webp larger than a cell.webp", PictureKinds::Encode(checkerboard(480, 320), "webp"));
    write("picture", "turned webp.webp", PictureKinds::WebpWithOrientation(small, 6));
    write("picture", "webp with profile.webp",
          PictureKinds::WebpWithProfile(small, QColorSpace(QColorSpace::DisplayP3).iccProfile()));
    // Two frames on a 24×16 canvas: the full picture at (0,0), then a 12×8 piece at (4,2).
    write("picture", "animated webp.webp",
          PictureKinds::AnimatedWebp(small.size(), {{QPoint(0, 0), small}, {QPoint(4, 2), checkerboard(12, 8)}}));
    // The same frames in the other order, so the first frame covers only a 12×8 part of the
    // canvas, starting at (2,2).
    write("picture", "animated webp, first frame a part.webp",
          PictureKinds::AnimatedWebp(small.size(), {{QPoint(2, 2), checkerboard(12, 8)}, {QPoint(0, 0), small}}));
    write("picture", "heic coded display p3.heic", PictureKinds::HeifWithCodedColour(small, 12, 13));
    // Longer than a picture shown as it is, so that the cached view looks for their thumbnails.
    write("picture", "jpeg with thumbnail.jpg",
          PictureKinds::JpegWithThumbnail(checkerboard(320, 240), checkerboard(80, 60), 6));
    write("picture", "tiff with thumbnail.tif",
          PictureKinds::TiffWithThumbnail(checkerboard(120, 90), checkerboard(80, 60)));
}

// Fills the "wmf" and "emf" targets with metafiles built by MetafileBytes' chained writers; each
// pair's text is the seed's file name.
void metafileSeeds()
{
    using namespace MetafileBytes;
    const QImage bitmap = checkerboard(6, 4);
    // Beside the named drawing calls, some seeds add raw records given by number with Words or
    // Longs payloads, so the player also meets records that have no builder call of their own.
    QList<QPair<QString, Wmf>> wmfs{
        {"sample", SampleWmf()},
        {"standard", Wmf().createBrush(Qt::green).selectObject(0).rectangle(QRect(0, 0, 50, 40))},
        {"mapping", Wmf(QRect(0, 0, 1000, 800), 1000)
                        .setMapMode(8)
                        .setWindowOrg({10, 10})
                        .setWindowExt({500, 400})
                        .setViewportOrg({0, 0})
                        .setViewportExt({200, 160})
                        .ellipse(QRect(20, 20, 300, 200))},
        {"shapes", Wmf(QRect(0, 0, 4000, 3000), 1440)
                       .createPen(Qt::blue, 30, 2)
                       .selectObject(0)
                       .createBrush(Qt::yellow, 2, 3)
                       .selectObject(1)
                       .pie(QRect(100, 100, 2000, 1500), {2000, 100}, {100, 1500})
                       .polygon({{0, 0}, {3000, 200}, {1500, 2800}})
                       .polyline({{10, 10}, {3900, 2900}, {10, 2900}})
                       .deleteObject(0)},
        {"clip and state", Wmf(QRect(0, 0, 4000, 3000), 1440)
                               .saveDC()
                               .intersectClipRect(QRect(500, 500, 1000, 1000))
                               .createBrush(Qt::red)
                               .selectObject(0)
                               .rectangle(QRect(0, 0, 4000, 3000))
                               .restoreDC(-1)},
        {"bitmap", Wmf(QRect(0, 0, 2000, 2000), 1440).stretchDib(QRect(100, 100, 1200, 800), bitmap)},
        {"floods, regions and code pages", Wmf(QRect(0, 0, 4000, 3000), 1440)
                                               .setMapMode(7)
                                               .setWindowExt({400, 300})
                                               .createBrush(Qt::red)
                                               .selectObject(0)
                                               .rectangle(QRect(10, 10, 200, 100))
                                               .record(0x0419, Words({0xFF, 0, 50, 50}))
                                               .record(0x0548, Words({1, 0xFF, 0, 60, 60}))
                                               .createRegion(QRect(20, 20, 100, 100))
                                               .record(0x012A, Words({1}))
                                               .record(0x0538, Words({2, 3, 1, 0, 0, 90, 0, 45, 90, 5, 5}))
                                               .createFont(-40, "Symbol", 2)
                                               .selectObject(2)
                                               .saveDC()
                                               .textOut({10, 150}, "abg\x80")
                                               .restoreDC(-1)
                                               .record(0x0107, Words({4}))},
    };
    // Structured bindings give each pair's name and builder; bytes() yields the finished file.
    for (const auto& [name, wmf] : wmfs)
        write("wmf", name, wmf.bytes());

    // A rotation by 30 degrees, used as the world transform of the "clip, state and transform"
    // seed.
    QTransform turned;
    turned.rotate(30);
    QList<QPair<QString, Emf>> emfs{
        {"sample", SampleEmf()},
        {"mapping", Emf(QRect(0, 0, 5000, 4000))
                        .setMapMode(8)
                        .setWindowOrg({5, 5})
                        .setWindowExt({300, 200})
                        .setViewportOrg({0, 0})
                        .setViewportExt({150, 100})
                        .ellipse(QRect(10, 10, 200, 100))},
        {"shapes", Emf(QRect(0, 0, 8000, 6000))
                       .createPen(1, Qt::blue, 3, 1)
                       .selectObject(1)
                       .createBrush(2, Qt::yellow, 2, 4)
                       .selectObject(2)
                       .pie(QRect(10, 10, 200, 150), {200, 10}, {10, 150})
                       .polygon16({{0, 0}, {250, 20}, {120, 200}})
                       .polyBezier16({{0, 0}, {50, 200}, {150, -50}, {300, 200}})
                       .polyline({{1, 1}, {299, 1}, {299, 199}})
                       .deleteObject(2)},
        {"path", Emf(QRect(0, 0, 8000, 6000))
                     .beginPath()
                     .moveTo({10, 10})
                     .lineTo({200, 30})
                     .lineTo({100, 180})
                     .endPath()
                     .fillPath()},
        {"clip, state and transform", Emf(QRect(0, 0, 8000, 6000))
                                          .saveDC()
                                          .setWorldTransform(turned)
                                          .intersectClipRect(QRect(20, 20, 100, 100))
                                          .createBrush(1, Qt::red)
                                          .selectObject(1)
                                          .rectangle(QRect(0, 0, 300, 200))
                                          .restoreDC(-1)},
        {"bitmap", Emf(QRect(0, 0, 8000, 6000)).stretchDiBits(QRect(10, 10, 120, 80), bitmap)},
        {"text", Emf(QRect(0, 0, 8000, 6000))
                     .createFont(1, -30, "Liberation Serif")
                     .selectObject(1)
                     .setTextColour(Qt::darkGreen)
                     .textOut({5, 5}, QStringLiteral("Grüße"))},
        {"palette, floods, regions and code pages",
         Emf(QRect(0, 0, 8000, 6000))
             .record(49, Words({1, 0, 0x300, 2}) + Longs({0xFF, 0xFF00}))
             .record(48, Longs({1}))
             .record(39, Longs({2, 0, 0x01000001, 0}))
             .selectObject(2)
             .rectangle(QRect(10, 10, 200, 100))
             .record(53, Longs({50, 50, 0, 0}))
             .record(73, Longs({0, 0, 99, 99, 48, 32, 1, 1, 16, 0, 0, 99, 99, 0, 0, 99, 99}))
             .record(72, Longs({0, 0, 99, 99, 48, 2, 5, 5, 32, 1, 1, 16, 0, 0, 99, 99, 0, 0, 99, 99}))
             .record(21, Longs({4}))
             .createFont(3, -30, "DejaVu Sans", 204)
             .selectObject(3)
             .textOutA({5, 150}, "\xCF\xF0\xE8")
             .record(108, Longs({5, 100, 2, 0x300, 1, 0, 0}) + QByteArray("Hi\0\0", 4))},
    };
    for (const auto& [name, emf] : emfs)
        write("emf", name, emf.bytes());

    // Corrupt samples whose names end in .wmf or .emf also go to the metafile targets: right(3)
    // takes the extension, so a sample named "x.emf" is written under emf/ as well as under
    // picture/.
    for (const CorruptPictures::Sample& sample : CorruptPictures::All()) {
        if (sample.name.endsWith(".wmf") || sample.name.endsWith(".emf"))
            write(sample.name.right(3), sample.name, sample.bytes);
    }
}

// A copy of the bare sound file with the picture as its cover.
QByteArray withCover(const QString& bare, const QString& covered, const QByteArray& picture, const QString& mimeType)
{
    // QFile::copy does not overwrite an existing file, which is why each covered copy gets its own
    // name in the work folder.
    if (!QFile::copy(bare, covered) || !MediaFiles::AttachCover(covered, picture, mimeType)) {
        QTextStream(stderr) << "cannot write " << covered << '\n';
        std::exit(1);
    }
    return bytesOf(covered);
}

// Fills the "soundcover" target. Its sound files are generated into a temporary folder, which is
// removed when the function returns, after the seeds have been copied out.
void soundCoverSeeds()
{
    QTemporaryDir work;
    const QByteArray png = PictureBytes::Png(6, 4, Qt::red);
    for (const char* kind : {"mp3", "flac", "ogg", "opus", "m4a", "wma", "wav"}) {
        const QString bare = work.filePath(QStringLiteral("bare.%1").arg(kind));
        // Stops the program with exit code 1 when a tone cannot be written, with a hint about
        // ffmpeg.
        if (!MediaFiles::WriteTone(bare)) {
            QTextStream(stderr) << "cannot write " << bare << " (is ffmpeg installed?)\n";
            std::exit(1);
        }
        // Each kind gives a pair of seeds, such as "mp3 without cover.mp3" and "mp3 with
        // cover.mp3", the second carrying the red 6×4 PNG.
        write("soundcover", QStringLiteral("%1 without cover.%1").arg(kind), bytesOf(bare));
        write("soundcover", QStringLiteral("%1 with cover.%1").arg(kind),
              withCover(bare, work.filePath(QStringLiteral("covered.%1").arg(kind)), png, "image/png"));
    }
    // Reuses bare.mp3 from the loop, so it must come after the loop; it gives a JPEG cover where
    // the loop used PNG.
    write("soundcover", "jpeg cover.mp3",
          withCover(work.filePath("bare.mp3"), work.filePath("jpeg.mp3"), PictureBytes::Jpeg(12, 8, Qt::red),
                    "image/jpeg"));
    // The broken media samples are written as they are, under their own names.
    for (const CorruptPictures::Sample& sample : CorruptPictures::BrokenMedia())
        write("soundcover", sample.name, sample.bytes);
}

// Fills the "settings" target by setting the globals that SaveSettings writes, saving, and copying
// the file it produced.
void settingsSeeds()
{
    // The states vary the folder, the view name and the skin number: a missing folder, a
    // 301-character path ('/' followed by 300 x's), non-ASCII text, negative and large skin
    // numbers, and view names such as "NONE" and "SOMETHING".
    const struct
    {
        const char* name;
        QString folder;
        QString view;
        qint16 skin;
    } states[] = {
        {"home, large", QDir::homePath(), "LARGE", 0},
        {"root, cached", "/", "CACHED", 14},
        {"missing folder, list", "/no/such/folder", "NONE", 7},
        {"long folder", '/' + QString(300, 'x'), "SOMETHING", -3},
        {"unicode folder", QStringLiteral("/tmp/Grüße"), "LARGE", 99},
    };
    for (const auto& state : states) {
        // Removed first so that no file from an earlier state is left behind before this state's
        // save.
        QFile::remove(SettingsFilePath());
        glCurFolderName = state.folder;
        glCurThumbNailType = state.view;
        glCurSkinNo = state.skin;
        SaveSettings();
        write("settings", state.name, bytesOf(SettingsFilePath()));
    }
    // A hand-written seed of four bytes, beside those that SaveSettings produced.
    write("settings", "short", "/tmp");
}

void pathListSeeds()
{
    const QString file = PathListFileName();
    // The file is removed and then opened for writing, which leaves it empty; the temporary QFile
    // closes at the end of the statement.
    QFile::remove(file);
    QFile(file).open(QIODevice::WriteOnly);
    write("pathlist", "empty", {});
    for (const QString& path : {QStringLiteral("/home/someone/Pictures"), QStringLiteral("/tmp/100% sure"),
                                QStringLiteral("/media/usb/Фото/Grüße"), QStringLiteral("/srv/😀")}) {
        AppendPathListRecord(file, path);
        // Each append adds a seed named from the number of zero bytes now in the file, so the name
        // follows what the writer actually produced after one, two, three and four paths.
        write("pathlist", QString::number(bytesOf(file).count('\0')) + " records", bytesOf(file));
    }
    // Then one record is marked deleted, for a seed that holds a deleted entry.
    MarkPathListRecordDeleted(file, "/tmp/100% sure");
    write("pathlist", "one deleted", bytesOf(file));
}

void albumSeeds()
{
    const QString file = AlbumFilePath("PHOTO", "Seed");
    QDir().mkpath(AlbumFolder("PHOTO"));
    // A writer committed with no paths gives the "header only" seed.
    AlbumWriter empty(file);
    empty.Commit();
    write("album", "header only", bytesOf(file));
    AlbumWriter album(file);
    // Absolute, missing, folder-only and relative paths, added in this order.
    for (const QString& path : {QStringLiteral("/etc/passwd"), QStringLiteral("/no/such/file.jpg"),
                                QStringLiteral("/tmp"), QStringLiteral("relative/x.jpg"), QStringLiteral("/etc/hosts")})
        album.AddPath(path);
    album.Commit();
    write("album", "five lines", bytesOf(file));
    // Hand-written bytes with lines ended by lone carriage returns, a carriage return before a
    // CRLF, and a path padded with spaces.
    write("album", "lone carriage returns", "#EXTM3U\r/etc/passwd\r\r\n  /etc/hosts  \n");
}

} // namespace

int main(int argc, char* argv[])
{
    // Exactly one argument is required, and anything else ends the program with exit code 2.
    if (argc != 2) {
        QTextStream(stderr) << "usage: make_fuzz_seeds FOLDER\n";
        return 2;
    }
    // The program's own writers put their files in the data folder: a private one.
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    // The offscreen platform is chosen only when no platform has already been named, so the
    // program needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    SetApplicationNames();
    // Made absolute once, so that every seed path in write() is built from it.
    seedRoot = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    // Anything already in the seed folder is deleted first, so seeds from earlier runs do not
    // remain beside the new ones.
    QDir(seedRoot).removeRecursively();
    pictureSeeds();
    metafileSeeds();
    soundCoverSeeds();
    settingsSeeds();
    pathListSeeds();
    albumSeeds();
    return 0;
}
