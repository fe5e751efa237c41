// Writes settings or player profiles from a process of its own, for the tests that kill a
// writer mid-write or race two writers on one file.
//
//   settings_writer FILE SECTION KEY VALUE1 VALUE2 [KEY VALUE1 VALUE2 ...]
//       writes the keys over and over, each round switching every key between its two values,
//       until it is stopped; after each round it prints the round's number.
//   settings_writer --keys FILE SECTION PREFIX COUNT
//       writes PREFIX0=PREFIX0 ... once each, then ends.
//   settings_writer --players DATABASE PREFIX COUNT
//       saves COUNT new player profiles named PREFIX0 ... as the save button does, then ends.
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "multiplayer/player_save.h"
#include "settings/settings_file.h"

namespace {

QString arg(const char* text) { return QString::fromLocal8Bit(text); }

int fail(const QString& reason) {
    std::fprintf(stderr, "%s\n", qPrintable(reason));
    return 1;
}

int toggleForever(int argc, char** argv) {
    const QString file = arg(argv[1]);
    const QString section = arg(argv[2]);
    for (unsigned round = 0;; ++round) {
        for (int i = 3; i < argc; i += 3) {
            QString reason;
            if (!WriteSetting(file, section, arg(argv[i]), arg(argv[i + 1 + round % 2]), &reason))
                return fail(reason);
        }
        std::printf("%u\n", round);
        std::fflush(stdout);
    }
}

int writeKeys(const QString& file, const QString& section, const QString& prefix, int count) {
    for (int i = 0; i < count; ++i) {
        const QString key = prefix + QString::number(i);
        QString reason;
        if (!WriteSetting(file, section, key, key, &reason)) return fail(reason);
    }
    return 0;
}

// Like a launcher started on an empty database: its name list holds the names it added.
int savePlayers(const QString& database, const QString& prefix, int count) {
    for (int i = 0; i < count; ++i) {
        PlayerProfile profile;
        profile.playername = prefix + QString::number(i);
        profile.nickname = profile.playername.toLower();
        const PlayerSave saved = savePlayerProfile(database, profile, i);
        if (!saved.ok) return fail(saved.message);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 6 && std::strcmp(argv[1], "--keys") == 0)
        return writeKeys(arg(argv[2]), arg(argv[3]), arg(argv[4]), std::atoi(argv[5]));
    if (argc == 5 && std::strcmp(argv[1], "--players") == 0)
        return savePlayers(arg(argv[2]), arg(argv[3]), std::atoi(argv[4]));
    if (argc >= 6 && (argc - 3) % 3 == 0) return toggleForever(argc, argv);
    std::fprintf(stderr,
                 "usage: settings_writer FILE SECTION KEY VALUE1 VALUE2 ...\n"
                 "       settings_writer --keys FILE SECTION PREFIX COUNT\n"
                 "       settings_writer --players DATABASE PREFIX COUNT\n");
    return 2;
}
