#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstdio>
#include <functional>
#include <optional>

#include "sets/play_sets_file.h"

// A playsets.ini of that many sets as users save them: a pack, a patch and a WAD each, every
// box and tick written, each a second newer than the last. adjust may change a set before it
// is written (the one a benchmark starts). Empty when the file can not be written.
inline QByteArray userSetsFile(int count, const std::function<void(PlaySet&)>& adjust = {}) {
    PlaySetsDocument document;
    for (int i = 0; i < count; ++i) {
        PlaySet set;
        set.name = QStringLiteral("Pack number %1 at MAP08").arg(i);
        set.game = QStringLiteral("doom2");
        set.program = QStringLiteral("/usr/games/crispy-doom");
        set.programFolder = QStringLiteral("/usr/games");
        set.programDrive = QStringLiteral("/");
        set.dataFile = QStringLiteral("/usr/share/games/doom/freedoom2.wad");
        set.levelFolder = QStringLiteral("/home/player/Downloads/wads/%1").arg(i);
        set.files = {{QStringLiteral("pack%1.zip").arg(i), true},
                     {QStringLiteral("fix.deh"), true},
                     {QStringLiteral("music.wad"), false}};
        set.skill = QStringLiteral("4");
        set.warp = QStringLiteral("8");
        set.map = QStringLiteral("MAP08");
        set.used = QDateTime::fromSecsSinceEpoch(1800000000 + i, Qt::UTC);
        if (adjust) adjust(set);
        document.sections.append({.isSet = true, .set = set, .raw = {}});
    }
    QString reason;
    const std::optional<QByteArray> bytes = writePlaySets(document, &reason);
    if (!bytes) std::fprintf(stderr, "no sets file: %s\n", qPrintable(reason));
    return bytes.value_or(QByteArray());
}
