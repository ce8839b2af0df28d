// Movies and sound files in both thumbnail views, made at test time by ffmpeg and TagLib: a movie
// shows its frame and a sound file its cover, each marked as such and cached like a picture; what
// yields neither keeps the stock picture.
#include "pictures/MediaMarks.h"
#include "pictures/MovieFrame.h"
#include "pictures/Thumbnails.h"
#include "platform/StockPictures.h"
#include "tests/support/MediaFiles.h"
#include "tests/support/PictureBytes.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/TempTree.h"
#include "tests/support/TestMain.h"

#include <QFileInfo>

#include <future>
#include <vector>

namespace {

// Every generated movie is filled with this one colour, so a probe near any frame's middle must
// land within the default tolerance of it once the codec has had its way.
const QColor MovieBlue(0x20, 0x60, 0xC0);
// The bound handed to the large view; a 320 x 240 movie fits it exactly, and every other size in
// the data rows is fitted into it.
const QSize Cell(160, 120);

// What markOn reports: None covers both an undarkened corner and a dark corner whose probes match
// neither badge.
enum class Mark
{
    None,
    Film,
    Note
};

// Each channel may differ by up to the tolerance, inclusive; covers pass 0 because their PNG cover
// is lossless, the side-picture test passes 24 for its JPEG.
bool near(QRgb a, QColor b, int tolerance = 12)
{
    return qAbs(qRed(a) - b.red()) <= tolerance && qAbs(qGreen(a) - b.green()) <= tolerance &&
           qAbs(qBlue(a) - b.blue()) <= tolerance;
}

// Which badge the corner holds: both are dark, the film's with light holes along its top, the
// note's with a light head low down.
Mark markOn(const QImage& image)
{
    // The probes below are in eighths of the badge's width. For a badge 16 pixels wide, unit is 2
    // and at(2.75, 5.9) reads the pixel 5 across and 11 down from its corner, because each product
    // is truncated by int().
    const QRect rect = MediaMarkRect(image.size());
    const double unit = rect.width() / 8.0;
    const auto at = [&](double x, double y) {
        return qGray(image.pixel(rect.left() + int(x * unit), rect.top() + int(y * unit)));
    };
    // The point at (2, 3) lies in the dark body of either badge; if it is light, there is no badge
    // to tell apart.
    if (at(2, 3) > 60)
        return Mark::None;
    // Film and note are told apart by two probes of opposite lightness; a corner that has both
    // light or both dark falls through to None.
    if (at(1, 1) > 180 && at(2.75, 5.9) < 60)
        return Mark::Film;
    if (at(2.75, 5.9) > 180 && at(1, 1) < 60)
        return Mark::Note;
    return Mark::None;
}

// Turns a mark into text so that a failed QCOMPARE prints which badge was found.
QString markName(Mark mark)
{
    return mark == Mark::Film ? "film" : mark == Mark::Note ? "note" : "none";
}

// The cached bitmap is too small to tell the badges apart: its corner is dark, its middle the colour.
void verifyCached(const QString& path, QColor colour, QSize natural)
{
    // Asking for the cached view must leave a file behind at CachedThumbnailPath, and the check
    // reads its first two bytes, which must be the BMP signature.
    const Picture cached = ThumbnailPicture(path, "CACHED");
    QVERIFY(QFileInfo::exists(CachedThumbnailPath(path)));
    QFile file(CachedThumbnailPath(path));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.read(2), QByteArray("BM"));
    const QImage image = cached.image();
    // The cell keeps the source's shape: for a 320 x 240 frame it is the source scaled down to fit
    // CachedThumbnailWidth x CachedThumbnailHeight.
    QCOMPARE(image.size(), natural.scaled(CachedThumbnailWidth, CachedThumbnailHeight, Qt::KeepAspectRatio));
    QVERIFY2(near(image.pixel(image.width() / 3, image.height() / 2), colour), "the cached thumbnail's middle");
    // The badge's rectangle is looked for as it would sit in an image two pixels smaller, moved
    // one pixel in from the top left.
    const QRect corner = MediaMarkRect(image.size() - QSize(2, 2)).translated(1, 1);
    // Only darkness is checked here, at a quarter of the badge's width and half its height.
    QVERIFY2(qGray(image.pixel(corner.left() + corner.width() / 4, corner.center().y())) < 60, "the cached mark");
}

} // namespace

