#include "app/game_frame/option_switches.h"

#include <QCheckBox>

#include "app/frmd2fe.h"
#include "platform/command_line.h"

namespace {
// A plain switch: its fragment while ticked, nothing while clear.
void plainSwitch(QCheckBox* box, QString& fragment, const char* whenTicked) {
    fragment = box->isChecked() ? QString::fromLatin1(whenTicked) : QString();
}

// An external file for the Build engine: asked for when the box is ticked and a game has been
// chosen. A cancel stores nothing and leaves the box ticked. The shared dialog gets the demo
// filter back afterwards, which the demo boxes use as they find it.
void externalFile(frmd2fe& form, QCheckBox* box, QString& fragment, const char* filter,
                  const char* switchText) {
    form.Common.Filter = QString::fromLatin1(filter);
    if (!box->isChecked()) {
        fragment.clear();
    } else if (!form.state.nameofgame.isEmpty()) {
        form.Common.ShowOpen();
        if (!form.Common.FileName.isEmpty())
            fragment = QString::fromLatin1(switchText) + quoteArgument(form.Common.FileName);
    }
    form.Common.Filter = QStringLiteral("Demos| *.lmp;*.dmo");
}
}  // namespace

void chkfast_Click(frmd2fe& form) { plainSwitch(form.chkfast, form.state.fast, " -fast"); }

void chknomonsters_Click(frmd2fe& form) {
    plainSwitch(form.chknomonsters, form.state.nomonsters, " -nomonsters");
}

void chkrespawn_Click(frmd2fe& form) {
    plainSwitch(form.chkrespawn, form.state.respawn, " -respawn");
}

// The box starts ticked with no fragment stored; any click, ticking or clearing, stores the
// fragment, and nothing takes it away again.
// The box starts ticked with no fragment, so nothing reaches the line until the user first
// changes it; from then on the ticked box carries the fragment.
void chksound_Click(frmd2fe& form) {
    form.state.sound = form.chksound->isChecked() ? QStringLiteral(" -opl3 -phase") : QString();
}

void chkusecon_Click(frmd2fe& form) {
    externalFile(form, form.chkusecon, form.state.excon, "User CON files | *.con", " /x");
}

void chkusegrp_Click(frmd2fe& form) {
    externalFile(form, form.chkusegrp, form.state.exgrp, "GRP Files | *.grp", " /g");
}
