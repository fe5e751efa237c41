/*
 * Serves the rows of a name list from two stores: raw record bytes, decoded when a row is asked
 * for, and separate texts. Each row holds one signed number that picks the store and the place in
 * it, so rows can be inserted or removed without moving either store. Changes to the row count are
 * made between the begin and end calls that keep attached views in step.
 */
#include "multiplayer/player_name_model.h"

#include <numeric>

#include "multiplayer/player_record.h"

void PlayerNameModel::appendStoredNames(const QByteArray& records) {
    const qsizetype count = records.size() / PlayerRecord::kSize;
    if (count == 0) return;
    const qsizetype first = records_.size() / PlayerRecord::kSize;
    // The bytes are shared, not copied, when the list holds no stored names yet.
    records_.truncate(first * PlayerRecord::kSize);
    // Cutting to whole records first keeps the new ones on a record boundary: 130 bytes held
    // become 126, and the next record is number 2.
    records_ += records;
    const int row = rowCount();
    beginInsertRows({}, row, int(row + count - 1));
    rows_.resize(rows_.size() + size_t(count));
    std::iota(rows_.begin() + row, rows_.end(), qint32(first));
    endInsertRows();
}

void PlayerNameModel::insertName(int row, const QString& name) {
    row = qBound(0, row, rowCount());
    beginInsertRows({}, row, row);
    texts_.append(name);
    // The complement keeps text 0 apart from record 0, as it is stored as -1.
    rows_.insert(rows_.begin() + row, ~qint32(texts_.size() - 1));
    endInsertRows();
}

int PlayerNameModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

QString PlayerNameModel::text(int row) const {
    const qint32 at = rows_[size_t(row)];
    if (at < 0) return texts_[~at];
    return decodeField(QByteArrayView(records_).sliced(qsizetype(at) * PlayerRecord::kSize,
                                                       PlayerRecord::kPlayername.width));
}

QVariant PlayerNameModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::AccessibleTextRole)
        return text(index.row());
    return {};
}

bool PlayerNameModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.row() >= rowCount()) return false;
    if (role != Qt::DisplayRole && role != Qt::EditRole) return false;
    qint32& at = rows_[size_t(index.row())];
    if (at < 0) {
        texts_[~at] = value.toString();
    } else {
        // A stored name that is edited becomes a text; its record bytes stay as they were.
        texts_.append(value.toString());
        at = ~qint32(texts_.size() - 1);
    }
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

bool PlayerNameModel::insertRows(int row, int count, const QModelIndex& parent) {
    if (parent.isValid() || row < 0 || row > rowCount() || count <= 0) return false;
    beginInsertRows({}, row, row + count - 1);
    // A new item is an empty text until it is given one.
    std::vector<qint32> added(static_cast<size_t>(count));
    for (qint32& at : added) {
        texts_.append(QString());
        at = ~qint32(texts_.size() - 1);
    }
    rows_.insert(rows_.begin() + row, added.begin(), added.end());
    endInsertRows();
    return true;
}

bool PlayerNameModel::removeRows(int row, int count, const QModelIndex& parent) {
    if (parent.isValid() || row < 0 || count <= 0 || row + count > rowCount()) return false;
    beginRemoveRows({}, row, row + count - 1);
    const auto first = rows_.begin() + row;
    // Texts are emptied, not taken out, because other rows refer to later ones by index.
    for (auto it = first; it != first + count; ++it)
        if (*it < 0) texts_[~*it] = QString();
    rows_.erase(first, first + count);
    // With no rows left nothing refers to either store, so both can be dropped and numbering
    // restarts at 0.
    if (rows_.empty()) {
        records_.clear();
        texts_.clear();
    }
    endRemoveRows();
    return true;
}
