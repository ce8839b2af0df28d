// Writes clip-art-like metafiles into a folder, Windows and enhanced by turns, for benchmarks and
// for looking at the screens:
//   make_clipart FOLDER COUNT [SHAPES]
#include "bench/ClipArtLike.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: make_clipart FOLDER COUNT [SHAPES]\n");
        return 2;
    }
    const QString folder = args.at(1);
    const int count = args.at(2).toInt();
    const int shapes = args.size() > 3 ? args.at(3).toInt() : 300;
    if (!QDir().mkpath(folder) || count < 1 || shapes < 1)
        return 2;
    const QSize size(800, 600);
    for (int i = 0; i < count; ++i) {
        const QList<ClipArtShape> drawing = ClipArtLikeShapes(shapes, size, quint32(i + 1));
        const bool windows = i % 2 == 0;
        QFile file(folder +
                   QStringLiteral("/clipart_%1.%2").arg(i + 1, 4, 10, QChar('0')).arg(windows ? "wmf" : "emf"));
        if (!file.open(QIODevice::WriteOnly) ||
            !file.write(windows ? ClipArtLikeWmf(drawing, size) : ClipArtLikeEmf(drawing, size)))
            return 1;
    }
    return 0;
}
