#include "app/multiplayer_tab/player_startup.h"

#include <QComboBox>
#include <memory>

#include "app/multiplayer_tab/multiplayer_view.h"
#include "app/multiplayer_tab/player_profile.h"
#include "multiplayer/player_database.h"
#include "multiplayer/player_name_model.h"
#include "platform/host.h"

namespace {
// The list takes the names straight from the bytes read: a database can hold many thousand
// profiles, and making an item and a text for each would cost far more than reading the file.
void fillPlayerNames(MultiplayerView& view, const PlayerDatabaseFile* db) {
    if (db) {
        auto* names = qobject_cast<PlayerNameModel*>(view.cboname->model());
        if (!names) {
            QStringList kept;
            for (int i = 0; i < view.cboname->count(); ++i) kept << view.cboname->itemText(i);
            names = new PlayerNameModel(view.cboname);
            view.cboname->setModel(names);
            view.cboname->addItems(kept);
        }
        names->appendStoredNames(db->bytes());
    }
    view.cboname->setCurrentIndex(-1);
    view.cboname->setEditText(QStringLiteral("SelectName"));
}
}  // namespace

std::function<void(MultiplayerView&)> loadPlayerNames(Host& host, const LauncherState& state) {
    // The database is read at start, so a fault in it is told then; the list it fills is on
    // the Multiplayer tab, built when that is first shown.
    auto db = std::make_shared<PlayerDatabaseFile>(playerDatabasePath(state));
    if (!db->load(false)) {
        reportDatabaseFault(host, db->message());
        db.reset();
    }
    return [db = std::move(db)](MultiplayerView& view) { fillPlayerNames(view, db.get()); };
}
