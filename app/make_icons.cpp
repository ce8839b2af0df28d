// Run at build time: writes the program's icon into a theme folder at the sizes given,
// <folder>/<n>x<n>/apps/pixaro.png, for the installation.
#include "app/AppIcon.h"

#include <QDir>
#include <QString>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fputs("usage: pixaro_make_icons FOLDER SIZE...\n", stderr);
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        bool number = false;
        const int size = QString::fromLatin1(argv[i]).toInt(&number);
        if (!number || size < 1) {
            std::fprintf(stderr, "pixaro_make_icons: not a size: %s\n", argv[i]);
            return 2;
        }
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(root).arg(size);
        if (!QDir().mkpath(folder) || !DrawAppIcon(size).save(folder + "/pixaro.png", "PNG")) {
            std::fprintf(stderr, "pixaro_make_icons: cannot write %s\n", qPrintable(folder + "/pixaro.png"));
            return 1;
        }
    }
    return 0;
}
