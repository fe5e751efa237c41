#include "app/engine_choice/engine_lines.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "compat/engine_suggestion.h"
#include "engines/engine_table.h"
#include "engines/found_list.h"
#include "shared/launcher_state.h"

namespace {
const QString kDash = QStringLiteral(" — ");

// Compares the cleaned texts only: "a/./b.exe" equals "a/b.exe", but a link to the same file does
// not. Two empty paths are equal, which lets entries without a data file match.
bool samePath(const QString& a, const QString& b) {
    return QDir::cleanPath(QDir::fromNativeSeparators(a)) ==
           QDir::cleanPath(QDir::fromNativeSeparators(b));
}

// For example "port.exe — maps.wad (set up)", or "port.exe (set up)" when no data file is stored.
QString setUpText(const LauncherState& s) {
    if (s.gameexe.isEmpty() || s.gameexe == QLatin1String("nogame"))
        return QStringLiteral("not set up");
    QString text = QFileInfo(QDir::fromNativeSeparators(s.gameexe)).fileName();
    if (!s.iwad.isEmpty()) text += kDash + QFileInfo(QDir::fromNativeSeparators(s.iwad)).fileName();
    return text + QStringLiteral(" (set up)");
}

// The levels the drop-down lists, with what each is known as.
struct KnownLevel {
    int level;
    const char* name;
};
// Keep these in ascending order: the first level of a shared value stands for the others, and the
// suggested level is inserted by binary search.
constexpr KnownLevel kLevels[] = {{2, "Doom II, Doom 1.9"},
                                  {3, "The Ultimate Doom"},
                                  {4, "Final Doom"},
                                  {9, "Boom"},
                                  {11, "MBF"},
                                  {21, "MBF21"}};
}  // namespace

std::vector<EngineLine> engineLines(const LauncherState& s, const Findings* findings,
                                    std::optional<unsigned> needs) {
    std::vector<EngineLine> lines;
    const bool setUp = !s.gameexe.isEmpty() && s.gameexe != QLatin1String("nogame");
    lines.push_back(
        {.program = setUp ? s.gameexe : QString(), .dataFile = s.iwad, .text = setUpText(s)});
    // The empty program makes this line one that can't be chosen.
    if (!findings) {
        lines.push_back({.program = {},
                         .dataFile = {},
                         .text = QStringLiteral("Looking for engines on this computer...")});
        return lines;
    }
    for (const FoundEntry& e : foundEntries(*findings, s.nameofgame)) {
        if (setUp && samePath(e.program, s.gameexe) && samePath(e.iwad, s.iwad)) continue;
        lines.push_back({.program = e.program, .dataFile = e.iwad, .text = e.line});
    }
    if (!needs) return lines;
    // Runs parallel to lines, with a null for a line without a known engine, so that the
    // suggestion's indexes are also line indexes.
    std::vector<const EngineKind*> offered;
    for (const EngineLine& l : lines)
        offered.push_back(l.program.isEmpty() ? nullptr
                                              : engineByFileName(QFileInfo(l.program).fileName()));
    const EngineSuggestion suggestion = suggestEngine(*needs, offered);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!offered[i]) continue;
        if (int(i) == suggestion.suggested)
            lines[i].text += kDash + QStringLiteral("suggested ") + suggestion.why;
        else if (suggestion.loads[i])
            lines[i].text += kDash + QStringLiteral("loads these maps");
    }
    return lines;
}

std::vector<LevelLine> levelLines(const EngineKind* engine, const LevelSuggestion& suggestion) {
    const EngineSwitches& switches = switchesOf(engine);
    // An empty result makes the chooser hide the drop-down.
    if (!switches.complevel) return {};
    const bool named = switches.complevelValue == LevelValue::Name;
    std::vector<LevelLine> lines = {{.level = {}, .text = QStringLiteral("the engine's own")}};
    std::vector<int> levels;
    // One "vanilla" line for the engines that name the levels.
    for (const KnownLevel& k : kLevels)
        if (std::none_of(levels.begin(), levels.end(), [&](int l) {
                return levelValue(engine, l) == levelValue(engine, k.level);
            }))
            levels.push_back(k.level);
    const QString suggestedValue = levelValue(engine, suggestion.level);
    int marked = -1;
    // A suggestion the engine has no value for is dropped.
    if (suggestion.level > 0 && !suggestedValue.isEmpty()) {
        auto same = std::find_if(levels.begin(), levels.end(),
                                 [&](int l) { return levelValue(engine, l) == suggestedValue; });
        // If 2 stands for a value that 3 shares and 3 is suggested, the 2 becomes 3, so picking
        // the line stores the suggested level. A suggested 5 with a value of its own goes in
        // between 4 and 9.
        if (same != levels.end())
            *same = suggestion.level;
        else
            levels.insert(std::upper_bound(levels.begin(), levels.end(), suggestion.level),
                          suggestion.level);
        marked = suggestion.level;
    }
    for (int level : levels) {
        const QString value = levelValue(engine, level);
        if (value.isEmpty()) continue;
        QString text;
        if (level == marked)
            text = QStringLiteral("suggested: ") + value + kDash + suggestion.source;
        else if (named)
            text = value;
        else {
            text = value;
            for (const KnownLevel& k : kLevels)
                if (k.level == level) text += kDash + QString::fromLatin1(k.name);
        }
        // The number is kept even when the text is a name, so the stored choice can be turned into
        // another engine's value later.
        lines.push_back({.level = QString::number(level), .text = text});
    }
    return lines;
}
