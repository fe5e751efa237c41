#pragma once

#include <QListView>
#include <QString>

#include "platform/file_list_pattern.h"

class FileListModel;
struct FolderListing;

// A file list like the classic control: it shows the files of one folder that match its
// name patterns ("*.wad;*.map", matched without regard to case), in case-insensitive name
// order, hidden files left out. A level folder may hold tens of thousands of files, so the
// view sits on a plain model of names with rows of one height, and reading the folder costs
// one pass over its directory entries.
class FileList : public QListView {
    Q_OBJECT
  public:
    explicit FileList(QWidget* parent = nullptr);

    QString pattern() const { return pattern_; }
    // Takes the new patterns and, when a folder is shown, lists it again with them.
    void setPattern(const QString& patterns);

    // Also lists files that carry the execute permission (a native game program).
    void setListExecutables(bool on) { listExecutables_ = on; }

    QString path() const { return path_; }
    // Lists the folder; the selection is dropped. When it cannot be read the list stays as it
    // was and false is returned with the reason.
    bool setPath(const QString& folder, QString* reason = nullptr);
    // Shows a folder another list has just read, without reading it again (a list that also
    // shows programs reads it itself, for their permissions).
    bool showFolder(const FolderListing& listing, QString* reason = nullptr);
    // Reads the folder again.
    bool Refresh(QString* reason = nullptr);
    // Shows the same folder read again, keeping the items chosen and the current one that are
    // still there; nothing changes when the files shown are the same. Reshown comes after.
    bool reshowFolder(const FolderListing& listing, QString* reason = nullptr);
    // True while the files are shown anew and the choice is not back yet: what follows the
    // list's items waits for Reshown.
    bool reshowing() const { return reshowing_; }
    // Shows no folder and no files.
    void clear();
    // Items shown after the folder's files that are no files of it (the text list shows the
    // text files inside the chosen archives so); they stay until they are set again. Setting
    // other items drops the selection.
    void setExtraItems(const QStringList& items);
    // The row's place among those items, or -1 for a file of the folder.
    int extraIndex(int row) const;

    int count() const;
    QString text(int index) const;  // the item's file name
    bool selected(int index) const;
    void select(int index, bool on);
    // The first selected item's name, or the empty text.
    QString selectedName() const;
    // The current item's name (the one last clicked), or the empty text.
    QString fileName() const;
    int currentRow() const;
    // Makes the item current and, in a single-selection list, the one selected (as a click).
    void setCurrentRow(int index);
    // The item of exactly that name, or -1.
    int indexOf(const QString& name) const;

  signals:
    void rightButtonPressed(const QPoint& globalPos);
    // A click or a double click on an item (it is then the current item).
    void Click();
    void DblClick();
    void Reshown();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    // Moving to an item by typing its name does not choose it: in the level list only a
    // click or Space does.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;

  private:
    void list(const FolderListing& listing);

    FileListModel* model_;
    QString path_;
    QString pattern_;
    NamePatterns patterns_;
    bool listExecutables_ = false;
    bool reshowing_ = false;
};
