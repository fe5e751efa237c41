#include "app/multiplayer_tab/player_profile.h"

#include <QComboBox>
#include <QLineEdit>

#include "app/frmd2fe.h"
#include "multiplayer/player_database.h"
#include "multiplayer/player_name_model.h"
#include "multiplayer/player_save.h"
#include "multiplayer/wanted_name.h"
#include "platform/host.h"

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

PlayerProfile profileFromForm(const frmd2fe& form) {
    return {form.cboname->currentText(),    form.txtnick->text(),
            form.cboconnect->currentText(), form.cbonodes->currentText(),
            form.cbocom->currentText(),     form.cboplaytype->currentText(),
            form.txtphone->text()};
}

void showProfile(frmd2fe& form, const PlayerProfile& p) {
    form.cboname->setEditText(p.playername);
    form.txtnick->setText(p.nickname);
    form.cboconnect->setEditText(p.connection);
    form.cbonodes->setEditText(p.nodes);
    form.cbocom->setEditText(p.comport);
    form.cboplaytype->setEditText(p.playtype);
    form.txtphone->setText(p.phonenumber);
}

void reportDatabaseFault(frmd2fe& form, const QString& message) {
    form.host.MessageBox(message, Buttons::Ok, QStringLiteral("Tarvolin"));
}

void btnsavem_Click(frmd2fe& form) {
    const PlayerProfile profile = profileFromForm(form);
    // The list holds one name per record, so its length tells how many records to search.
    const int listed = form.cboname->count();
    const PlayerSave saved = savePlayerProfile(playerDatabasePath(form.state), profile, listed);
    // Where the loop over the list leaves the shared counter.
    if (saved.searched) form.state.counter = listed + 1;
    if (!saved.ok) {
        reportDatabaseFault(form, saved.message);
        return;
    }
    if (saved.appended) listFirst(*form.cboname, profile.playername);
}

void cboname_Click(frmd2fe& form) {
    PlayerDatabaseFile db(playerDatabasePath(form.state));
    if (!db.load(false)) {
        reportDatabaseFault(form, db.message());
        return;
    }
    const WantedName name(form.cboname->currentText());
    // When several records share the name, the last one in the file wins.
    for (qsizetype n = db.recordCount(); n >= 1; --n) {
        if (!name.heldBy(db, n)) continue;
        showProfile(form, PlayerRecord::decode(db.record(n)).profile());
        return;
    }
}