// Each test writes its media into a fresh TempTree, so nothing is shared between rows or tests.
class TestMediaThumbnails : public PixaroTest
{
    Q_OBJECT

private slots:
    void movieFrames_data();
    void movieFrames();
    void covers_data();
    void covers();
    void coverBesideTheSoundFile_data();
    void coverBesideTheSoundFile();
    void stockPictureWithoutFrameOrCover_data();
    void stockPictureWithoutFrameOrCover();
    void movieOutOfTimeIsGivenUp();
    void thumbnailsOnWorkerThreads();
    void standIns_data();
    void standIns();
};

// shown is the movie fitted into Cell without enlarging: 640 x 240 scales by 0.25 to 160 x 60, 96
// x 64 is smaller than the cell and stays, and the upright 240 x 320 scales by 0.375 to 90 x 120.
void TestMediaThumbnails::movieFrames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("encoder");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("shown");
    QTest::newRow("H.264 in MP4") << "clip.mp4"
                                  << "libx264" << QSize(320, 240) << QSize(160, 120);
    QTest::newRow("MPEG-4 in Matroska") << "clip.MKV"
                                        << "mpeg4" << QSize(320, 240) << QSize(160, 120);
    QTest::newRow("VP8 in WebM") << "clip.webm"
                                 << "libvpx" << QSize(320, 240) << QSize(160, 120);
    QTest::newRow("Theora in Ogg") << "clip.ogv"
                                   << "libtheora" << QSize(320, 240) << QSize(160, 120);
    QTest::newRow("WMV") << "clip.wmv"
                         << "wmv2" << QSize(320, 240) << QSize(160, 120);
    QTest::newRow("wide, fitted to the cell") << "wide.mov"
                                              << "libx264" << QSize(640, 240) << QSize(160, 60);
    QTest::newRow("small, never enlarged") << "small.mp4"
                                           << "libx264" << QSize(96, 64) << QSize(96, 64);
    // Stored as 320 x 240, with a display matrix that stands it upright.
    QTest::newRow("a phone's movie, turned") << "phone.mp4"
                                             << "turned" << QSize(240, 320) << QSize(90, 120);
}

// The natural size is the movie's full size, the image its fitted size, and the same file then
// goes through the cached view.
void TestMediaThumbnails::movieFrames()
{
    QFETCH(QString, name);
    QFETCH(QString, encoder);
    QFETCH(QSize, size);
    QFETCH(QSize, shown);
    TempTree tree;
    const QString path = tree.path(name);
    // "turned" is not an encoder: the movie is written at the transposed 320 x 240 and ffmpeg
    // copies its streams while adding rotate=90, so the expected upright size can only come from
    // honouring that metadata.
    if (encoder == "turned") {
        const QString stored = tree.path("stored.mp4");
        QVERIFY(MediaFiles::WriteColourMovie(stored, MovieBlue, size.transposed()));
        QVERIFY(MediaFiles::Ffmpeg({"-i", stored, "-c", "copy", "-metadata:s:v:0", "rotate=90", path}));
    } else {
        QVERIFY(MediaFiles::WriteColourMovie(path, MovieBlue, size, encoder));
    }

    const Picture large = ThumbnailPicture(path, "LARGE", Cell);
    QCOMPARE(large.naturalSize(), size);
    QCOMPARE(large.image().size(), shown);
    QVERIFY2(near(large.image().pixel(shown.width() / 3, shown.height() / 2), MovieBlue), "the frame's colour");
    // A frame must carry the film badge, not the note.
    QCOMPARE(markName(markOn(large.image())), QString("film"));
    verifyCached(path, MovieBlue, size);
}

// byFfmpeg chooses how the cover gets in: as an attached-picture video stream written by ffmpeg,
// or through MediaFiles::AttachCover after a plain tone is written.
void TestMediaThumbnails::covers_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("byFfmpeg");
    QTest::newRow("MP3, ID3v2 APIC") << "song.mp3" << false;
    QTest::newRow("MP3, attached by ffmpeg") << "song.MP3" << true;
    QTest::newRow("FLAC picture block") << "song.flac" << false;
    QTest::newRow("Ogg Vorbis picture") << "song.ogg" << false;
    QTest::newRow("Opus picture") << "song.opus" << false;
    QTest::newRow("MP4 covr") << "song.m4a" << false;
    QTest::newRow("WMA picture") << "song.wma" << false;
    QTest::newRow("WAV with ID3v2") << "song.wav" << false;
}

