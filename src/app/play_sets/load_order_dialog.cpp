/*
 * Lets the user reorder and tick a list of files, and hands back the result only on OK. The list
 * widget is the only store while the dialog is open: the constructor turns each file into an item,
 * the buttons and dragging move those items, and files() rebuilds the list from them. askLoadOrder
 * ties this together and passes the result to its callback.
 */
#include "app/play_sets/load_order_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/path_text.h"

namespace {
// An item's text is only the shown form of its path; the path itself is kept under this role, and
// files() reads it from there.
constexpr int kPathRole = Qt::UserRole;
}

LoadOrderDialog::LoadOrderDialog(const QList<SetFile>& files, QWidget* parent) : QDialog(parent) {
    setObjectName("dlgloadorder");
    setWindowTitle(QStringLiteral("Load Order"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("&Files in load order (the last loaded wins; "
                                            "unticked files are left out):"),
                             this);
    layout->addWidget(label);

    auto* row = new QHBoxLayout;
    lstorder = new QListWidget(this);
    lstorder->setObjectName("lstorder");
    lstorder->setAccessibleName(QStringLiteral("Files in load order"));
    lstorder->setDragDropMode(QAbstractItemView::InternalMove);
    lstorder->setDefaultDropAction(Qt::MoveAction);
    label->setBuddy(lstorder);
    for (const SetFile& f : files) {
        auto* item = new QListWidgetItem(shownPath(f.path), lstorder);
        item->setData(kPathRole, f.path);
        // The items themselves refuse drops, so a dragged file lands between two rows and not on
        // another file.
        item->setFlags((item->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsDragEnabled) &
                       ~Qt::ItemIsDropEnabled);
        item->setCheckState(f.ticked ? Qt::Checked : Qt::Unchecked);
    }
    row->addWidget(lstorder, 1);

    auto* buttons = new QVBoxLayout;
    btnup = new QPushButton(QStringLiteral("Move &Up"), this);
    btnup->setObjectName("btnup");
    btndown = new QPushButton(QStringLiteral("Move &Down"), this);
    btndown->setObjectName("btndown");
    buttons->addWidget(btnup);
    buttons->addWidget(btndown);
    buttons->addStretch();
    row->addLayout(buttons);
    layout->addLayout(row);

    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(box);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(btnup, &QPushButton::clicked, this, [this] { move(-1); });
    connect(btndown, &QPushButton::clicked, this, [this] { move(1); });
    connect(lstorder, &QListWidget::currentRowChanged, this, [this] { showButtons(); });
    if (lstorder->count() > 0) lstorder->setCurrentRow(0);
    // With no files no row is ever made current, so the buttons have to be greyed here.
    showButtons();
    resize(420, 320);
}

QList<SetFile> LoadOrderDialog::files() const {
    QList<SetFile> files;
    for (int i = 0; i < lstorder->count(); ++i) {
        const QListWidgetItem* item = lstorder->item(i);
        files.append({item->data(kPathRole).toString(), item->checkState() == Qt::Checked});
    }
    return files;
}

void LoadOrderDialog::move(int by) {
    const int row = lstorder->currentRow();
    const int to = row + by;
    // Row 0 moved by -1 gives -1, and the last row moved by 1 gives count(): both leave the list
    // alone, as does having no current row.
    if (row < 0 || to < 0 || to >= lstorder->count()) return;
    // The same item goes out and back in, so its path and tick travel with it. The target counts
    // rows after the removal: in A, B, C, moving A by 1 leaves B, C and inserts at 1, giving B, A,
    // C.
    QListWidgetItem* item = lstorder->takeItem(row);
    lstorder->insertItem(to, item);
    // Taking the item out made another row current; choosing it again lets repeated clicks move
    // the same file.
    lstorder->setCurrentRow(to);
}

void LoadOrderDialog::showButtons() {
    const int row = lstorder->currentRow();
    btnup->setEnabled(row > 0);
    btndown->setEnabled(row >= 0 && row + 1 < lstorder->count());
}

void askLoadOrder(QWidget* parent, const QList<SetFile>& files,
                  std::function<void(const QList<SetFile>&)> accepted) {
    auto* dialog = new LoadOrderDialog(files, parent);
    // open() returns at once, so nobody else is left to free the dialog: it deletes itself on
    // closing, and after Cancel the callback goes with it uncalled.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QDialog::accepted, dialog,
                     [dialog, accepted = std::move(accepted)] { accepted(dialog->files()); });
    dialog->open();
}
