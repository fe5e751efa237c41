#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QList>
#include <QString>
#include <vector>

// The items of the player-name list. Stored names stay in the database bytes they were read
// from and become text only when the list, its completer or a handler asks for a row, so a
// database of many thousand profiles is listed as fast as it is read. Items added later (the
// name of a new profile, as typed) are kept as texts. Behaves like the combo box's own list
// for everything the combo box does with it: insert, set text, remove.
class PlayerNameModel : public QAbstractListModel {
    Q_OBJECT
  public:
    using QAbstractListModel::QAbstractListModel;

    // Adds the name of every whole record of the database bytes as a new last item, in file
    // order; a trailing fragment adds nothing.
    void appendStoredNames(const QByteArray& records);
    // Inserts an item that already has its text. The combo box's own insertItem adds an empty
    // row and gives it its text after, and its completer looks at every row both times.
    void insertName(int row, const QString& name);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    bool insertRows(int row, int count, const QModelIndex& parent = {}) override;
    bool removeRows(int row, int count, const QModelIndex& parent = {}) override;

  private:
    QString text(int row) const;

    // Whole records, as read; the names are their first field.
    QByteArray records_;
    // One entry per row: a record number from 0 up, or ~i for texts_[i].
    std::vector<qint32> rows_;
    QList<QString> texts_;
};
