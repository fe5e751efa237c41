#include "launch/response_file.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include "app/frmd2fe.h"
#include "dos/dos_start.h"
#include "launch/doom_launch.h"
#include "launch/launch_lines.h"
#include "launch/level_check.h"
#include "launch/pack_lines.h"
#include "launch/planned_start.h"
#include "launch/wad_list.h"
#include "platform/file_list.h"
#include "platform/host.h"
#include "platform/path_text.h"
#include "platform/program_start.h"
#include "platform/whole_file.h"

namespace {
bool gameChosen(const LauncherState& s) { return s.gameexe != "nogame" && !s.gamedir.isEmpty(); }

void tellNoGame(frmd2fe& form) {
    form.host.MessageBox("You have not chosen a game.", Buttons::Ok, "Tarvolin");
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

void SaveResponseFile(frmd2fe& form) {
    LauncherState& s = form.state;
    // Without a game there is no folder to write to: the file would land in the root.
    if (!gameChosen(s)) {
        tellNoGame(form);
        return;
    }
    if (!selectedLevelsPresent(form, "WAD")) return;
    // The packs are unpacked now, so that the file names what a later run will find.
    const RunFiles packs = preparedPackFiles(form);
    if (!packs.error.isEmpty()) {
        form.host.MessageBox(packs.error, Buttons::Ok, "Tarvolin");
        return;
    }
    FindWads(form, packs);
    const QString path = s.gamedir + QDir::separator() + form.txtresname->text();
    QString reason;
    // The savegame switch goes in as it stands: no slot is asked for here.
    if (!writeLine(path, doomArguments(doomChoices(form, s.wad, patchSwitch(packs))), &reason))
        form.host.MessageBox(
            QStringLiteral("The response file %1 can not be written: %2").arg(path, reason),
            Buttons::Ok, "Tarvolin");
    s.wad.clear();
}

void RunResponseFile(frmd2fe& form) {
    LauncherState& s = form.state;
    if (!gameChosen(s)) {
        tellNoGame(form);
        return;
    }
    const QString folderError = enterGameFolder(form.host, s.gamedrive, s.gamedir);
    startGameProgram(form.host,
                     {.commandLine = responseStartLine(form, form.fileresponse->fileName()),
                      .longTail = LongTail::ResponseFile,
                      .network = {}},
                     WindowStyle::MaximizedFocus, folderError, readDosboxSettings(s));
}

void txtresname_Change(frmd2fe& form) {
    form.btnsaveresponse->setText(responseButtonCaption(form.txtresname->text()));
}
