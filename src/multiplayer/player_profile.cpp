#include "multiplayer/player_profile.h"

#include <QComboBox>
#include <QLineEdit>

#include "app/frmd2fe.h"
#include "multiplayer/player_database.h"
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
// name. Bytes that are no text in the system code page (a record another program wrote, a
// name cut inside a character) do not encode back to themselves, so a name that came from the
// file is also known by the text it was listed as.
struct WantedName {
    explicit WantedName(const QString& text) : field(nameField(text)), listed(text) {
        while (listed.endsWith(u' ')) listed.chop(1);
    }
    bool matches(QByteArrayView stored) const {
        return stored == field || decodeField(stored) == listed;
    }
    QByteArray field;
    QString listed;
};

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
    const WantedName name(profile.playername);

    // The list holds one name per record, so its length tells how many records to search.
    const int listed = form.cboname->count();
    const qsizetype searched = qMin<qsizetype>(listed, db.recordCount());
    std::vector<RecordWrite> rewrites;
    for (form.state.counter = 1; form.state.counter <= listed; ++form.state.counter) {
        const int n = form.state.counter;
        if (n > searched || !name.matches(storedName(db.record(n)))) continue;
        PlayerRecord rewritten =
            PlayerRecord::fromProfile(profile, db.record(n)[PlayerRecord::kSpare.offset]);
        // The record keeps its own name bytes, which the shown text may not give back.
        rewritten.playername = storedName(db.record(n)).toByteArray();
        rewrites.push_back({(n - 1) * PlayerRecord::kSize, rewritten.encode()});
    }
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
    form.cboname->insertItem(0, profile.playername);
}

void cboname_Click(frmd2fe& form) {
    PlayerDatabaseFile db(playerDatabasePath(form.host));
    if (!db.load(false)) {
        reportDatabaseFault(form, db.message());
        return;
    }
    const WantedName name(form.cboname->currentText());
    // When several records share the name, the last one in the file wins.
    for (qsizetype n = db.recordCount(); n >= 1; --n) {
        if (!name.matches(storedName(db.record(n)))) continue;
        showProfile(form, PlayerRecord::decode(db.record(n)).profile());
        return;
    }
}
