#include "multiplayer/player_startup.h"

#include <QComboBox>

#include "app/frmd2fe.h"
#include "multiplayer/player_database.h"
#include "multiplayer/player_name_model.h"
#include "multiplayer/player_profile.h"

void loadPlayerNames(frmd2fe& form) {
    PlayerDatabaseFile db(playerDatabasePath(form.state));
    if (db.load(false)) {
        // The list takes the names straight from the bytes just read: a database can hold many
        // thousand profiles, and making an item and a text for each would cost far more than
        // reading the file.
        auto* names = qobject_cast<PlayerNameModel*>(form.cboname->model());
        if (!names) {
            QStringList kept;
            for (int i = 0; i < form.cboname->count(); ++i) kept << form.cboname->itemText(i);
            names = new PlayerNameModel(form.cboname);
            form.cboname->setModel(names);
            form.cboname->addItems(kept);
        }
        names->appendStoredNames(db.bytes());
    } else {
        reportDatabaseFault(form, db.message());
    }
    form.cboname->setCurrentIndex(-1);
    form.cboname->setEditText(QStringLiteral("SelectName"));
}
