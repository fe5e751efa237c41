#include <QRadioButton>

#include "app/frmd2fe.h"
#include "app/game_frame/game_selection.h"
#include "app/wiring.h"
#include "games/game_table.h"

void wireGameSelection(frmd2fe& form) {
    // An option button acts when it becomes selected, by a click or by the keyboard.
    for (const GameProfile& game : kGames)
        QObject::connect(form.gameOption(game), &QRadioButton::toggled, &form,
                         [&form, &game](bool on) {
                             if (on) SelectGame(form.gameFrame, game, form, form.host, form.state);
                         });
}
