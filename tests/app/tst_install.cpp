// The installed tree: what `cmake --install` puts where, the desktop entry as desktops read it,
// the help page found the way the Help button looks for it, and the installed program on its own.
#include "browser/OpenWithShell.h"
#include "services/PathServices.h"
#include "tests/support/FakeShell.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/TempTree.h"
#include "tests/support/TestMain.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>

namespace {

// Relative to the prefix, as it lies under any data folder that XDG_DATA_DIRS lists.
const QString HelpPage = QStringLiteral("share/Varnholt/Pixaro/PIXAROHELP.HTML");
// Each size has its own PNG under the hicolor theme.
const QList<int> IconSizes{16, 22, 24, 32, 48, 64, 128, 256};

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // Empty on failure, which the tests then check against.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The keys of the [Desktop Entry] group.
QMap<QString, QString> desktopEntryKeys(const QByteArray& text)
{
    QMap<QString, QString> keys;
    bool inGroup = false;
    for (const QString& line : QString::fromUtf8(text).split('\n')) {
        // A '[' line starts a group, and keys count only inside [Desktop Entry]; comment lines are
        // skipped. Lines split at the first '=', so a value keeps any later '=', and both sides
        // are trimmed.
        if (line.startsWith('['))
            inGroup = line == QLatin1String("[Desktop Entry]");
        else if (inGroup && line.contains('=') && !line.startsWith('#'))
            keys.insert(line.section('=', 0, 0).trimmed(), line.section('=', 1).trimmed());
    }
    return keys;
}

QSet<QString> listOf(const QString& value)
{
    QSet<QString> items;
    // "Graphics;Viewer;" gives {Graphics, Viewer}: the empty item after the trailing ';' is
    // dropped, and order is lost.
    for (const QString& item : value.split(';', Qt::SkipEmptyParts))
        items.insert(item);
    return items;
}

// A program run to its end, without a display: what it printed on each stream.
struct Run
{
    // Stays -1 when the program did not finish in time or crashed.
    int exitCode = -1;
    QString out;
    QString errors;
};

Run runProgram(const QString& program, const QStringList& arguments, const QString& workingFolder = QString())
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Both display variables are removed and xcb is forced, so a program that opened a window
    // would fail to connect; --help and --version must answer without one.
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.insert("QT_QPA_PLATFORM", "xcb");
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(workingFolder);
    process.start(program, arguments);
    Run run;
    // Two minutes at most; a timeout or a crash returns the empty Run.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.errors = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

} // namespace

class TestInstall : public PixaroTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyFileInPlaceAndNothingElse();
    void desktopEntry();
    void iconsAtTheirSizes();
    void manualPage();
    void helpPageFoundByTheHelpButton();
    void buildTreeHoldsTheHelpPageBesideTheProgram();
    void helpPageIsUtf8();
    void helpPageIsSelfContained_data();
    void helpPageIsSelfContained();
    void helpPageLinksLeadToItsSections();
    void installedProgramAnswersOnItsOwn_data();
    void installedProgramAnswersOnItsOwn();

private:
    QString installed(const QString& relative) const { return m_prefix + '/' + relative; }

    // A temporary tree that holds the install and the working folder of the program tests.
    TempTree m_tree;
    QString m_prefix;
};

void TestInstall::initTestCase()
{
    m_prefix = m_tree.path("usr");
    // Every other test reads this install; a failed install fails the case with cmake's output.
    const Run run = runProgram(PIXARO_CMAKE, {"--install", PIXARO_BUILD_DIR, "--prefix", m_prefix});
    QVERIFY2(run.exitCode == 0, qPrintable(run.out + run.errors));
}

