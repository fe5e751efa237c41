#include "app/multiplayer_tab/player_profile.h"

#include <QComboBox>
#include <QLineEdit>

#include "app/multiplayer_tab/multiplayer_view.h"
#include "multiplayer/player_database.h"
#include "multiplayer/player_name_model.h"
#include "multiplayer/player_save.h"
#include "multiplayer/wanted_name.h"
#include "platform/host.h"
#include "shared/launcher_state.h"

namespace {

// The name of a new profile at the top of the list; in one step when the list holds the stored
// names (start-up put them there), else as a plain item.
void listFirst(QComboBox& list, const QString& name) {
    if (auto* names = qobject_cast<PlayerNameModel*>(list.model()))
        names->insertName(0, name);
    else
        list.insertItem(0, name);
}

}  // namespace

PlayerProfile shownProfile(const MultiplayerView& view) {
    return {view.cboname->currentText(),    view.txtnick->text(),
            view.cboconnect->currentText(), view.cbonodes->currentText(),
            view.cbocom->currentText(),     view.cboplaytype->currentText(),
            view.txtphone->text()};
}

void showProfile(MultiplayerView& view, const PlayerProfile& p) {
    view.cboname->setEditText(p.playername);
    view.txtnick->setText(p.nickname);
    view.cboconnect->setEditText(p.connection);
    view.cbonodes->setEditText(p.nodes);
    view.cbocom->setEditText(p.comport);
    view.cboplaytype->setEditText(p.playtype);
    view.txtphone->setText(p.phonenumber);
}

void reportDatabaseFault(Host& host, const QString& message) {
    host.MessageBox(message, Buttons::Ok, QStringLiteral("Tarvolin"));
}

void btnsavem_Click(MultiplayerView& view, LauncherState& state, Host& host) {
    const PlayerProfile profile = shownProfile(view);
    // The list holds one name per record, so its length tells how many records to search.
    const int listed = view.cboname->count();
    const PlayerSave saved = savePlayerProfile(playerDatabasePath(state), profile, listed);
    // Where the loop over the list leaves the shared counter.
    if (saved.searched) state.counter = listed + 1;
    if (!saved.ok) {
        reportDatabaseFault(host, saved.message);
        return;
    }
    if (saved.appended) listFirst(*view.cboname, profile.playername);
}

void cboname_Click(MultiplayerView& view, const LauncherState& state, Host& host) {
    PlayerDatabaseFile db(playerDatabasePath(state));
    if (!db.load(false)) {
        reportDatabaseFault(host, db.message());
        return;
    }
    const WantedName name(view.cboname->currentText());
    // When several records share the name, the last one in the file wins.
    for (qsizetype n = db.recordCount(); n >= 1; --n) {
        if (!name.heldBy(db, n)) continue;
        showProfile(view, PlayerRecord::decode(db.record(n)).profile());
        return;
    }
}
