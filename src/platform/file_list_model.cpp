/*
 * Presents two lists as one run of rows, the folder's names first and the extras after them.
 * Replacing either list resets the model, which makes an attached view drop its selection and
 * current item.
 */
#include "platform/file_list_model.h"

#include "platform/path_text.h"

int FileListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(names_.size() + extras_.size());
}

QVariant FileListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole && role != Qt::EditRole)
        return {};
    if (index.row() >= names_.size()) return extras_[index.row() - names_.size()];
    return shownPath(names_.text(index.row()));
}

void FileListModel::setExtras(const QStringList& extras) {
    // Equal items skip the reset, so the selection survives.
    if (extras == extras_) return;
    beginResetModel();
    extras_ = extras;
    endResetModel();
}

void FileListModel::setNames(NameList names) {
    beginResetModel();
    names_ = std::move(names);
    endResetModel();
}
