// Saves play sets from a process of its own, for the test that races two launchers saving
// sets into one settings folder.
//
//   set_saver FOLDER PREFIX COUNT
//       saves COUNT new sets named PREFIX0 ... one after the other, then ends.
#include <QString>
#include <cstdio>
#include <cstdlib>

#include "sets/play_set_store.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: set_saver FOLDER PREFIX COUNT\n");
        return 2;
    }
    PlaySetStore store(QString::fromLocal8Bit(argv[1]));
    const QString prefix = QString::fromLocal8Bit(argv[2]);
    const int count = std::atoi(argv[3]);
    for (int i = 0; i < count; ++i) {
        PlaySet set;
        set.name = prefix + QString::number(i);
        set.game = QStringLiteral("doom2");
        set.program = QStringLiteral("/usr/games/crispy-doom");
        set.files = {{.path = set.name + QStringLiteral(".wad"), .ticked = true}};
        const PlaySetStore::Change saved = store.save(set, PlaySetStore::Mode::New);
        if (!saved.ok) {
            std::fprintf(stderr, "%s\n", qPrintable(saved.message));
            return 1;
        }
    }
    return 0;
}
