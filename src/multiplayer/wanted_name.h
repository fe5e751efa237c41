#pragma once

#include <QByteArray>
#include <QString>

#include "multiplayer/player_database.h"

// The name the user means: its stored form, and the text the name list shows for a stored
// name. The save and the recall look at every record of the file, so the stored bytes are
// compared where they lie, with no copy or text made. Only bytes that are no text in the
// system code page (a record another program wrote, a name cut inside a character) do not
// encode back to themselves; they are listed with replacement characters, and a name shown
// so is also known by that text.
struct WantedName {
    explicit WantedName(const QString& text);
    // Whether record number n (from 1) holds the name.
    bool heldBy(const PlayerDatabaseFile& db, qsizetype n) const;

    QByteArray field;
    QString listed;
    bool byText = false;
};

// The name field of a stored record.
QByteArrayView storedName(QByteArrayView record);
