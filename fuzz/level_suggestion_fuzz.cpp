// The compatibility suggestion on any pack: the first byte gives the maps' needs, the second
// the data file's level; the rest is both a WAD (whose COMPLVL lump is read) and the pack's
// text file. For any input nothing crashes, and:
// - the level is none (0) or one from 1 to 21, and a level always says where it came from;
// - the source shows no control character and stays short, whatever the text's lines hold;
// - each engine's value for the level is empty or the level's number or name.
#include <QByteArrayView>
#include <QString>
#include <cstddef>
#include <cstdint>

#include "compat/level_suggestion.h"
#include "fuzz_check.h"
#include "maps/wad_directory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));
    PackSigns pack;
    pack.needs = data[0];
    pack.hasMaps = (data[1] & 0x80) != 0;
    pack.dataLevel = data[1] % 5;
    const WadDirectoryRead wad = readWad(bytes);
    if (wad.error.isEmpty()) {
        pack.complvl = complvlLump(bytes, wad.lumps);
        if (pack.complvl) FUZZ_CHECK(pack.complvl->size() <= 64);
    }
    pack.textFile = bytes.toByteArray();

    const LevelSuggestion s = suggestLevel(pack);
    FUZZ_CHECK(s.level >= 0 && s.level <= 21);
    FUZZ_CHECK((s.level == 0) == s.source.isEmpty());
    // "from the pack's COMPLVL lump: " and the quoted line, at most 80 characters of it.
    FUZZ_CHECK(s.source.size() <= 32 + 80 + 2);
    for (const QChar c : s.source) FUZZ_CHECK(c.unicode() >= 0x20 && c.unicode() != 0x7F);

    for (const EngineKind& e : kEngines) {
        const QString value = levelValue(&e, s.level);
        FUZZ_CHECK(value.isEmpty() || value == QString::number(s.level) || value == u"vanilla" ||
                   value == u"boom" || value == u"mbf" || value == u"mbf21");
    }
    return 0;
}
