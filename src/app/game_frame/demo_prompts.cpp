#include "app/game_frame/demo_prompts.h"

#include <QCheckBox>
#include <QDir>

#include "app/game_frame/game_frame_view.h"
#include "options/demo_name.h"
#include "platform/command_line.h"
#include "platform/common_dialog.h"
#include "platform/host.h"
#include "shared/launcher_state.h"

namespace {
// The chosen file as the game, started in its own folder, is to find it.
QString chosenDemo(const CommonDialog& common, const LauncherState& state) {
    return quoteArgument(demoName(common.FileName, state.gamedir, QDir::separator(), kFolderCase));
}
}  // namespace

void chkextraparm_Click(const GameFrameView& view, LauncherState& state, Host& host) {
    state.extra =
        view.chkextraparm->isChecked() ? " " + host.InputBox("Enter additional parms.") : QString();
}

// A cancel or an empty answer leaves the switch without a slot; the run buttons ask again.
void chkload_Click(const GameFrameView& view, LauncherState& state, Host& host) {
    LauncherState& s = state;
    if (!view.chkload->isChecked()) {
        s.load.clear();
        return;
    }
    s.load = QStringLiteral(" -loadgame ");
    s.load += host.InputBox("Please enter the numerical savegame slot.", "Tarvolin Front End");
}

// A cancelled dialog clears the box again; that runs this action once more, nested, with the
// box clear, before the outer run goes on.
void chkpdemo_Click(GameFrameView& view, LauncherState& state, CommonDialog& common) {
    if (view.chkpdemo->isChecked()) {
        common.ShowOpen();
        if (!common.FileName.isEmpty()) {
            state.demo = " -playdemo " + chosenDemo(common, state) + " -MAXDEMO 1024 ";
            view.chkrdemo->setEnabled(false);
        } else {
            view.chkrdemo->setEnabled(true);
            view.chkpdemo->setChecked(false);
        }
    }
    if (!view.chkpdemo->isChecked()) state.demo.clear();
}

// The other box is shut out before the dialog opens. The Build engine takes the name with its
// extension put back.
void chkrdemo_Click(GameFrameView& view, LauncherState& state, CommonDialog& common) {
    if (view.chkrdemo->isChecked()) {
        view.chkpdemo->setEnabled(false);
        common.ShowSave();
        if (!common.FileName.isEmpty()) {
            const QString name = chosenDemo(common, state);
            state.demo = state.gametype.isEmpty() ? " -record " + name + " -MAXDEMO 1024 "
                                                  : " /r" + name + ".dmo ";
        } else {
            view.chkpdemo->setEnabled(true);
            view.chkrdemo->setChecked(false);
        }
    }
    if (!view.chkrdemo->isChecked()) state.demo.clear();
}
