#include "multiplayer/player_profile.h"

#include <QComboBox>
#include <QLineEdit>
#include <cstring>

#include "app/frmd2fe.h"
#include "multiplayer/player_database.h"
#include "multiplayer/player_name_model.h"
#include "platform/host.h"

namespace {

QByteArrayView storedName(QByteArrayView record) {
    return record.sliced(PlayerRecord::kPlayername.offset, PlayerRecord::kPlayername.width);
}

// Names are compared in their stored form, so a name typed again finds its record whatever
// fill blanks or cut the field added.
QByteArray nameField(const QString& name) {
    return encodeField(name, PlayerRecord::kPlayername.width);
}

// The name the user means: its stored form, and the text the name list shows for a stored
// name. The save and the recall look at every record of the file, so the stored bytes are
// compared where they lie, with no copy or text made. Only bytes that are no text in the
// system code page (a record another program wrote, a name cut inside a character) do not
// encode back to themselves; they are listed with replacement characters, and a name shown
// so is also known by that text.
struct WantedName {
    explicit WantedName(const QString& text) : field(nameField(text)), listed(text) {
        while (listed.endsWith(u' ')) listed.chop(1);
        byText = listed.contains(QChar::ReplacementCharacter);
    }
    // Whether record number n (from 1) holds the name.
    bool heldBy(const PlayerDatabaseFile& db, qsizetype n) const {
        static_assert(PlayerRecord::kPlayername.offset == 0);
        const char* stored = db.bytes().constData() + (n - 1) * PlayerRecord::kSize;
        if (std::memcmp(stored, field.constData(), PlayerRecord::kPlayername.width) == 0)
            return true;
        return byText && decodeField(storedName(db.record(n))) == listed;
    }
    QByteArray field;
    QString listed;
    bool byText = false;
};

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
    PlayerDatabaseFile db(playerDatabasePath(form.state));
    if (!db.load(true)) {
        reportDatabaseFault(form, db.message());
        return;
    }
    const PlayerProfile profile = profileFromForm(form);
    const WantedName name(profile.playername);

    // The list holds one name per record, so its length tells how many records to search.
    const int listed = form.cboname->count();
    const qsizetype searched = qMin<qsizetype>(listed, db.recordCount());
    std::vector<RecordWrite> rewrites;
    QByteArray rewritten;
    for (qsizetype n = 1; n <= searched; ++n) {
        if (!name.heldBy(db, n)) continue;
        // The same bytes for every record of the name, but for what each keeps: its spare
        // byte, and its own name bytes, which the shown text may not give back.
        if (rewritten.isEmpty()) rewritten = PlayerRecord::fromProfile(profile).encode();
        const QByteArrayView stored = db.record(n);
        rewritten.replace(PlayerRecord::kPlayername.offset, PlayerRecord::kPlayername.width,
                          storedName(stored).toByteArray());
        rewritten[PlayerRecord::kSpare.offset] = stored[PlayerRecord::kSpare.offset];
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
