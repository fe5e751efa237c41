// A settings writer to be killed: writes the given keys of one section over and over, each
// round switching every key between its two values, until it is stopped. After each round it
// prints the round's number, so a test knows how far the writes have come.
//
//   settings_writer FILE SECTION KEY VALUE1 VALUE2 [KEY VALUE1 VALUE2 ...]
#include <QString>
#include <cstdio>

#include "settings/settings_file.h"

int main(int argc, char** argv) {
    if (argc < 6 || (argc - 3) % 3 != 0) {
        std::fprintf(stderr, "usage: settings_writer FILE SECTION KEY VALUE1 VALUE2 ...\n");
        return 2;
    }
    const QString file = QString::fromLocal8Bit(argv[1]);
    const QString section = QString::fromLocal8Bit(argv[2]);
    for (unsigned round = 0;; ++round) {
        for (int i = 3; i < argc; i += 3) {
            const char* value = argv[i + 1 + round % 2];
            QString reason;
            if (!WriteSetting(file, section, QString::fromLocal8Bit(argv[i]),
                              QString::fromLocal8Bit(value), &reason)) {
                std::fprintf(stderr, "%s\n", qPrintable(reason));
                return 1;
            }
        }
        std::printf("%u\n", round);
        std::fflush(stdout);
    }
}
