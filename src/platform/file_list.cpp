/*
 * Shows one folder's files as rows over a model of names, and keeps the folder, the patterns and
 * the selection in step. A folder is read into a listing, filtered by the patterns and handed to
 * the model. Setting a path, refreshing and changing the patterns all take that way, while
 * reshowFolder first compares the result with the rows shown and carries the selection over. The
 * folder's files come first and the extra items after them, so a row number has to be told apart
 * before it is used.
 */
#include "platform/file_list.h"

#include <QDir>
#include <QMouseEvent>
#include <algorithm>
#include <vector>

#include "platform/file_list_model.h"
#include "platform/file_list_names.h"

// The model is a child of the view and goes with it.
FileList::FileList(QWidget* parent) : QListView(parent), model_(new FileListModel(this)) {
    setModel(model_);
    // One row height for all rows: the view then lays out tens of thousands of rows without
    // measuring each.
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The index is dropped from both signals; a receiver asks for the current row or name. A
    // double click gives Click first, then DblClick.
    connect(this, &QAbstractItemView::clicked, this, &FileList::Click);
    connect(this, &QAbstractItemView::doubleClicked, this, &FileList::DblClick);
}

void FileList::setPattern(const QString& patterns) {
    pattern_ = patterns;
    patterns_ = NamePatterns(patterns);
    // Without a folder the patterns are only kept, and the next setPath filters with them.
    if (!path_.isEmpty()) Refresh();
}

bool FileList::setPath(const QString& folder, QString* reason) {
    FolderListing listing;
    // Read into a local listing, so a failure leaves both path_ and the rows as they were.
    if (!readFolder(folder, listExecutables_, &listing, reason)) return false;
    list(listing);
    return true;
}

void FileList::list(const FolderListing& listing) {
    path_ = QDir::toNativeSeparators(QDir::cleanPath(listing.folder));
    model_->setNames(matchingFiles(listing, patterns_, listExecutables_));
}

bool FileList::showFolder(const FolderListing& listing, QString* reason) {
    // A listing read without the execute permissions would drop the programs.
    if (listExecutables_) return setPath(listing.folder, reason);
    list(listing);
    return true;
}

bool FileList::Refresh(QString* reason) { return setPath(path_, reason); }

// Leaves path_ alone, so the listing must be of the folder already shown.
bool FileList::reshowFolder(const FolderListing& listing, QString* reason) {
    // A list that also shows programs reads the folder itself, for their permissions.
    FolderListing own;
    if (listExecutables_ && !readFolder(listing.folder, true, &own, reason)) return false;
    NameList names = matchingFiles(listExecutables_ ? own : listing, patterns_, listExecutables_);
    // Marks are compared too, so a changed execute permission counts as a change. When all is the
    // same the selection is not touched and Reshown is not sent.
    if (sameNames(names, model_->names())) return true;
    // The chosen items by their names' bytes; the extra items by their text.
    std::vector<QByteArray> chosen;
    QStringList chosenExtras;
    // The bytes are copied, since a view of them would point into the block that setNames
    // replaces. A row of -1 (no current item) keeps nothing.
    const auto keep = [&](int row, auto& bytes, auto& extras) {
        if (extraIndex(row) >= 0)
            extras << text(row);
        else if (row >= 0 && row < count())
            bytes.push_back(model_->names().bytes(row).toByteArray());
    };
    for (const QModelIndex& i : selectionModel()->selectedIndexes())
        keep(i.row(), chosen, chosenExtras);
    std::vector<QByteArray> current;
    QStringList currentExtra;
    keep(currentRow(), current, currentExtra);

    // Set before the names change, so that whoever hears of the model's change can already ask
    // reshowing().
    reshowing_ = true;
    model_->setNames(std::move(names));
    QItemSelection again;
    int currentAgain = -1;
    const NameList& shown = model_->names();
    // Rows are found again by name because they may have moved: with "a.wad" newly there, "b.wad"
    // goes from row 0 to row 1. A name that is gone is simply not found.
    for (qsizetype row = 0; row < shown.size() && (!chosen.empty() || !current.empty()); ++row) {
        const QByteArrayView name = shown.bytes(row);
        if (std::find(chosen.begin(), chosen.end(), name) != chosen.end())
            again.select(model_->index(int(row)), model_->index(int(row)));
        if (!current.empty() && current.front() == name) currentAgain = int(row);
    }
    for (int row = int(shown.size()); row < count(); ++row) {
        if (chosenExtras.contains(text(row))) again.select(model_->index(row), model_->index(row));
        if (currentExtra.contains(text(row))) currentAgain = row;
    }
    // NoUpdate moves only the current item; a current item that was not chosen stays so.
    if (currentAgain >= 0)
        selectionModel()->setCurrentIndex(model_->index(currentAgain),
                                          QItemSelectionModel::NoUpdate);
    selectionModel()->select(again, QItemSelectionModel::Select);
    // Lowered before the signal, so a receiver of Reshown finds the choice settled.
    reshowing_ = false;
    emit Reshown();
    return true;
}

