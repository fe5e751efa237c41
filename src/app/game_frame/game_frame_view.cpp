/*
 * Creates the controls of the three frames and records them in a GameFrameView, which the click
 * handlers and the game selection later read. The build functions must run before the signals are
 * wired, since the wiring takes the box pointers from the view. Object names matter beyond layout:
 * gameOption finds a button by the name that the game's profile carries.
 */
#include "app/game_frame/game_frame_view.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "app/classic_controls.h"
#include "app/twips.h"
#include "games/game_table.h"

using namespace classic;

void buildGameOptions(GameFrameView& view, QGroupBox* fammonsters) {
    view.chknomonsters = check(fammonsters, "chknomonsters", "Nomonsters", 120, 240, 1215, 255);
    view.chkfast = check(fammonsters, "chkfast", "Fast Monsters", 120, 480, 1335, 255);
    view.chkrespawn = check(fammonsters, "chkrespawn", "Respawn", 120, 720, 975, 255);
    view.Label9 = label(fammonsters, "Label9", "Skill:", 120, 1120, 375, 255);
    view.txtskill = textBox(fammonsters, "txtskill", "1", "Skill:", 600, 1080, 375, 285);
    view.Label9->setBuddy(view.txtskill);
}

void buildGameFrame(GameFrameView& view, QGroupBox* Frame6, QObject* owner) {
    // Being in one group makes the game buttons exclude each other, which QButtonGroup does by
    // default; as a QObject child, the group is destroyed with owner.
    view.gameButtons = new QButtonGroup(owner);
    view.gameButtons->setObjectName("gameButtons");
    auto opt = [&view, Frame6](const char* name, const char* caption, int l, int t, int w) {
        auto* b = placeControl<QRadioButton>(Frame6, name, l, t, w, 255, QString(caption));
        view.gameButtons->addButton(b);
        return b;
    };
    view.optdoom = opt("optdoom", "Doom", 120, 240, 735);
    view.optdoom2 = opt("optdoom2", "Doom2", 120, 480, 855);
    view.opthexen = opt("opthexen", "Hexen", 120, 720, 855);
    // The widest button needs a row to itself: it ends at 120 + 1440 = 1560, past the second
    // column's left edge at 1080, where the three rows above hold a button.
    view.optsw = opt("optsw", "Shadow Warrior", 120, 960, 1440);
    view.optduke = opt("optduke", "Duke3D", 1080, 240, 975);
    view.optblood = opt("optblood", "Blood", 1080, 480, 735);
    view.optheretic = opt("optheretic", "Heretic", 1080, 720, 855);
}

void buildOtherOptions(GameFrameView& view, QGroupBox* fammisc) {
    view.Label1 = label(fammisc, "Label1", "Warp:", 120, 240, 495, 255);
    greyLabel(view.Label1);
    view.txtwarp = textBox(fammisc, "txtwarp", "1", "Warp:", 720, 240, 300, 285);
    view.Label1->setBuddy(view.txtwarp);
    whiteField(view.txtwarp);
    view.txtlevel = textBox(fammisc, "txtlevel", "", "Level", 1200, 240, 345, 285);
    whiteField(view.txtlevel);
    view.Label2 = label(fammisc, "Label2", "Turbo:", 120, 650, 495, 255);
    greyLabel(view.Label2);
    view.txtturbo = textBox(fammisc, "txtturbo", "100", "Turbo:", 720, 600, 495, 285);
    view.Label2->setBuddy(view.txtturbo);
    whiteField(view.txtturbo);
    view.chkusegrp = check(fammisc, "chkusegrp", "Use external GRP", 120, 960, 1815, 255);
    view.chkusecon = check(fammisc, "chkusecon", "Use external CON", 120, 1200, 1575, 255);
    view.chksound = check(fammisc, "chksound", "16-Bit Sound", 120, 1440, 1335, 255);
    // Ticked before the boxes are wired, so chksound_Click does not run here and state.sound is
    // left as it was.
    view.chksound->setChecked(true);
    view.chkload = check(fammisc, "chkload", "Load Savegame", 120, 1680, 1575, 255);
    view.chkpdemo = check(fammisc, "chkpdemo", "Play Demo", 120, 1920, 1455, 255);
    view.chkrdemo = check(fammisc, "chkrdemo", "Record Demo", 120, 2160, 1335, 255);
    view.chkextraparm = check(fammisc, "chkextraparm", "Extra Parms", 120, 2400, 1215, 255);
    view.Label13 = label(fammisc, "Label13", "EXE:", 120, 2760, 375, 255);
    view.txtexe = textBox(fammisc, "txtexe", "", "EXE:", 120, 3000, 2055, 285);
    view.Label13->setBuddy(view.txtexe);
    view.txtexe->setFont(programBoxFont());
}

QRadioButton* gameOption(const GameFrameView& view, const GameProfile& game) {
    // Each option name in kGames needs a button of that name from buildGameFrame: a name without
    // one gives null, and unselect dereferences the result. The cast holds because buildGameFrame
    // puts only radio buttons into the group.
    for (QAbstractButton* b : view.gameButtons->buttons())
        if (b->objectName() == QLatin1String(game.option)) return static_cast<QRadioButton*>(b);
    return nullptr;
}
