#include "app/setup_tab/game_data_setting.h"

#include <QDir>
#include <QLineEdit>

#include "app/setup_tab/found_list_view.h"
#include "app/setup_tab/setup_view.h"
#include "engines/data_file_check.h"
#include "engines/engine_table.h"
#include "engines/setup_checks.h"
#include "settings/settings_file.h"
#include "shared/launcher_state.h"

namespace {
// Tells a missing key from an empty one; no data file is called that.
const QString kMissing = QStringLiteral("*no data file key*");
}  // namespace

bool saveGameDataFile(const SetupView& view, LauncherState& state, QString* reason) {
    return saveGameDataFile(view.txtiwad->text().trimmed(), state, reason);
}

bool saveGameDataFile(const QString& dataFile, LauncherState& state, QString* reason) {
    LauncherState& s = state;
    // The Build-engine games have no data file switch.
    if (s.gametype == QLatin1String("duke")) return true;
    const QString value = QDir::fromNativeSeparators(dataFile);
    const QString stored =
        ReadSetting(s.inifile, s.inibuf, s.nameofgame, QStringLiteral("iwad"), kMissing);
    if (stored == value || (value.isEmpty() && stored == kMissing)) return true;
    return WriteSetting(s.inifile, s.nameofgame, QStringLiteral("iwad"),
                        QDir::toNativeSeparators(value), reason);
}

QString dataFileSaveProblem(const SetupView& view, const LauncherState& state) {
    const LauncherState& s = state;
    if (s.gametype == QLatin1String("duke")) return {};
    const QString value = QDir::fromNativeSeparators(view.txtiwad->text().trimmed());
    return value.isEmpty() ? QString() : dataFileProblem(value, s.nameofgame);
}

QString missingGameDataProblem(const SetupView& view, const LauncherState& state,
                               const FoundListView* found, const QString& program) {
    const QString section = state.nameofgame;
    // A DOS game reads the data in its own folder; a program we do not know may know better.
    if (ownDataFileOf(section).isEmpty() || !engineByFileName(program)) return {};
    if (!view.txtiwad->text().trimmed().isEmpty() || !found) return {};
    const EngineSearch& search = found->search();
    const Findings* findings = search.findings();
    if (!findings || foundDataFor(*findings, section)) return {};
    return missingGameDataMessage(section, program, search.places().dataFolders);
}
