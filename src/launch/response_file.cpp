#include "launch/response_file.h"

#include <QDir>

#include "dos/dos_start.h"
#include "launch/launch_lines.h"
#include "launch/level_check.h"
#include "launch/pack_lines.h"
#include "launch/planned_start.h"
#include "launch/wad_list.h"
#include "platform/host.h"
#include "platform/path_text.h"
#include "platform/program_start.h"
#include "platform/whole_file.h"
#include "shared/launcher_state.h"

namespace {
bool gameChosen(const LauncherState& s) { return s.gameexe != "nogame" && !s.gamedir.isEmpty(); }

void tellNoGame(Host& host) {
    host.MessageBox("You have not chosen a game.", Buttons::Ok, "Tarvolin");
}

// The whole file or nothing: the line goes to a temporary file that replaces the old one
// only once it is complete. One line of 8-bit text in the system's code page, CR LF ended.
bool writeLine(const QString& path, const QString& line, QString* reason) {
    QByteArray bytes;
    if (!localBytes(line, &bytes)) {
        *reason = unrepresentableReason();
        return false;
    }
    return replaceWholeFile(path, bytes + "\r\n", reason);
}

}  // namespace

void SaveResponseFile(const RunSelection& in, const QString& fileName, LauncherState& s, Host& host,
                      RunWindow& window) {
    // Without a game there is no folder to write to: the file would land in the root.
    if (!gameChosen(s)) {
        tellNoGame(host);
        return;
    }
    s.counter = in.listed;
    if (!selectedLevelsPresent(in.levels, "WAD", host)) return;
    // The packs are unpacked now, so that the file names what a later run will find.
    const RunFiles packs = preparedPackFiles(in);
    if (!packs.error.isEmpty()) {
        host.MessageBox(packs.error, Buttons::Ok, "Tarvolin");
        return;
    }
    FindWads(in, packs, s, host, window);
    const QString path = s.gamedir + QDir::separator() + fileName;
    QString reason;
    // The savegame switch goes in as it stands: no slot is asked for here. The file gets the
    // state's own list, not the box's copy of it.
    if (!writeLine(path, doomArguments(doomChoices(in.boxes, s, s.wad, patchSwitch(packs))),
                   &reason))
        host.MessageBox(
            QStringLiteral("The response file %1 can not be written: %2").arg(path, reason),
            Buttons::Ok, "Tarvolin");
    s.wad.clear();
}

void RunResponseFile(const QString& exe, const QString& fileName, LauncherState& s, Host& host) {
    if (!gameChosen(s)) {
        tellNoGame(host);
        return;
    }
    const QString folderError = enterGameFolder(host, s.gamedrive, s.gamedir);
    startGameProgram(host,
                     {.commandLine = responseRunLine(exe, s.gamedir, fileName),
                      .longTail = LongTail::ResponseFile,
                      .network = {}},
                     WindowStyle::MaximizedFocus, folderError, readDosboxSettings(s));
}
