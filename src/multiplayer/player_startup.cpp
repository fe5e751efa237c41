#include "multiplayer/player_startup.h"

#include <QComboBox>
#include <QStringList>

#include "app/frmd2fe.h"
#include "multiplayer/player_database.h"
#include "multiplayer/player_profile.h"

void loadPlayerNames(frmd2fe& form) {
    PlayerDatabaseFile db(playerDatabasePath(form.host));
    if (db.load(false)) {
        QStringList names;
        names.reserve(db.recordCount());
        for (qsizetype n = 1; n <= db.recordCount(); ++n)
            names << decodeField(db.record(n).sliced(PlayerRecord::kPlayername.offset,
                                                     PlayerRecord::kPlayername.width));
        // One insertion for the whole list: a database can hold many thousand profiles.
        form.cboname->addItems(names);
    } else {
        reportDatabaseFault(form, db.message());
    }
    form.cboname->setCurrentIndex(-1);
    form.cboname->setEditText(QStringLiteral("SelectName"));
}
