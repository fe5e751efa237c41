/*
 * Puts the Engine and Compatibility drop-downs on the window and ties them to the rest of it. The
 * chooser reaches the program box, the level list, the set-up and the command line through the
 * callbacks made here, and shares the form's launcher state, host and engine search. Changes of
 * game, program text, folder or chosen files come in as refreshes; the user's picks go back out
 * through the callbacks.
 */
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QRadioButton>

#include "app/command_line_view.h"
#include "app/engine_choice/engine_chooser.h"
#include "app/frmd2fe.h"
#include "app/run_readers.h"
#include "app/wiring.h"
#include "games/game_table.h"
#include "platform/dir_list.h"
#include "platform/file_list.h"

void wireEngineChoice(frmd2fe& form) {
    // Comes first, because the connections below need the drop-downs to exist.
    buildEngineChoiceView(form.engineChoice, form.surface);
    frmd2fe* f = &form;
    EngineChoiceLinks links{
        .chosenFiles =
            [f] {
                const LevelSelection levels = f->shownSelection().levels;
                return mapChoiceInput({.section = f->state.nameofgame,
                                       .programText = f->txtexe->text(),
                                       .gameData = f->state.iwad,
                                       .levelFolder = levels.folder,
                                       .levelNames = levels.names});
            },
        .programText = [f] { return f->txtexe->text(); },
        .setUp = [f](const QString& program,
                     const QString& dataFile) { return f->setUpGameWith(program, dataFile); },
        .lineChanged = [f] { showPlannedLine(f->commandLine, *f, f->state); },
    };
    auto* chooser = new EngineChooser(form.engineChoice, form.state, form.host, form.engineSearch(),
                                      std::move(links), &form);
    chooser->setObjectName("engineChooser");
    // Connected after the game's selection, which has read its profile by then. A game chosen
    // while the window is shown is the user's choice; the start-up's own choice starts no search.
    for (const GameProfile& game : kGames)
        QObject::connect(form.gameOption(game), &QRadioButton::toggled, chooser,
                         [f, chooser](bool on) {
                             // Switching games also toggles the old button off; only the button
                             // going on counts as a choice.
                             if (on) chooser->gameChosen(f->isVisible());
                         });
    auto refresh = [chooser] { chooser->refresh(); };
    QObject::connect(form.txtexe, &QLineEdit::textChanged, chooser, refresh);
    QObject::connect(form.File1->selectionModel(), &QItemSelectionModel::selectionChanged, chooser,
                     [f, chooser] {
                         // Selection changes made while the list reports that it is reshowing
                         // bring no refresh.
                         if (!f->File1->reshowing()) chooser->refresh();
                     });
    // A model reset drops the selection without a selectionChanged signal, so it needs a
    // connection of its own.
    QObject::connect(form.File1->model(), &QAbstractItemModel::modelReset, chooser, refresh);
    QObject::connect(form.Dir1, &DirList::Change, chooser, refresh);
    QObject::connect(form.cboengine, &OpeningComboBox::opening, chooser,
                     [chooser] { chooser->opening(); });
    // activated comes from the user's pick and not from setCurrentIndex, so refilling a list is
    // never taken for a choice.
    QObject::connect(form.cboengine, &QComboBox::activated, chooser,
                     [chooser](int index) { chooser->engineChosen(index); });
    QObject::connect(form.cbocomplevel, &QComboBox::activated, chooser,
                     [chooser](int index) { chooser->levelChosen(index); });
}
