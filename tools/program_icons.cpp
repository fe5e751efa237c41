// Writes the program icon as the PNG files of the desktop's icon theme, each size drawn from
// the program's own picture: program_icons <folder> <size>... gives <folder>/<size>/tarvolin.png.
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <cstdio>

#include "app/program_icon.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: program_icons <folder> <size>...\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (int i = 2; i < argc; ++i) {
        bool ok = false;
        const int size = QByteArray(argv[i]).toInt(&ok);
        if (!ok || size <= 0) {
            std::fprintf(stderr, "program_icons: not a size: %s\n", argv[i]);
            return 2;
        }
        const QString path = folder.filePath(QStringLiteral("%1/tarvolin.png").arg(size));
        QDir().mkpath(QFileInfo(path).path());
        QImageWriter writer(path, "png");
        if (!writer.write(programIconImage(size))) {
            std::fprintf(stderr, "program_icons: can not write %s: %s\n", qPrintable(path),
                         qPrintable(writer.errorString()));
            return 1;
        }
    }
    return 0;
}