void TestMediaThumbnails::covers()
{
    QFETCH(QString, name);
    QFETCH(bool, byFfmpeg);
    TempTree tree;
    const QByteArray red = PictureBytes::Png(64, 48, Qt::red);
    const QString path = tree.path(name);
    if (byFfmpeg) {
        const QString cover = tree.file("red.png", red);
        // A one-second sine from lavfi is the sound and the PNG becomes a second stream; both
        // inputs are mapped, and the picture stream is marked attached_pic.
        QVERIFY(MediaFiles::Ffmpeg({"-f", "lavfi", "-i", "sine=d=1", "-i", cover, "-map", "0", "-map", "1", "-c:a",
                                    "libmp3lame", "-c:v", "png", "-disposition:v", "attached_pic", path}));
        // The PNG is removed so that the folder holds only the sound file, and the cover can come
        // from nowhere but inside it.
        QFile::remove(cover);
    } else {
        QVERIFY(MediaFiles::WriteTone(path));
        QVERIFY(MediaFiles::AttachCover(path, red));
    }

    const Picture large = ThumbnailPicture(path, "LARGE", Cell);
    // The natural size is the 64 x 48 cover's own.
    QCOMPARE(large.naturalSize(), QSize(64, 48));
    // Tolerance 0, since the PNG cover is lossless.
    QVERIFY2(near(large.image().pixel(20, 24), Qt::red, 0), "the cover's colour");
    QCOMPARE(markName(markOn(large.image())), QString("note"));
    verifyCached(path, Qt::red, QSize(64, 48));
}

// An invalid colour in shows means no cover is expected and the stock sound bitmap must appear
// instead.
void TestMediaThumbnails::coverBesideTheSoundFile_data()
{
    QTest::addColumn<QString>("beside");
    QTest::addColumn<bool>("embedded");
    QTest::addColumn<QColor>("shows");
    QTest::newRow("folder.jpg") << "folder.jpg" << false << QColor(Qt::red);
    QTest::newRow("Folder.JPG") << "Folder.JPG" << false << QColor(Qt::red);
    QTest::newRow("COVER.jpg") << "COVER.jpg" << false << QColor(Qt::red);
    QTest::newRow("the embedded cover comes first") << "folder.jpg" << true << QColor(Qt::green);
    QTest::newRow("another name is no cover") << "back.jpg" << false << QColor();
}

void TestMediaThumbnails::coverBesideTheSoundFile()
{
    QFETCH(QString, beside);
    QFETCH(bool, embedded);
    QFETCH(QColor, shows);
    TempTree tree;
    // The path is taken before the folder exists; tree.folder must run before WriteTone writes
    // into it.
    const QString path = tree.path("album/track.mp3");
    tree.folder("album");
    QVERIFY(MediaFiles::WriteTone(path));
    if (embedded)
        QVERIFY(MediaFiles::AttachCover(path, PictureBytes::Png(40, 40, Qt::green)));
    // The picture beside the sound file is always written, even in the row where an embedded green
    // cover must win over it.
    tree.file("album/" + beside, PictureBytes::Jpeg(120, 120, Qt::red));

    const Picture large = ThumbnailPicture(path, "LARGE", Cell);
    // With no cover found, the whole image must equal the stock sound bitmap, and there is no
    // badge to check.
    if (!shows.isValid()) {
        QCOMPARE(large.image(), StockBitmap(StockBitmapNo::Sound));
        return;
    }
    QVERIFY2(near(large.image().pixel(10, 10), shows, 24), "the cover's colour");
    QCOMPARE(markName(markOn(large.image())), QString("note"));
}

// made picks how each file is produced; "empty" and "text" both go through the last branch.
void TestMediaThumbnails::stockPictureWithoutFrameOrCover_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("made");
    QTest::newRow("MP4 cut in half") << "cut.mp4"
                                     << "cut movie";
    QTest::newRow("text named as MKV") << "notes.mkv"
                                       << "text";
    QTest::newRow("MP4 without a video stream") << "tone.mp4"
                                                << "tone";
    QTest::newRow("a movie named .DAT") << "AVSEQ01.DAT"
                                        << "movie";
    QTest::newRow("empty MP4") << "empty.mp4"
                               << "empty";
    QTest::newRow("MP3 without a cover") << "bare.mp3"
                                         << "tone";
    QTest::newRow("text named as FLAC") << "notes.flac"
                                        << "text";
    QTest::newRow("playlist") << "list.m3u8"
                              << "text";
}