void TestInstall::everyFileInPlaceAndNothingElse()
{
    QStringList expected{"bin/pixaro",
                         "share/applications/pixaro.desktop",
                         HelpPage,
                         "share/man/man1/pixaro.1.gz",
                         "share/doc/pixaro/copyright",
                         "share/doc/pixaro/changelog.gz"};
    for (const int size : IconSizes)
        expected.append(QStringLiteral("share/icons/hicolor/%1x%1/apps/pixaro.png").arg(size));
    QStringList found;
    // Hidden files are listed too, so a stray dot file fails the comparison.
    QDirIterator files(m_prefix, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    // The prefix and its slash are cut off, leaving paths like "bin/pixaro".
    while (files.hasNext())
        found.append(files.next().mid(m_prefix.size() + 1));
    // Both lists are sorted, since the iterator's order is not fixed.
    expected.sort();
    found.sort();
    QCOMPARE(found, expected);
    QVERIFY(QFileInfo(installed("bin/pixaro")).isExecutable());
}

void TestInstall::desktopEntry()
{
    const QString entry = installed("share/applications/pixaro.desktop");
    const Run validation = runProgram("desktop-file-validate", {entry});
    QVERIFY2(validation.exitCode == 0, "desktop-file-validate (desktop-file-utils) did not accept the entry");
    // Warnings count as failure: the tool must print nothing at all.
    QVERIFY2(validation.out.isEmpty() && validation.errors.isEmpty(), qPrintable(validation.out + validation.errors));

    const QMap<QString, QString> keys = desktopEntryKeys(readFile(entry));
    QCOMPARE(keys.value("Type"), QString("Application"));
    QCOMPARE(keys.value("Name"), QString("Varnholt Pixaro"));
    QCOMPARE(keys.value("Exec"), QString("pixaro %f"));
    QCOMPARE(keys.value("Terminal"), QString("false"));
    QVERIFY(listOf(keys.value("Categories")).contains(QSet<QString>{"Graphics", "Viewer"}));
    // The program and the icon are found under the names the entry gives.
    QVERIFY(QFileInfo(installed("bin/" + keys.value("Exec").section(' ', 0, 0))).isExecutable());
    // The icon is checked at size 48 only; the binary check before it takes Exec's first word, so
    // "pixaro %f" gives bin/pixaro.
    QVERIFY(QFile::exists(installed("share/icons/hicolor/48x48/apps/" + keys.value("Icon") + ".png")));

    QSet<QString> pictureKinds;
    for (const char* suffix : {"bmp", "gif", "jpg", "jpeg", "ico", "cur", "wmf", "emf"}) {
        // Matched by extension alone, so no file needs to exist; an unknown suffix gives the
        // default type and fails.
        const QMimeType kind =
            QMimeDatabase().mimeTypeForFile(QStringLiteral("x.") + suffix, QMimeDatabase::MatchExtension);
        QVERIFY2(!kind.isDefault(), suffix);
        pictureKinds.insert(kind.name());
    }
    // Exactly these types, no more and no fewer.
    QCOMPARE(listOf(keys.value("MimeType")), pictureKinds);
}

// Each icon is drawn for its size: the tile's rounded corners stay clear and its middle is covered.
void TestInstall::iconsAtTheirSizes()
{
    for (const int size : IconSizes) {
        const QImage icon(installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/pixaro.png").arg(size)));
        QCOMPARE(icon.size(), QSize(size, size));
        // The top-left and bottom-right corners must be fully transparent and the centre fully
        // opaque; at size 16 the centre is pixel (8, 8).
        QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(icon.pixel(size - 1, size - 1)), 0);
        QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255);
    }
}

void TestInstall::manualPage()
{
    // Decompressed to standard output, where the page's text is read.
    const Run page = runProgram("gzip", {"-dc", installed("share/man/man1/pixaro.1.gz")});
    QCOMPARE(page.exitCode, 0);
    // The page header names the program and section 1.
    QVERIFY(page.out.startsWith(".TH PIXARO 1 "));
    QVERIFY(page.out.contains(".SH FILES"));
}

void TestInstall::helpPageFoundByTheHelpButton()
{
    const QByteArray savedDirs = qgetenv("XDG_DATA_DIRS");
    // Only the installed share folder is searched, and a copy beside the program is removed so
    // that it cannot be found first.
    qputenv("XDG_DATA_DIRS", QFile::encodeName(installed("share")));
    QFile::remove(AddSlash(ProgramFolder()) + "PIXAROHELP.HTML");
    // shell.opened then lists what ShowHelpFile asked to open.
    FakeShell shell;

    ShowHelpFile();

    // Restored before the comparison, which returns from the test on failure.
    qputenv("XDG_DATA_DIRS", savedDirs);
    QCOMPARE(shell.opened, QStringList{installed(HelpPage)});
}

