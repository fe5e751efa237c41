/*
 * Starts a game's command line, natively or through DOSBox, and tells the user what went wrong.
 * startGameProgram plans once just to choose the way; a DOS program goes on to startInDosbox,
 * which claims a slot, plans again for that slot's folder, writes the files and only then starts
 * DOSBox. When the end is watched, the run and the slot live on in the end callback, which reads
 * the results after these functions have returned.
 */
#include "dos/dos_start.h"

#include <QDir>
#include <QFileInfo>
#include <memory>

#include "dos/dos_run.h"
#include "dos/dos_staging.h"
#include "dos/hosted_ipx_tunnel.h"
#include "platform/program_start.h"
#include "settings/settings_file.h"
#include "shared/launcher_state.h"

namespace {

const QString kTitle = QStringLiteral("Tarvolin");

void tellCanNotStart(Host& host, const QString& commandLine, const QString& reason) {
    host.MessageBox(QStringLiteral("Can not start %1\n\n%2").arg(commandLine, reason), Buttons::Ok,
                    kTitle);
}

QString programName(const DosRun& run) { return QFileInfo(run.summary.program).fileName(); }

// DOSBox ends with status 0 even when it could not come up; it says why on its output.
QString dosboxFailure(const QString& output) {
    // The last marker counts, and the text is cut at the end of its line: "Exit to error: no
    // display" followed by more lines gives just that first line, marker included. No marker gives
    // the empty text, meaning no failure.
    const qsizetype at = output.lastIndexOf(QStringLiteral("Exit to error:"));
    return at < 0 ? QString() : output.mid(at).section(u'\n', 0, 0).trimmed();
}

// What the user learns once DOSBox has ended, when anything went wrong.
void reportOutcome(Host& host, const DosRun& run, const QString& output) {
    // Collected before any message is chosen, because this call also moves the recorded files out,
    // which must happen however DOSBox ended.
    const DosOutcome outcome = collectOutcome(run);
    const QString name = programName(run);
    // At most one of these three messages appears, the earliest cause first. Error level 0 with
    // nothing else wrong stays silent.
    if (const QString failure = dosboxFailure(output); !failure.isEmpty())
        host.MessageBox(QStringLiteral("DOSBox (%1) stopped before %2 could run:\n\n%3")
                            .arg(run.summary.dosbox, name, failure),
                        Buttons::Ok, kTitle);
    else if (outcome.missing)
        host.MessageBox(QStringLiteral("DOSBox could not find %1 (%2) in the game's folder.")
                            .arg(name, run.summary.dosLine.section(u' ', 0, 0)),
                        Buttons::Ok, kTitle);
    else if (outcome.errorLevel != 0)
        host.MessageBox(QStringLiteral("%1 ended in DOSBox with error level %2.")
                            .arg(name)
                            .arg(outcome.errorLevel),
                        Buttons::Ok, kTitle);
    // Kept apart from the chain above: a game can end with error level 1 and also leave a
    // recording unmoved, and the user needs both messages.
    if (!outcome.moveFailures.isEmpty())
        host.MessageBox(
            QStringLiteral("What %1 recorded could not be moved to %2. It is in %3 until the "
                           "next DOS game starts: copy it from there.")
                .arg(name, outcome.moveFailures.join(QStringLiteral(", ")), run.slotFolder),
            Buttons::Ok, kTitle);
}

// DOSBox shares the folder's lock: the folder stays taken for as long as DOSBox runs; and so
// does the IPX tunnel of a game hosted here.
bool startDosbox(Host& host, const DosStartRequest& request, const DosRun& run,
                 const StagingSlot& slot, std::function<void(const QString&)> onEnded,
                 QString* reason) {
    std::vector<std::intptr_t> handles{slot.lockHandle()};
    std::unique_ptr<HostedIpxTunnel> tunnel;
    // Port 0 means no tunnel is hosted here. Otherwise it must be up before DOSBox starts, and a
    // tunnel that fails stops the start with its reason.
    if (const int port = request.network.ipxTunnelPort; port > 0) {
        tunnel = HostedIpxTunnel::start(port, reason);
        if (!tunnel) return false;
        handles.push_back(tunnel->gameHandle());
    }
    // Must be a named object that lives until StartWatched returns; a temporary would be gone
    // before the start.
    const InheritedHandles shared(std::move(handles));
    return host.StartWatched(run.summary.dosbox, run.summary.dosboxArguments, std::move(onEnded),
                             reason);
}

bool startInDosbox(Host& host, const DosStartRequest& request, const DosboxSettings& settings,
                   bool watchTheEnd) {
    QString reason;
    // Shared rather than unique, because the end callback holds it too and std::function needs a
    // callable that can be copied.
    std::shared_ptr<StagingSlot> slot = claimStagingSlot(dosStagingRoot(), &reason);
    if (!slot) {
        tellCanNotStart(host, request.commandLine, reason);
        return false;
    }
    auto run = std::make_shared<DosRun>(
        planDosRun(request, host.currentFolder(), settings, slot->folder(), QDir::homePath()));
    const QString prefix = QStringLiteral("%1 is %2, which runs in DOSBox (%3).\n\n")
                               .arg(programName(*run), run->summary.kind, run->summary.dosbox);
    // Without a DOSBox program the prefix would read "runs in DOSBox ()", so the error then stands
    // alone.
    if (!run->summary.error.isEmpty()) {
        tellCanNotStart(
            host, request.commandLine,
            run->summary.dosbox.isEmpty() ? run->summary.error : prefix + run->summary.error);
        return false;
    }
    std::function<void(const QString&)> onEnded;
    // The callback captures slot without using it, to hold the folder until reportOutcome has read
    // it. host is captured by reference and must outlive the callback. Unwatched, onEnded stays
    // empty: afterEnd is not called and nothing is reported.
    if (watchTheEnd)
        onEnded = [&host, run, slot, afterEnd = request.afterEnd](const QString& output) {
            if (afterEnd) afterEnd();
            reportOutcome(host, *run, output);
        };
    // The order matters: DOSBox is started only once its configuration and folders are written.
    // Whichever step fails fills in reason.
    if (!writeStaging(*run, &reason) ||
        !startDosbox(host, request, *run, *slot, std::move(onEnded), &reason)) {
        tellCanNotStart(host, request.commandLine, prefix + reason);
        return false;
    }
    return true;
}

}  // namespace

