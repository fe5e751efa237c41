#include "app/game_frame/option_switches.h"

#include <QCheckBox>

#include "app/game_frame/game_frame_view.h"
#include "platform/command_line.h"
#include "platform/common_dialog.h"
#include "shared/launcher_state.h"

namespace {
// A plain switch: its fragment while ticked, nothing while clear.
void plainSwitch(QCheckBox* box, QString& fragment, const char* whenTicked) {
    fragment = box->isChecked() ? QString::fromLatin1(whenTicked) : QString();
}

// An external file for the Build engine: asked for when the box is ticked and a game has been
// chosen. A cancel stores nothing and leaves the box ticked. The shared dialog gets the demo
// filter back afterwards, which the demo boxes use as they find it.
void externalFile(const LauncherState& state, CommonDialog& common, QCheckBox* box,
                  QString& fragment, const char* filter, const char* switchText) {
    common.Filter = QString::fromLatin1(filter);
    if (!box->isChecked()) {
        fragment.clear();
    } else if (!state.nameofgame.isEmpty()) {
        common.ShowOpen();
        if (!common.FileName.isEmpty())
            fragment = QString::fromLatin1(switchText) + quoteArgument(common.FileName);
    }
    common.Filter = QStringLiteral("Demos| *.lmp;*.dmo");
}
}  // namespace

void chkfast_Click(const GameFrameView& view, LauncherState& state) {
    plainSwitch(view.chkfast, state.fast, " -fast");
}

void chknomonsters_Click(const GameFrameView& view, LauncherState& state) {
    plainSwitch(view.chknomonsters, state.nomonsters, " -nomonsters");
}

void chkrespawn_Click(const GameFrameView& view, LauncherState& state) {
    plainSwitch(view.chkrespawn, state.respawn, " -respawn");
}

// The box starts ticked with no fragment stored; any click, ticking or clearing, stores the
// fragment, and nothing takes it away again.
// The box starts ticked with no fragment, so nothing reaches the line until the user first
// changes it; from then on the ticked box carries the fragment.
void chksound_Click(const GameFrameView& view, LauncherState& state) {
    state.sound = view.chksound->isChecked() ? QStringLiteral(" -opl3 -phase") : QString();
}

void chkusecon_Click(const GameFrameView& view, LauncherState& state, CommonDialog& common) {
    externalFile(state, common, view.chkusecon, state.excon, "User CON files | *.con", " /x");
}

void chkusegrp_Click(const GameFrameView& view, LauncherState& state, CommonDialog& common) {
    externalFile(state, common, view.chkusegrp, state.exgrp, "GRP Files | *.grp", " /g");
}
