#include "compat/level_suggestion.h"

#include <QRegularExpression>
#include <algorithm>

#include "maps/map_needs.h"

namespace {
// The levels the Boom line numbers, and the names Woof! gives the ones it has.
constexpr int kBoomLevel = 9;
constexpr int kMbfLevel = 11;
constexpr int kMbf21Level = 21;
constexpr int kHighestLevel = 21;
constexpr int kHighestVanillaLevel = 4;

// A COMPLVL lump holds a word; more than this is no such lump.
constexpr qint64 kMaxComplvlLump = 64;
// The text file is read this far, and a line this far, so that a huge file costs little.
constexpr qsizetype kMaxTextFile = 1 << 20;
constexpr qsizetype kMaxTextLine = 1000;
// How much of a line the source shows.
constexpr qsizetype kShownLine = 80;

constexpr unsigned kZDoomOnly = kNeedsHexenFormat | kNeedsUdmf | kNeedsZDoom;

// "boom" → 9 and the like; "vanilla" gives the data file's level; a number from 0 to 21 itself.
// 0 for a word that is no level.
int levelOfWord(const QString& word, int dataLevel) {
    const QString w = word.toLower();
    if (w == u"vanilla") return dataLevel;
    if (w == u"boom") return kBoomLevel;
    if (w == u"mbf") return kMbfLevel;
    if (w == u"mbf21") return kMbf21Level;
    bool number = false;
    const int n = w.toInt(&number);
    // Level 0 (Doom 1.2) is a level too, but a suggestion of 0 is none: it is left out.
    return number && n > 0 && n <= kHighestLevel ? n : 0;
}

// The line as the source shows it: its spaces gathered, control characters left out, cut short.
QString shownLine(const QString& line) {
    QString out;
    for (const QChar c : line)
        if (c.unicode() >= 0x20 && c.unicode() != 0x7F) out += c;
    out = out.simplified();
    if (out.size() > kShownLine) out = out.left(kShownLine - 1) + u'…';
    return out;
}

QString fromText(const QString& line) {
    return QStringLiteral("from the text file: \"%1\"").arg(shownLine(line));
}

// The level a line names outright: "complevel 9", "Compatibility level: 21", "-cl 11",
// "complevel mbf21".
int namedLevel(const QString& line, int dataLevel) {
    static const QRegularExpression kNamed(
        QStringLiteral("(?:comp(?:at(?:ibility)?)?[\\s_-]*level|(?<![a-z])-?cl)\\s*[:=]?\\s*"
                       "(\\d{1,2}|vanilla|boom|mbf21|mbf)(?![a-z0-9])"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = kNamed.match(line);
    return m.hasMatch() ? levelOfWord(m.captured(1), dataLevel) : 0;
}

// The level what an engine line names implies: MBF21, MBF, Boom (not PrBoom, which plays
// every level), or the vanilla games and the limit-removing engines, which play at the data
// file's level.
int engineLevel(const QString& value, int dataLevel) {
    static const QRegularExpression kMbf21(QStringLiteral("mbf[\\s-]?21"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression kMbf(QStringLiteral("(?<![a-z])mbf(?![a-z0-9])"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression kBoom(QStringLiteral("(?<![a-z+])boom"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression kVanilla(
        QStringLiteral("^(?:none|no|n/?a|nothing|vanilla.*|limit[\\s-]*removing.*|"
                       "chocolate.*|doom2?(?:\\.exe)?|dos.*)$"),
        QRegularExpression::CaseInsensitiveOption);
    const QString v = value.simplified();
    if (kMbf21.match(v).hasMatch()) return kMbf21Level;
    if (kMbf.match(v).hasMatch()) return kMbfLevel;
    if (kBoom.match(v).hasMatch()) return kBoomLevel;
    if (kVanilla.match(v).hasMatch()) return dataLevel;
    return 0;
}

// The value of a line of the text-file template ("Advanced engine needed  : Boom"), or nothing
// when the line is another.
std::optional<QString> fieldValue(const QString& line, const QRegularExpression& field) {
    const QRegularExpressionMatch m = field.match(line);
    if (!m.hasMatch()) return std::nullopt;
    return m.captured(1);
}

QStringList textLines(const QByteArray& text) {
    QStringList lines;
    const QByteArrayView read = QByteArrayView(text).first(std::min(text.size(), kMaxTextFile));
    for (qsizetype start = 0; start < read.size();) {
        qsizetype end = read.indexOf('\n', start);
        if (end < 0) end = read.size();
        const QByteArrayView line = read.sliced(start, end - start);
        lines << QString::fromLatin1(line.first(std::min(line.size(), kMaxTextLine)));
        start = end + 1;
    }
    return lines;
}

LevelSuggestion fromLump(const QByteArray& lump, int dataLevel) {
    const QString word = QString::fromLatin1(lump).trimmed();
    const int level = levelOfWord(word, dataLevel);
    if (!level) return {};
    return {level, QStringLiteral("from the pack's COMPLVL lump: \"%1\"").arg(shownLine(word))};
}

LevelSuggestion fromMaps(const PackSigns& pack) {
    if (!pack.hasMaps || (pack.needs & kZDoomOnly)) return {};
    if (pack.needs & kNeedsMbf21)
        return {kMbf21Level, QStringLiteral("from the maps: MBF21 features")};
    if (pack.needs & kNeedsMbf)
        return {kMbfLevel, QStringLiteral("from the maps: MBF things or specials")};
    if (pack.needs & kNeedsBoom)
        return {kBoomLevel, QStringLiteral("from the maps: Boom specials")};
    if (!pack.dataLevel) return {};
    static const char* const kData[] = {"", "", "Doom and Doom II", "The Ultimate Doom",
                                        "Final Doom"};
    const int level = std::clamp(pack.dataLevel, 0, kHighestVanillaLevel);
    return {pack.dataLevel,
            QStringLiteral("from the maps: %1 maps with the data of %2")
                .arg(pack.needs & kNeedsLimitRemoving ? QStringLiteral("limit-removing")
                                                      : QStringLiteral("vanilla"),
                     QString::fromLatin1(kData[level]))};
}

LevelSuggestion fromNamedLevel(const QStringList& lines, int dataLevel) {
    for (const QString& line : lines)
        if (const int level = namedLevel(line, dataLevel)) return {level, fromText(line)};
    return {};
}

LevelSuggestion fromEngineLines(const QStringList& lines, int dataLevel) {
    static const QRegularExpression kAdvanced(
        QStringLiteral("^\\s*advanced\\s+engine\\s+needed\\s*:?\\s*(.*)$"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression kTested(QStringLiteral("^\\s*tested\\s+with\\s*:?\\s*(.*)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    for (const QRegularExpression* field : {&kAdvanced, &kTested})
        for (const QString& line : lines)
            if (const std::optional<QString> value = fieldValue(line, *field))
                if (const int level = engineLevel(*value, dataLevel))
                    return {level, fromText(line)};
    return {};
}
}  // namespace

LevelSuggestion suggestLevel(const PackSigns& pack) {
    if (pack.complvl)
        if (LevelSuggestion s = fromLump(*pack.complvl, pack.dataLevel); s.level) return s;
    const QStringList lines = textLines(pack.textFile);
    if (LevelSuggestion s = fromNamedLevel(lines, pack.dataLevel); s.level) return s;
    if (LevelSuggestion s = fromMaps(pack); s.level) return s;
    // Maps only the ZDoom family plays outweigh what the text file says of other engines.
    if (pack.hasMaps && (pack.needs & kZDoomOnly)) return {};
    return fromEngineLines(lines, pack.dataLevel);
}

std::optional<QByteArray> complvlLump(QByteArrayView wad, const std::vector<Lump>& lumps) {
    for (auto it = lumps.rbegin(); it != lumps.rend(); ++it) {
        if (it->key != lumpKey("COMPLVL")) continue;
        if (it->offset < 0 || it->size < 0 || it->size > kMaxComplvlLump ||
            it->offset > wad.size() - it->size)
            return std::nullopt;
        return wad.sliced(it->offset, it->size).toByteArray();
    }
    return std::nullopt;
}

int dataFileLevel(GameData data, const std::vector<Lump>& lumps, const QString& fileName) {
    switch (data) {
        case GameData::Doom:
        case GameData::Freedoom1:
            return findLump(lumps, "E4M1") >= 0 ? 3 : 2;
        case GameData::Doom2:
        case GameData::Freedoom2:
        case GameData::FreeDM: {
            const QString name = fileName.toLower();
            return name == u"tnt.wad" || name == u"plutonia.wad" ? kHighestVanillaLevel : 2;
        }
        default:
            return 0;
    }
}

QString levelValue(const EngineKind* engine, int level) {
    const EngineSwitches& s = switchesOf(engine);
    if (!s.complevel || level < 0 || level > kHighestLevel) return {};
    if (s.complevelValue == LevelValue::Number) return QString::number(level);
    if (s.complevelValue != LevelValue::Name) return {};
    if (level <= kHighestVanillaLevel) return QStringLiteral("vanilla");
    if (level == kBoomLevel) return QStringLiteral("boom");
    if (level == kMbfLevel) return QStringLiteral("mbf");
    if (level == kMbf21Level) return QStringLiteral("mbf21");
    return {};
}

QStringList levelArguments(const EngineKind* engine, int level) {
    const QString value = levelValue(engine, level);
    if (value.isEmpty()) return {};
    return {QString::fromLatin1(switchesOf(engine).complevel), value};
}