DosboxSettings readDosboxSettings(LauncherState& state) {
    // Only the exact text "1" turns the user's own settings on; a missing entry reads as "0".
    return {.program = ReadSetting(state.inifile, state.inibuf, "DOSBox", "program", ""),
            .useOwnSettings =
                ReadSetting(state.inifile, state.inibuf, "DOSBox", "usemysettings", "0") == u"1"};
}

DosStartPlan planGameStart(const DosStartRequest& request, const QString& gameFolder,
                           const DosboxSettings& settings) {
    // The folder "1" only gives the planner a path to work with. No slot is claimed, so this can
    // run while another game holds that folder.
    const QString slot = QDir(dosStagingRoot()).filePath(QStringLiteral("1"));
    return planDosRun(request, gameFolder, settings, slot, QDir::homePath()).summary;
}

bool startGameProgram(Host& host, const DosStartRequest& request, WindowStyle style,
                      const QString& folderError, const DosboxSettings& settings,
                      bool watchTheEnd) {
    if (!folderError.isEmpty()) return startGame(host, request.commandLine, style, folderError);
    const DosStartPlan plan = planGameStart(request, host.currentFolder(), settings);
    if (!plan.dos)
        return startGame(host, request.commandLine, style, {}, watchTheEnd, request.afterEnd);
    // With no DOSBox there is nothing to run, so this ends before a slot is claimed. Other errors
    // turn up again in startInDosbox, which adds what the program is.
    if (!plan.error.isEmpty() && plan.dosbox.isEmpty()) {
        tellCanNotStart(host, request.commandLine, plan.error);
        return false;
    }
    return startInDosbox(host, request, settings, watchTheEnd);
}
