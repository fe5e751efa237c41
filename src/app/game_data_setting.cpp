#include "app/game_data_setting.h"

#include <QDir>
#include <QLineEdit>

#include "app/frmd2fe.h"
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
    const QString stored = ReadSetting(s, s.nameofgame, QStringLiteral("iwad"), kMissing);
    if (stored == value || (value.isEmpty() && stored == kMissing)) return true;
    return WriteSetting(s.inifile, s.nameofgame, QStringLiteral("iwad"),
                        QDir::toNativeSeparators(value), reason);
}
