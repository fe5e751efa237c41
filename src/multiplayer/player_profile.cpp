#include "multiplayer/player_profile.h"

#include <QComboBox>
#include <QLineEdit>
#include <cstring>

#include "app/frmd2fe.h"
#include "multiplayer/player_database.h"
#include "multiplayer/player_name_model.h"
#include "platform/host.h"

namespace {

// Names are compared in their stored form, so a name typed again finds its record whatever
// fill blanks or cut the field added.
QByteArray nameField(const QString& name) {
    return encodeField(name, PlayerRecord::kPlayername.width);
}

// Whether record number n (from 1) holds the name field. The save and the recall look at every
// record of the file, so the bytes are compared where they lie, with no copy or text made.
bool holdsName(const PlayerDatabaseFile& db, qsizetype n, const QByteArray& name) {
    const char* stored = db.bytes().constData() + (n - 1) * PlayerRecord::kSize;
    static_assert(PlayerRecord::kPlayername.offset == 0);
    return std::memcmp(stored, name.constData(), PlayerRecord::kPlayername.width) == 0;
}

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
    PlayerDatabaseFile db(playerDatabasePath(form.host));
    if (!db.load(true)) {
        reportDatabaseFault(form, db.message());
        return;
    }
    const PlayerProfile profile = profileFromForm(form);
    const QByteArray name = nameField(profile.playername);

    // The list holds one name per record, so its length tells how many records to search.
    const int listed = form.cboname->count();
    const qsizetype searched = qMin<qsizetype>(listed, db.recordCount());
    std::vector<RecordWrite> rewrites;
    QByteArray rewritten;
    for (qsizetype n = 1; n <= searched; ++n) {
        if (!holdsName(db, n, name)) continue;
        // The same bytes for every record of the name, but for the spare byte each keeps.
        if (rewritten.isEmpty()) rewritten = PlayerRecord::fromProfile(profile).encode();
        rewritten[PlayerRecord::kSpare.offset] = db.record(n)[PlayerRecord::kSpare.offset];
        rewrites.push_back({(n - 1) * PlayerRecord::kSize, rewritten});
    }
    // Where the loop over the list leaves the shared counter.
    form.state.counter = listed + 1;
    if (!rewrites.empty()) {
        if (!db.write(rewrites)) reportDatabaseFault(form, db.message());
        return;
    }

    const qint64 length = db.bytes().size();
    const qint64 offset = (appendRecordNumber(length) - 1) * PlayerRecord::kSize;
    // Bytes skipped over past the end are zero, not whatever the file system leaves there.
    const QByteArray gap(qMax<qint64>(0, offset - length), '\0');
    if (!db.write({{qMin(offset, length), gap + PlayerRecord::fromProfile(profile).encode()}})) {
        reportDatabaseFault(form, db.message());
        return;
    }
    listFirst(*form.cboname, profile.playername);
}

void cboname_Click(frmd2fe& form) {
    PlayerDatabaseFile db(playerDatabasePath(form.host));
    if (!db.load(false)) {
        reportDatabaseFault(form, db.message());
        return;
    }
    const QByteArray name = nameField(form.cboname->currentText());
    // When several records share the name, the last one in the file wins.
    for (qsizetype n = db.recordCount(); n >= 1; --n) {
        if (!holdsName(db, n, name)) continue;
        showProfile(form, PlayerRecord::decode(db.record(n)).profile());
        return;
    }
}