void TestMediaThumbnails::stockPictureWithoutFrameOrCover()
{
    QFETCH(QString, name);
    QFETCH(QString, made);
    TempTree tree;
    const QString path = tree.path(name);
    // The movie is written whole, then rewritten as its first half of bytes.
    if (made == "cut movie") {
        QVERIFY(MediaFiles::WriteColourMovie(path, MovieBlue));
        const QByteArray whole = tree.read(name);
        tree.file(name, whole.left(whole.size() / 2));
    } else if (made == "movie") {
        QVERIFY(MediaFiles::WriteColourMovie(path + ".mp4", MovieBlue));
        QVERIFY(QFile::rename(path + ".mp4", path));
    } else if (made == "tone") {
        QVERIFY(MediaFiles::WriteTone(path));
    } else {
        QByteArray text;
        // For "empty" the loop condition is false from the start, so a file of zero bytes is
        // written.
        for (int line = 0; made == "text" && line < 3000; ++line)
            text += "line " + QByteArray::number(line) + '\n';
        tree.file(name, text);
    }

    const Picture standIn = StandInThumbnail(path);
    QVERIFY(!standIn.isEmpty());
    QCOMPARE(ThumbnailPicture(path, "LARGE", Cell).image(), standIn.image());
    QCOMPARE(ThumbnailPicture(path, "CACHED").image(), standIn.image());
    QVERIFY(!QFileInfo::exists(CachedThumbnailPath(path)));
}

void TestMediaThumbnails::movieOutOfTimeIsGivenUp()
{
    TempTree tree;
    const QString path = tree.path("clip.mp4");
    QVERIFY(MediaFiles::WriteColourMovie(path, MovieBlue));
    // A limit of zero milliseconds yields no frame, while the same file with the default limit
    // does, so the time limit alone decides.
    QVERIFY(MovieFrame(path, Cell, std::chrono::milliseconds(0)).isEmpty());
    QVERIFY(!MovieFrame(path, Cell).isEmpty());
}

// Each colour gives two files, a movie and a FLAC with a cover of that colour, named by the
// colour's hex without its '#': eight paths in all.
void TestMediaThumbnails::thumbnailsOnWorkerThreads()
{
    TempTree tree;
    QStringList paths;
    for (const QColor colour : {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue), QColor(Qt::yellow)}) {
        const QString name = colour.name().mid(1);
        paths.append(tree.path(name + ".mp4"));
        QVERIFY(MediaFiles::WriteColourMovie(paths.last(), colour));
        paths.append(tree.path(name + ".flac"));
        QVERIFY(MediaFiles::WriteTone(paths.last()));
        QVERIFY(MediaFiles::AttachCover(paths.last(), PictureBytes::Png(30, 20, colour)));
    }
    // The thumbnails made one after another are the reference that the threaded ones must equal
    // exactly.
    QList<QImage> alone;
    for (const QString& path : paths)
        alone.append(ThumbnailPicture(path, "LARGE", Cell).image());
    // Every file twice at once, as the page's workers may ask for it.
    std::vector<std::future<QImage>> together;
    // Sixteen tasks, each path started twice, all launched on their own threads before any result
    // is read.
    for (int round = 0; round < 2; ++round) {
        for (const QString& path : paths)
            together.push_back(
                std::async(std::launch::async, [path] { return ThumbnailPicture(path, "LARGE", Cell).image(); }));
    }
    // Futures were pushed round by round in path order, so future i belongs to path i modulo 8;
    // future 9, for instance, is the second path's second run.
    for (std::size_t i = 0; i < together.size(); ++i) {
        const QImage image = together[i].get();
        QVERIFY2(image == alone.at(qsizetype(i % std::size_t(paths.size()))),
                 qPrintable(paths.at(qsizetype(i) % paths.size())));
    }
    // Paths alternate movie then sound, so the first image must bear the film badge and the second
    // the note.
    QCOMPARE(markName(markOn(alone.first())), QString("film"));
    QCOMPARE(markName(markOn(alone.at(1))), QString("note"));
}

void TestMediaThumbnails::standIns_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QImage>("shows");
    const QImage movie = StockMoviePicture();
    const QImage sound = StockBitmap(StockBitmapNo::Sound);
    QTest::newRow("old movie") << "a.AVI" << movie;
    QTest::newRow("movie of today") << "a.webm" << movie;
    QTest::newRow("video CD file") << "a.dat" << movie;
    QTest::newRow("sound") << "a.flac" << sound;
    QTest::newRow("playlist") << "a.pls" << sound;
    QTest::newRow("picture") << "a.jpg" << QImage();
    QTest::newRow("other") << "a.txt" << QImage();
}

// Only the suffix matters, in any case, as "a.AVI" shows.
void TestMediaThumbnails::standIns()
{
    QFETCH(QString, name);
    QFETCH(QImage, shows);
    // Told by the name alone: the file need not exist.
    QCOMPARE(StandInThumbnail("/nowhere/" + name).image(), shows);
}

PIXARO_TEST_MAIN(TestMediaThumbnails)
#include "tst_mediathumbnails.moc"
