/*
 * Adds a tick to the Options menu that is worked out from the settings file and from whether a
 * play set exists, and stores the user's choice in that file.
 */
#include "app/saves_option/keep_saves_menu.h"

#include <QMenu>

#include "app/frmd2fe.h"
#include "app/options_tick.h"
#include "launch/set_saves.h"
#include "sets/play_set_store.h"

namespace {
bool anyPlaySet(const QString& settingsFile) {
    return !PlaySetStore(setsFolderBeside(settingsFile)).list().isEmpty();
}
}  // namespace

void wireKeepSavesOption(frmd2fe& form) {
    // The callbacks hold the state by reference and read inifile when called, so they follow a
    // later change of the path.
    LauncherState& s = form.state;
    addOptionsTick(
        *form.mnuoptions, form.mnuleveldir, form.host,
        {.text = QStringLiteral("Keep Saves Apart"),
         .objectName = QStringLiteral("mnukeepsaves"),
         .toolTip = QStringLiteral(
             "Each play set keeps its saves in a folder of its own, apart from your other saves"),
         .tickedAtFirst = false,
         .settingsFile = [&s] { return s.inifile; },
         .shown = [&s] { return keepSavesApartShown(s.inifile, anyPlaySet(s.inifile)); },
         .keep = [&s](bool keep,
                      QString* reason) { return keepSavesApartChosen(s.inifile, keep, reason); }});
}
