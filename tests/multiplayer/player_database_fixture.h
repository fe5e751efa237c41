/*
 * Drives the window's player fields as a user would and gives the tests raw access to the database
 * file behind them. A test usually writes the file, loads the window, calls fill() or pick(), and
 * then compares db(), names() or shown(). The values of shown() come in the order of fill()'s
 * parameters, so both can be written as the same list.
 */
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QStringList>

#include "support/form_fixture.h"

// The window with its player database in the temporary program folder.
class PlayerDatabaseTest : public FormTest {
  protected:
    QString dbPath() const { return programDir.filePath("tarvolin.ddb"); }
    void writeDb(const QByteArray& bytes) const { writeFile(dbPath(), bytes); }
    QByteArray db() const { return readFile(dbPath()); }

    QStringList names() const {
        QStringList list;
        for (int i = 0; i < form->cboname->count(); ++i) list << form->cboname->itemText(i);
        return list;
    }

    // The user picks an item of the name list.
    void pick(int index) {
        // Setting the index from code does not emit activated, which Qt keeps for a user's choice,
        // so the signal is sent by hand.
        form->cboname->setCurrentIndex(index);
        emit form->cboname->activated(index);
    }

    void fill(const QString& name, const QString& nick, const QString& connection,
              const QString& nodes, const QString& com, const QString& play, const QString& phone) {
        form->cboname->setEditText(name);
        form->txtnick->setText(nick);
        form->cboconnect->setEditText(connection);
        form->cbonodes->setEditText(nodes);
        form->cbocom->setEditText(com);
        form->cboplaytype->setEditText(play);
        form->txtphone->setText(phone);
    }

    QStringList shown() const {
        return {form->cboname->currentText(),    form->txtnick->text(),
                form->cboconnect->currentText(), form->cbonodes->currentText(),
                form->cbocom->currentText(),     form->cboplaytype->currentText(),
                form->txtphone->text()};
    }
};
