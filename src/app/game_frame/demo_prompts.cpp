#include "app/game_frame/demo_prompts.h"

#include <QCheckBox>
#include <QDir>

#include "app/frmd2fe.h"
#include "options/demo_name.h"
#include "platform/command_line.h"
#include "platform/host.h"

namespace {
// The chosen file as the game, started in its own folder, is to find it.
QString chosenDemo(const frmd2fe& form) {
    return quoteArgument(
        demoName(form.Common.FileName, form.state.gamedir, QDir::separator(), kFolderCase));
}
}  // namespace

void chkextraparm_Click(frmd2fe& form) {
    form.state.extra = form.chkextraparm->isChecked()
                           ? " " + form.host.InputBox("Enter additional parms.")
                           : QString();
}

// A cancel or an empty answer leaves the switch without a slot; the run buttons ask again.
void chkload_Click(frmd2fe& form) {
    LauncherState& s = form.state;
    if (!form.chkload->isChecked()) {
        s.load.clear();
        return;
    }
    s.load = QStringLiteral(" -loadgame ");
    s.load += form.host.InputBox("Please enter the numerical savegame slot.", "Tarvolin Front End");
}

// A cancelled dialog clears the box again; that runs this action once more, nested, with the
// box clear, before the outer run goes on.
void chkpdemo_Click(frmd2fe& form) {
    if (form.chkpdemo->isChecked()) {
        form.Common.ShowOpen();
        if (!form.Common.FileName.isEmpty()) {
            form.state.demo = " -playdemo " + chosenDemo(form) + " -MAXDEMO 1024 ";
            form.chkrdemo->setEnabled(false);
        } else {
            form.chkrdemo->setEnabled(true);
            form.chkpdemo->setChecked(false);
        }
    }
    if (!form.chkpdemo->isChecked()) form.state.demo.clear();
}

// The other box is shut out before the dialog opens. The Build engine takes the name with its
// extension put back.
void chkrdemo_Click(frmd2fe& form) {
    if (form.chkrdemo->isChecked()) {
        form.chkpdemo->setEnabled(false);
        form.Common.ShowSave();
        if (!form.Common.FileName.isEmpty()) {
            const QString name = chosenDemo(form);
            form.state.demo = form.state.gametype.isEmpty() ? " -record " + name + " -MAXDEMO 1024 "
                                                            : " /r" + name + ".dmo ";
        } else {
            form.chkpdemo->setEnabled(true);
            form.chkrdemo->setChecked(false);
        }
    }
    if (!form.chkrdemo->isChecked()) form.state.demo.clear();
}
