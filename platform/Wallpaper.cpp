/*
 * Sets the desktop wallpaper by running the desktop's own command-line tool, chosen from
 * XDG_CURRENT_DESKTOP. gsettings serves GNOME-like, Cinnamon and MATE desktops, xfconf-query
 * serves Xfce, and qdbus with a Plasma script serves KDE. Each run waits for the tool, up to five
 * seconds, so setWallpaper blocks its caller. It returns 1 or 0, and on 0 m_problem says why.
 * Wallpaper returns an installed setter when there is one, otherwise a static system one.
 */
#include "platform/Wallpaper.h"

#include "platform/MissingProgram.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

WallpaperSetter* installedSetter = nullptr;

bool run(const QString& program, const QStringList& arguments)
{
    // A tool not found on PATH fails at once, without starting a process.
    if (QStandardPaths::findExecutable(program).isEmpty())
        return false;
    QProcess process;
    process.start(program, arguments);
    // A run that outlasts five seconds is killed and counted as failed; the short wait afterwards
    // lets the killed process finish.
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(500);
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool setXfceWallpaper(const QString& path)
{
    QProcess list;
    if (QStandardPaths::findExecutable("xfconf-query").isEmpty())
        return false;
    // Lists every property of the xfce4-desktop channel; each one ending in /last-image is then
    // set to the path.
    list.start("xfconf-query", {"-c", "xfce4-desktop", "-l"});
    if (!list.waitForFinished(5000))
        return false;
    bool any = false;
    for (const QByteArray& line : list.readAllStandardOutput().split('\n')) {
        const QString property = QString::fromUtf8(line.trimmed());
        if (property.endsWith("/last-image"))
            any = run("xfconf-query", {"-c", "xfce4-desktop", "-p", property, "-s", path}) || any;
    }
    return any;
}

bool setPlasmaWallpaper(const QString& path)
{
    // The path reaches the script as a JSON-style string literal, so quotes and backslashes
    // in a file name cannot change the script.
    QString literal = path;
    // Escapes backslashes first, so the backslashes added for quotes and newlines are not doubled
    // again.
    literal.replace('\\', "\\\\").replace('"', "\\\"").replace('\n', "\\n");
    const QString script =
        "var ds = desktops(); for (var i = 0; i < ds.length; i++) { var d = ds[i]; "
        "d.wallpaperPlugin = 'org.kde.image'; d.currentConfigGroup = ['Wallpaper', 'org.kde.image', 'General']; "
        "d.writeConfig('Image', 'file://' + \"" +
        literal + "\"); }";
    return run("qdbus", {"org.kde.plasmashell", "/PlasmaShell", "org.kde.PlasmaShell.evaluateScript", script});
}

} // namespace

int SystemWallpaperSetter::setWallpaper(const QString& path)
{
    m_problem.clear();
    // Nothing is run unless path names an existing regular file.
    if (!QFileInfo(path).isFile()) {
        m_problem = QStringLiteral("The picture was not saved.");
        return 0;
    }
    const QString uri = QUrl::fromLocalFile(path).toString();
    // Upper-cased so matching ignores case; contains lets a list such as "ubuntu:GNOME" match.
    const QString desktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP").toUpper();
    QString program;
    bool done = false;
    if (desktop.contains("GNOME") || desktop.contains("UNITY") || desktop.contains("BUDGIE")) {
        program = QStringLiteral("gsettings");
        done = run(program, {"set", "org.gnome.desktop.background", "picture-uri", uri});
        // Its result is ignored: only the picture-uri setting decides done.
        run(program, {"set", "org.gnome.desktop.background", "picture-uri-dark", uri});
    } else if (desktop.contains("CINNAMON")) {
        program = QStringLiteral("gsettings");
        done = run(program, {"set", "org.cinnamon.desktop.background", "picture-uri", uri});
    } else if (desktop.contains("MATE")) {
        program = QStringLiteral("gsettings");
        done = run(program, {"set", "org.mate.background", "picture-filename", path});
    } else if (desktop.contains("XFCE")) {
        program = QStringLiteral("xfconf-query");
        done = setXfceWallpaper(path);
    } else if (desktop.contains("KDE")) {
        program = QStringLiteral("qdbus");
        done = setPlasmaWallpaper(path);
    }
    if (done)
        return 1;
    // No program means the desktop was not recognised. Otherwise MissingProgramText is asked
    // first, and a general message is used only when it returns empty text.
    if (program.isEmpty())
        m_problem = "The wallpaper of this desktop (" +
                    (desktop.isEmpty() ? QStringLiteral("none named") : desktop.toLower()) + ") cannot be set.";
    else if (m_problem = MissingProgramText(program); m_problem.isEmpty())
        m_problem = program + " did not set the wallpaper.";
    return 0;
}

WallpaperSetter& Wallpaper()
{
    static SystemWallpaperSetter system;
    return installedSetter ? *installedSetter : system;
}

void SetWallpaperSetter(WallpaperSetter* setter)
{
    installedSetter = setter;
}
