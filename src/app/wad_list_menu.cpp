/*
 * Adds a tick to the options menu that shows and stores whether the WAD list appears before a run.
 */
#include <QMenu>

#include "app/frmd2fe.h"
#include "app/options_tick.h"
#include "app/wiring.h"
#include "launch/wad_list.h"

void wireWadListOption(frmd2fe& form) {
    // The callbacks below hold this reference, not a copy, so they use the settings file's name
    // and buffer as they are when called; the form's state must outlive them.
    LauncherState& s = form.state;
    addOptionsTick(*form.mnuoptions, form.mnuleveldir, form.host,
                   {.text = QStringLiteral("Show the WAD List Before a Run"),
                    .objectName = QStringLiteral("mnushowwadlist"),
                    .toolTip = {},
                    .tickedAtFirst = true,
                    .settingsFile = [&s] { return s.inifile; },
                    .shown = [&s] { return wadListShownBeforeRun(s.inifile, s.inibuf); },
                    .keep =
                        [&s](bool shown, QString* reason) {
                            return keepWadListShown(s.inifile, s.inibuf, shown, reason);
                        }});
}
