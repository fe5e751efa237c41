#include "app/game_frame/game_selection.h"

#include <QButtonGroup>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "app/frmd2fe.h"
#include "games/game_table.h"
#include "platform/dir_list.h"
#include "platform/drive_list.h"
#include "platform/file_list.h"
#include "platform/host.h"
#include "settings/settings_file.h"

namespace {
constexpr int kSetupTab = 2;

// "No" leaves no game chosen at all, which an exclusive group does not allow by itself.
void unselect(frmd2fe& form, QRadioButton* option) {
    form.gameButtons->setExclusive(false);
    const bool blocked = option->blockSignals(true);
    option->setChecked(false);
    option->blockSignals(blocked);
    form.gameButtons->setExclusive(true);
}

void fitWindow(frmd2fe& form, const GameProfile& game, const QString& levelFolder) {
    LauncherState& s = form.state;
    form.txtexe->setText(s.gameexe);
    QPushButton* shown = form.runButton(game);
    shown->setText(game.runCaption);
    // The drive goes first: its change moves the folder list, which the level folder then
    // overrides.
    if (game.setsDrive) form.Drive1->setDrive(s.gamedrive);
    // Levels often sit in the game's own folder, which the folder list has then just read.
    if (form.showLevelFolder(levelFolder))
        showFolderIn(form.fileresponse, s.gamedir, *form.Dir1);
    else
        form.fileresponse->setPath(s.gamedir);
    QPushButton* hidden = shown == form.btnrun ? form.btnrunbuild : form.btnrun;
    shown->show();
    hidden->hide();
}
}  // namespace

void SelectGame(frmd2fe& form, const GameProfile& game) {
    LauncherState& s = form.state;
    s.nameofgame = game.section;
    s.gametype = game.kind;
    s.gameexe = ReadSetting(s.inifile, s.inibuf, s.nameofgame, "nameofexe", "nogame");
    s.gamedir = ReadSetting(s.inifile, s.inibuf, s.nameofgame, "dirofexe", "");
    s.gamedrive = ReadSetting(s.inifile, s.inibuf, s.nameofgame, "driveofexe", "");
    const QString levelFolder = ReadSetting(s.inifile, s.inibuf, s.nameofgame, "diroflevels", "");
    s.iwad = ReadSetting(s.inifile, s.inibuf, s.nameofgame, "iwad", "");
    // Before the set-up offer, which may fill the box with the data file it chooses.
    form.txtiwad->setText(QDir::toNativeSeparators(s.iwad));

    if (s.gameexe == "nogame") {
        if (form.host.MessageBox("You don't have that game! Config now?", Buttons::YesNo,
                                 "Tarvolin") == Answer::Yes) {
            form.SSTab1->setCurrentIndex(kSetupTab);
            form.offerFoundPrograms();
        } else
            unselect(form, form.gameOption(game));
        return;
    }
    fitWindow(form, game, levelFolder);
}
