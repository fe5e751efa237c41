#pragma once

#include <QAbstractListModel>
#include <QStringList>

#include "platform/file_list_names.h"

// The items of a file list: one row per name, turned into text only when the view asks for
// a row it shows.
class FileListModel : public QAbstractListModel {
    Q_OBJECT
  public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    const NameList& names() const { return names_; }
    void setNames(NameList names);
    const QStringList& extras() const { return extras_; }
    void setExtras(const QStringList& extras);

  private:
    NameList names_;
    QStringList extras_;
};