void FileList::clear() {
    // With the path empty, a later setPattern does not bring the files back.
    path_.clear();
    model_->setNames({});
}

int FileList::count() const { return model_->rowCount(); }

void FileList::setExtraItems(const QStringList& items) { model_->setExtras(items); }

// With 3 files and 2 extra items, rows 3 and 4 give 0 and 1; row 2 (a file) and row 5 (past the
// end) both give -1.
int FileList::extraIndex(int row) const {
    const qsizetype files = model_->names().size();
    return row >= files && row < count() ? static_cast<int>(row - files) : -1;
}

QString FileList::text(int index) const {
    if (index < 0 || index >= count()) return {};
    // Extra items are sorted out first, because the names have no entry for a row past the files.
    if (const int extra = extraIndex(index); extra >= 0) return model_->extras()[extra];
    return model_->names().text(index);
}

bool FileList::selected(int index) const {
    return index >= 0 && index < count() && selectionModel()->isSelected(model_->index(index));
}

QItemSelectionModel::SelectionFlags FileList::selectionCommand(const QModelIndex& index,
                                                               const QEvent* event) const {
    if (!event && selectionMode() == QAbstractItemView::MultiSelection)
        return QItemSelectionModel::NoUpdate;
    return QListView::selectionCommand(index, event);
}

// Changes this row alone: neither flag clears the other rows.
void FileList::select(int index, bool on) {
    if (index < 0 || index >= count()) return;
    selectionModel()->select(model_->index(index),
                             on ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

QString FileList::selectedName() const {
    // Goes from the top down, so the first is the topmost one, not the one chosen first.
    for (int i = 0; i < count(); ++i)
        if (selected(i)) return text(i);
    return {};
}

// Without a current item the row is -1, for which text gives the empty text.
QString FileList::fileName() const { return text(currentRow()); }

int FileList::currentRow() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

void FileList::setCurrentRow(int index) {
    if (index < 0 || index >= count()) return;
    selectionModel()->setCurrentIndex(model_->index(index),
                                      selectionMode() == QAbstractItemView::SingleSelection
                                          ? QItemSelectionModel::ClearAndSelect
                                          : QItemSelectionModel::NoUpdate);
}

// Case counts here, although the order of the list ignores it. If a file and an extra item share a
// name, the file's row is given.
int FileList::indexOf(const QString& name) const {
    for (int i = 0; i < count(); ++i)
        if (text(i) == name) return i;
    return -1;
}

void FileList::mousePressEvent(QMouseEvent* event) {
    // The right button asks for a menu; it must not change the selection as well.
    if (event->button() == Qt::RightButton) {
        // The base class does not see this press, so the current item stays as well; the receiver
        // gets only the place on the screen.
        emit rightButtonPressed(event->globalPosition().toPoint());
        event->accept();
        return;
    }
    QListView::mousePressEvent(event);
}
