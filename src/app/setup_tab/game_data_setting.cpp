#include "app/setup_tab/game_data_setting.h"

#include <QDir>
#include <QLineEdit>

#include "app/frmd2fe.h"
#include "app/setup_tab/found_list_view.h"
#include "engines/data_file_check.h"
#include "engines/engine_table.h"
#include "engines/setup_checks.h"
#include "settings/settings_file.h"

namespace {
// Tells a missing key from an empty one; no data file is called that.
const QString kMissing = QStringLiteral("*no data file key*");
}  // namespace

bool saveGameDataFile(frmd2fe& form, QString* reason) {
    LauncherState& s = form.state;
    // The Build-engine games have no data file switch.
    if (s.gametype == QLatin1String("duke")) return true;
    const QString value = QDir::fromNativeSeparators(form.txtiwad->text().trimmed());
    const QString stored =
        ReadSetting(s.inifile, s.inibuf, s.nameofgame, QStringLiteral("iwad"), kMissing);
    if (stored == value || (value.isEmpty() && stored == kMissing)) return true;
    return WriteSetting(s.inifile, s.nameofgame, QStringLiteral("iwad"),
                        QDir::toNativeSeparators(value), reason);
}

QString dataFileSaveProblem(frmd2fe& form) {
    const LauncherState& s = form.state;
    if (s.gametype == QLatin1String("duke")) return {};
    const QString value = QDir::fromNativeSeparators(form.txtiwad->text().trimmed());
    return value.isEmpty() ? QString() : dataFileProblem(value, s.nameofgame);
}

QString missingGameDataProblem(frmd2fe& form, const QString& program) {
    const QString section = form.state.nameofgame;
    // A DOS game reads the data in its own folder; a program we do not know may know better.
    if (ownDataFileOf(section).isEmpty() || !engineByFileName(program)) return {};
    if (!form.txtiwad->text().trimmed().isEmpty() || !form.foundList) return {};
    const EngineSearch& search = form.foundList->search();
    const Findings* findings = search.findings();
    if (!findings || foundDataFor(*findings, section)) return {};
    return missingGameDataMessage(section, program, search.places().dataFolders);
}
