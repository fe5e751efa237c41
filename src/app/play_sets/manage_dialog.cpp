/*
 * Shows the stored play sets in a list and carries out the button actions on the chosen one. Each
 * handler takes the set from chosenSet(), does its work through a PlaySetStore made for that one
 * call, and reports a failure through tell(). Changes are not patched into the list: showSets()
 * reads the store again and rebuilds sets_ and the rows together. Load Order differs in that its
 * answer arrives later, through a callback.
 */
#include "app/play_sets/manage_dialog.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/play_sets/load_order_dialog.h"
#include "app/play_sets/play_sets_view.h"
#include "platform/host.h"
#include "platform/path_text.h"
#include "sets/play_set_store.h"

namespace {

const QString kTitle = QStringLiteral("Manage Play Sets");

QPushButton* addButton(QVBoxLayout* column, const char* name, const QString& caption,
                       QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    column->addWidget(b);
    return b;
}

// The program's own name: the first word of the program box, without its folder.
QString programName(const QString& program) {
    // Arguments end at the first space: "ports/doomx.exe -fast" gives "doomx.exe". An empty box
    // gives "no program".
    const QString first = program.trimmed().section(u' ', 0, 0);
    const QString name = QFileInfo(first).fileName();
    return name.isEmpty() ? QStringLiteral("no program") : shownPath(name);
}

}  // namespace

// A set "Night" for Doom2 with a.wad ticked and b.wad unticked reads "Night — Doom2, doomx.exe:
// a.wad, (b.wad)".
QString setSummary(const PlaySet& set) {
    QStringList files;
    for (const SetFile& f : set.files)
        files.append(f.ticked ? shownPath(f.path) : QStringLiteral("(%1)").arg(shownPath(f.path)));
    // The four texts go in with one arg call, so a "%2" inside a set's name stays as typed and is
    // not filled in by a later argument.
    return QStringLiteral("%1 — %2, %3: %4")
        .arg(shownPath(set.name), setGameName(set), programName(set.program),
             files.isEmpty() ? QStringLiteral("no files") : files.join(QStringLiteral(", ")));
}

ManagePlaySetsDialog::ManagePlaySetsDialog(Host& host, const QString& setsFolder,
                                           ShortcutWriter shortcut, QWidget* parent)
    : QDialog(parent), host_(host), folder_(setsFolder), shortcut_(std::move(shortcut)) {
    setObjectName("dlgplaysets");
    setWindowTitle(kTitle);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("&Play sets (the most recently used first):"), this);
    layout->addWidget(label);
    auto* row = new QHBoxLayout;
    lstsets = new QListWidget(this);
    lstsets->setObjectName("lstsets");
    lstsets->setAccessibleName(QStringLiteral("Play sets"));
    label->setBuddy(lstsets);
    row->addWidget(lstsets, 1);
    auto* column = new QVBoxLayout;
    btnrename = addButton(column, "btnrename", QStringLiteral("&Rename…"), this);
    btndelete = addButton(column, "btndelete", QStringLiteral("&Delete"), this);
    btnorder = addButton(column, "btnorder", QStringLiteral("&Load Order…"), this);
    btnshortcut = addButton(column, "btnshortcut", QStringLiteral("Make Desktop &Shortcut"), this);
    column->addStretch();
    row->addLayout(column);
    layout->addLayout(row);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Close, this);
    layout->addWidget(box);
    // The Close button has the reject role, so its click arrives as rejected.
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(btnrename, &QPushButton::clicked, this, [this] { renameChosen(); });
    connect(btndelete, &QPushButton::clicked, this, [this] { deleteChosen(); });
    connect(btnorder, &QPushButton::clicked, this, [this] { orderChosen(); });
    connect(btnshortcut, &QPushButton::clicked, this, [this] { shortcutForChosen(); });
    connect(lstsets, &QListWidget::currentRowChanged, this, [this] { showButtons(); });
    // Comes after the buttons are made, since filling the list sets the state of all four.
    showSets();
    resize(560, 340);
}

void ManagePlaySetsDialog::showSets(const QString& chosen) {
    QString reason;
    // Row i of the list stands for sets_[i], which chosenSet() relies on, so the two are always
    // replaced together.
    sets_ = PlaySetStore(folder_).list(&reason);
    lstsets->clear();
    // The first set is chosen unless the named one is found; -1 leaves nothing chosen in an empty
    // list.
    int row = sets_.isEmpty() ? -1 : 0;
    for (int i = 0; i < sets_.size(); ++i) {
        lstsets->addItem(setSummary(sets_[i]));
        if (!chosen.isEmpty() && sets_[i].name.compare(chosen, Qt::CaseInsensitive) == 0) row = i;
    }
    lstsets->setCurrentRow(row);
    showButtons();
    // Told last, when the rows and buttons already match what was read.
    if (!reason.isEmpty()) tell(reason);
}