// The build lays the page out as the install does, so that Help works from the build tree.
void TestInstall::buildTreeHoldsTheHelpPageBesideTheProgram()
{
    // The built binary's folder, one level up, then the same relative path as in the install.
    const QString besideBuilt = QFileInfo(PIXARO_BINARY).absolutePath() + "/../" + HelpPage;
    const QByteArray page = readFile(besideBuilt);
    QVERIFY2(!page.isEmpty(), qPrintable(besideBuilt));
    // Must match the installed page byte for byte.
    QCOMPARE(page, readFile(installed(HelpPage)));
}

void TestInstall::helpPageIsUtf8()
{
    const QByteArray bytes = readFile(installed(HelpPage));
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString page = utf8(bytes);
    QVERIFY(!bytes.isEmpty());
    // hasError is read only after the whole page is decoded.
    QVERIFY(!utf8.hasError());
    QVERIFY(page.contains(R"(<meta charset="utf-8">)", Qt::CaseInsensitive));
}

void TestInstall::helpPageIsSelfContained_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::newRow("script") << R"(<script\b)";
    QTest::newRow("style sheet or other linked file") << R"(<link\b)";
    QTest::newRow("picture, frame or media element") << R"(<(img|iframe|object|embed|video|audio|source)\b)";
    QTest::newRow("source attribute") << R"(\bsrc\s*=)";
    // Any href whose value starts with something other than '#' counts; in-page anchors pass.
    QTest::newRow("link out of the page") << R"(\bhref\s*=\s*["']?[^#"'])";
    QTest::newRow("style import") << R"(@import\b)";
    QTest::newRow("downloaded font") << R"(@font-face\b)";
    QTest::newRow("address in a style") << R"(\burl\s*\()";
    // Absolute addresses of the web, file, data or mail kinds.
    QTest::newRow("address of another place") << R"(\b(https?|ftp|file):/|\b(data|mailto):[^\s<])";
}

void TestInstall::helpPageIsSelfContained()
{
    QFETCH(QString, pattern);
    const QString page = QString::fromUtf8(readFile(installed(HelpPage)));
    QVERIFY(!page.isEmpty());
    const QRegularExpressionMatch hit =
        QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption).match(page);
    // On failure the matched text is printed.
    QVERIFY2(!hit.hasMatch(), qPrintable(hit.captured()));
}

void TestInstall::helpPageLinksLeadToItsSections()
{
    const QString page = QString::fromUtf8(readFile(installed(HelpPage)));
    QSet<QString> ids;
    // Every id in the page is collected, then every in-page link target; each target must be one
    // of those ids.
    for (const QRegularExpressionMatch& id : QRegularExpression(R"(\bid="([^"]+)\")").globalMatch(page))
        ids.insert(id.captured(1));
    QStringList targets;
    for (const QRegularExpressionMatch& link : QRegularExpression(R"(\bhref="#([^"]*)\")").globalMatch(page))
        targets.append(link.captured(1));
    // A page without any in-page links fails too.
    QVERIFY(!targets.isEmpty());
    for (const QString& target : targets)
        QVERIFY2(ids.contains(target), qPrintable(target));
}

void TestInstall::installedProgramAnswersOnItsOwn_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("begins");
    // The version line with the build's version and a line break, as CommandLineReply gives it.
    QTest::newRow("--version") << "--version"
                               << "Varnholt Pixaro " PIXARO_VERSION "\n";
    QTest::newRow("--help") << "--help"
                            << "Usage: pixaro [PICTURE]\n";
}

// From a working folder of its own, with no display: nothing beside the binary is needed.
void TestInstall::installedProgramAnswersOnItsOwn()
{
    QFETCH(QString, argument);
    QFETCH(QString, begins);
    // Run from a folder of the temporary tree, without a display.
    const Run run = runProgram(installed("bin/pixaro"), {argument}, m_tree.folder("elsewhere"));
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.startsWith(begins), qPrintable(run.out));
    // Nothing may go to standard error.
    QCOMPARE(run.errors, QString());
}

PIXARO_TEST_MAIN(TestInstall)
#include "tst_install.moc"
