// Writes photograph-like JPEGs into a folder, for benchmarks and for looking at the screens:
//   make_photos FOLDER COUNT [WIDTH HEIGHT]
#include "bench/PhotoLike.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: make_photos FOLDER COUNT [WIDTH HEIGHT]\n");
        return 2;
    }
    const QString folder = args.at(1);
    const int count = args.at(2).toInt();
    const int width = args.size() > 4 ? args.at(3).toInt() : 1600;
    const int height = args.size() > 4 ? args.at(4).toInt() : 1200;
    if (!QDir().mkpath(folder) || count < 1 || width < 1 || height < 1)
        return 2;
    for (int i = 0; i < count; ++i) {
        const QString path = folder + QStringLiteral("/IMG_%1.jpg").arg(i + 1, 4, 10, QChar('0'));
        if (!WritePhotoLikeJpeg(path, width, height, static_cast<quint32>(i + 1)))
            return 1;
    }
    return 0;
}
