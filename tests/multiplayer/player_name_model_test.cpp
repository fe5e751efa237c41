/*
 * Checks that a combo box on a PlayerNameModel behaves like one on its own items. The same steps
 * run on both boxes, and the plain one serves as the reference for texts, current index and
 * completion. The model takes raw record bytes for the stored names, while names added later come
 * in through the combo box or insertName(), and both kinds must form one list.
 */
#include "multiplayer/player_name_model.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <functional>

namespace {

// A record holding only its name, the rest of it blanks and a stray spare byte.
QByteArray record(const QByteArray& name) {
    QByteArray r = name.leftJustified(20, ' ') + QByteArray(43, ' ');
    // Offset 52 is the spare byte, after fields of 20, 10, 10, 1, 1 and 10 bytes. It must not show
    // up in a name.
    r[52] = '\x07';
    return r;
}

QStringList items(const QComboBox& box) {
    QStringList list;
    for (int i = 0; i < box.count(); ++i) list << box.itemText(i);
    return list;
}

// Two editable lists as the tab has them: one on the combo box's own model, one on stored
// names.
struct Lists {
    QComboBox plain;
    QComboBox stored;
    PlayerNameModel* names = new PlayerNameModel(&stored);

    Lists() {
        for (QComboBox* box : {&plain, &stored}) {
            box->setEditable(true);
            box->setInsertPolicy(QComboBox::NoInsert);
        }
        // The model is set after the box is made editable, so the completer also has to follow the
        // change of model.
        stored.setModel(names);
    }
};

TEST(PlayerNameModel, TheComboBoxWorksOnStoredNamesAsOnItsOwnItems) {
    Lists l;
    l.plain.addItems({"Bob", "Alice", "Carl", "Bob"});
    // The fragment at the end is no record.
    l.names->appendStoredNames(record("Bob") + record("Alice") + record("Carl") + record("Bob") +
                               "Frag");
    ASSERT_EQ(items(l.stored), items(l.plain));

    // The steps build on each other, so their order matters. After the inserts the list is Dave,
    // Bob, Eve, Gus, Hal, Alice, Carl, Bob, Fay; row 5 is therefore the stored Alice, and row 0 is
    // the added name, by then Jon. At the end Carl is picked at row 4.
    const std::pair<const char*, std::function<void(QComboBox&)>> steps[] = {
        {"insert first", [](QComboBox& b) { b.insertItem(0, "Dave"); }},
        {"insert inside", [](QComboBox& b) { b.insertItem(2, "Eve"); }},
        {"add last", [](QComboBox& b) { b.addItem("Fay"); }},
        {"insert several",
         [](QComboBox& b) {
             b.insertItems(3, {"Gus", "Hal"});
         }},
        {"rename a stored name", [](QComboBox& b) { b.setItemText(1, "Ida"); }},
        {"rename an added name", [](QComboBox& b) { b.setItemText(0, "Jon"); }},
        {"remove a stored name", [](QComboBox& b) { b.removeItem(5); }},
        {"remove an added name", [](QComboBox& b) { b.removeItem(0); }},
        {"pick", [](QComboBox& b) { b.setCurrentIndex(b.findText("Carl")); }},
    };
    for (const auto& [what, step] : steps) {
        SCOPED_TRACE(what);
        step(l.plain);
        step(l.stored);
        EXPECT_EQ(items(l.stored), items(l.plain));
        EXPECT_EQ(l.stored.currentIndex(), l.plain.currentIndex());
        EXPECT_EQ(l.stored.currentText(), l.plain.currentText());
    }
    EXPECT_EQ(l.stored.findText("Bob"), l.plain.findText("Bob"));
    // Typing completes from the stored names as from the list's own.
    for (QComboBox* box : {&l.plain, &l.stored}) box->completer()->setCompletionPrefix("ca");
    // The lower-case prefix finds "Carl" because the combo box's completer ignores case by
    // default.
    EXPECT_EQ(l.stored.completer()->currentCompletion(), "Carl");
    EXPECT_EQ(l.plain.completer()->currentCompletion(), "Carl");

    l.stored.clear();
    EXPECT_EQ(l.stored.count(), 0);
    // A cleared model must still take new records, with no old names coming back.
    l.names->appendStoredNames(record("Kim"));
    EXPECT_EQ(items(l.stored), QStringList({"Kim"}));
}

TEST(PlayerNameModel, LaterRecordsFollowTheEarlierOnesPastAFragment) {
    Lists l;
    // The four bytes of the fragment are no whole record. If the next records were simply joined
    // to them, each later name would be read four bytes off.
    l.names->appendStoredNames(record("Bob") + "Frag");
    l.stored.insertItem(0, "Typed");
    // Inserting at row 0 again puts "Saved" before "Typed", while the records appended afterwards
    // go behind Bob.
    l.names->insertName(0, "Saved");
    l.names->appendStoredNames(record("Alice") + record("Carl"));
    EXPECT_EQ(items(l.stored), QStringList({"Saved", "Typed", "Bob", "Alice", "Carl"}));
}

}  // namespace