// The pointer leads into sets_ and is good only until showSets() reads again, so a handler that
// needs the name after that must copy it first.
const PlaySet* ManagePlaySetsDialog::chosenSet() const {
    const int row = lstsets->currentRow();
    return row >= 0 && row < sets_.size() ? &sets_[row] : nullptr;
}

void ManagePlaySetsDialog::showButtons() {
    const bool chosen = chosenSet() != nullptr;
    for (QPushButton* b : {btnrename, btndelete, btnorder, btnshortcut}) b->setEnabled(chosen);
    // Without a writer the button is hidden, not just greyed.
    btnshortcut->setVisible(bool(shortcut_));
}

void ManagePlaySetsDialog::tell(const QString& text) {
    host_.MessageBox(text, Buttons::Ok, kTitle);
}

void ManagePlaySetsDialog::renameChosen() {
    const PlaySet* set = chosenSet();
    if (!set) return;
    const QString from = set->name;
    const std::optional<QString> to =
        host_.AskText(QStringLiteral("New name of the play set \"%1\":").arg(shownPath(from)),
                      QStringLiteral("Rename Play Set"), from);
    // Cancel and an unchanged name write nothing. The comparison is exact, so "night" for "Night"
    // still goes to the store.
    if (!to || *to == from) return;
    const PlaySetStore::Change renamed = PlaySetStore(folder_).rename(from, *to);
    // A refused rename leaves the list and the choice as they were.
    if (!renamed.ok) return tell(renamed.message);
    // The row is looked for without the outer spaces: after typing " Night " it is "Night" that is
    // chosen.
    showSets(to->trimmed());
}

void ManagePlaySetsDialog::deleteChosen() {
    const PlaySet* set = chosenSet();
    if (!set) return;
    const QString name = set->name;
    if (host_.MessageBox(QStringLiteral("Delete the play set \"%1\"? Its files stay where they "
                                        "are.")
                             .arg(shownPath(name)),
                         Buttons::YesNo, kTitle) != Answer::Yes)
        return;
    const PlaySetStore::Change removed = PlaySetStore(folder_).remove(name);
    if (!removed.ok) tell(removed.message);
    // Read again even after a failed removal, so the list shows what the store holds; the choice
    // goes back to the first row.
    showSets();
}

void ManagePlaySetsDialog::orderChosen() {
    const PlaySet* set = chosenSet();
    if (!set) return;
    const QString name = set->name;
    // askLoadOrder returns before the user has answered, so the callback holds the name by value
    // and not the set pointer. The order dialog is a child of this one, so this dialog outlives
    // it.
    askLoadOrder(this, set->files, [this, name](const QList<SetFile>& files) {
        // The set as the file holds it now, so nothing another copy changed meanwhile is lost.
        std::optional<PlaySet> now = PlaySetStore(folder_).find(name);
        if (!now) return tell(QStringLiteral("There is no play set named \"%1\".").arg(name));
        // Only the files are replaced; the other fields stay as just read from the store.
        now->files = files;
        const PlaySetStore::Change saved =
            PlaySetStore(folder_).save(*now, PlaySetStore::Mode::Replace);
        if (!saved.ok) tell(saved.message);
        showSets(name);
    });
}

void ManagePlaySetsDialog::shortcutForChosen() {
    const PlaySet* set = chosenSet();
    if (!set || !shortcut_) return;
    QString reason;
    const QString written = shortcut_(set->name, &reason);
    // An empty path means that no shortcut was written, and reason then says why.
    if (written.isEmpty())
        tell(QStringLiteral("No desktop shortcut was made for \"%1\": %2")
                 .arg(shownPath(set->name), reason));
    else
        tell(QStringLiteral("The desktop shortcut for \"%1\" is %2")
                 .arg(shownPath(set->name), shownPath(written)));
}

void openPlaySetsManager(Host& host, const QString& setsFolder, ShortcutWriter shortcut,
                         QWidget* parent) {
    // The dialog frees itself on closing. It keeps a reference to host, which must outlive it.
    auto* dialog = new ManagePlaySetsDialog(host, setsFolder, std::move(shortcut), parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}
