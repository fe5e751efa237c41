/*
 * Presses the form's clear-settings button against a scripted host and checks the messages shown,
 * the order of store calls and what the store still holds. The fixture gives the host a recording
 * memory store. A test seeds its sections, calls load(), then clear(), which queues the answer
 * before clicking. One test swaps in a file-backed store to check the bytes left on disk. The
 * question comes first in each run, and after Yes the last message is "Done.", even when deletes
 * were refused.
 */
#include "settings/legacy_cleanup.h"

#include <QPushButton>

#include "platform/ini_legacy_store.h"
#include "support/form_fixture.h"

namespace {

// Compared with the whole message text, so a change to the dialog's wording must be made here too.
const QString kQuestion =
    "This will remove ALL settings that Tarvolin put in your registry from version 1.0 to 3.0. "
    "Are you sure?";

// A memory store that also records each operation, to show the order of the clean-up.
class RecordingStore : public MemoryLegacyStore {
  public:
    // Each entry is added before the base class acts, so a refused delete is logged as well. A
    // section delete reads "delete doom", a key delete "delete location/dehacked".
    QStringList log;
    QString read(const QString& s, const QString& k, const QString& def) override {
        log << "read " + s + "/" + k;
        return MemoryLegacyStore::read(s, k, def);
    }
    bool deleteSection(const QString& s, QString* reason) override {
        log << "delete " + s;
        return MemoryLegacyStore::deleteSection(s, reason);
    }
    bool deleteKey(const QString& s, const QString& k, QString* reason) override {
        log << "delete " + s + "/" + k;
        return MemoryLegacyStore::deleteKey(s, k, reason);
    }
};

class ClearSettingsTest : public FormTest {
  protected:
    void SetUp() override {
        // The base fixture is set up first, then the host is pointed at this test's own store.
        // GoogleTest builds a new fixture for each test, so the log and the sections start empty.
        FormTest::SetUp();
        host.store = &store;
    }
    void clear(Answer answer) {
        // The answer must be queued before the click, because click() runs the handler, question
        // included, before it returns.
        host.answers.push_back(answer);
        form->btnclearsettings->click();
    }
    RecordingStore store;
};

TEST_F(ClearSettingsTest, NoRemovesNothingAndSaysNothingMore) {
    store.sections["doom"]["nameofexe"] = "C:\\DOOM\\DOOM.EXE";
    load();
    clear(Answer::No);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, kQuestion);
    EXPECT_EQ(host.messages[0].buttons, Buttons::YesNo);
    EXPECT_EQ(host.messages[0].title, "Tarvolin");
    // The log has been running since before load(), so an empty list shows that loading makes none
    // of the logged calls either.
    EXPECT_TRUE(store.log.isEmpty());
}

TEST_F(ClearSettingsTest, YesOnAnEmptyStoreGoesStraightToDone) {
    load();
    clear(Answer::Yes);
    EXPECT_EQ(host.messageTexts(), QStringList({kQuestion, "Done."}));
    EXPECT_EQ(host.messages[1].buttons, Buttons::Ok);
    EXPECT_EQ(host.messages[1].title, "Tarvolin");
}

TEST_F(ClearSettingsTest, RemovesInTableOrderEachOnlyAfterItWasFound) {
    // All seven sections start out removable; the lines below then turn doom2 and hexen into ones
    // that must stay.
    for (const char* s : {"doom", "doom2", "heretic", "hexen", "duke3d", "blood", "sw"})
        store.sections[s]["nameofexe"] = "X.EXE";
    store.sections["doom2"]["nameofexe"] = "nogame";  // reads as no value: stays
    store.sections["hexen"].erase("nameofexe");       // other keys only: stays
    store.sections["hexen"]["dirofexe"] = "C:\\HEXEN";
    store.sections["location"]["dehacked"] = "C:\\DEH";  // defdir missing
    store.sections["location"]["other"] = "keep";
    load();
    clear(Answer::Yes);

    // Seven section reads lead to five deletes: doom2 and hexen are read but not deleted. The
    // location keys follow, with two reads and one delete, as only dehacked has a value.
    EXPECT_EQ(store.log,
              QStringList({"read doom/nameofexe", "delete doom", "read doom2/nameofexe",
                           "read heretic/nameofexe", "delete heretic", "read hexen/nameofexe",
                           "read duke3d/nameofexe", "delete duke3d", "read blood/nameofexe",
                           "delete blood", "read sw/nameofexe", "delete sw", "read location/defdir",
                           "read location/dehacked", "delete location/dehacked"}));
    // The whole map is compared, so a section left behind empty would fail the test too. The
    // location section survives because its keys are deleted one at a time.
    std::map<QString, std::map<QString, QString>> left = {{"doom2", {{"nameofexe", "nogame"}}},
                                                          {"hexen", {{"dirofexe", "C:\\HEXEN"}}},
                                                          {"location", {{"other", "keep"}}}};
    EXPECT_EQ(store.sections, left);
    EXPECT_EQ(host.messageTexts(), QStringList({kQuestion, "Done."}));
}

// The store in its file form, seeded as the old versions would have left it; the settings
// file beside the program is not touched.
TEST_F(ClearSettingsTest, OnTheFileStoreLeavesOnlyWhatIsNotOurs) {
    const QString storePath = workDir.filePath("legacy-settings.ini");
    writeFile(storePath,
              "[sw]\nnameofexe=C:\\SW\\SW.EXE\ndirofexe=C:\\SW\n"
              "[location]\ndehacked=C:\\DEH\n");
    IniLegacyStore fileStore(storePath);
    // Replaces the memory store that SetUp installed, so the click works on the file.
    host.store = &fileStore;
    // Uses the same section and key names as the store, so a delete that went to the wrong file
    // would change these bytes.
    const QByteArray ini = "[sw]\r\nnameofexe=C:\\SW\\SW.EXE\r\n";
    writeIni(ini);
    load();
    clear(Answer::Yes);
    // The sw section goes whole, dirofexe included, while location loses its key and keeps its
    // header.
    EXPECT_EQ(readFile(storePath), "[location]\n");
    EXPECT_EQ(readFile(iniPath()), ini);
    EXPECT_EQ(host.messageTexts(), QStringList({kQuestion, "Done."}));
}

TEST_F(ClearSettingsTest, ARefusingStoreIsReportedAndTheLauncherCarriesOn) {
    store.sections["doom"]["nameofexe"] = "D.EXE";
    store.sections["location"]["defdir"] = "C:\\LEVELS";
    store.refuseDeletes = true;
    load();
    clear(Answer::Yes);
    // The question, one report and "Done.". Both refusals share the single report, so a failure at
    // doom does not stop the run before location.
    ASSERT_EQ(host.messages.size(), 3u);
    const QString report = host.messages[1].text;
    EXPECT_TRUE(report.contains("the section doom: access denied")) << report.toStdString();
    EXPECT_TRUE(report.contains("the key defdir of the section location: access denied"))
        << report.toStdString();
    EXPECT_EQ(host.messages[1].title, "Tarvolin");
    EXPECT_EQ(host.messages[2].text, "Done.");
    EXPECT_EQ(store.sections.size(), 2u);

    // The store gives way later; the same button finishes the job.
    store.refuseDeletes = false;
    // There is no second load(): the same open form must read the store afresh on each click.
    clear(Answer::Yes);
    EXPECT_EQ(host.messages.back().text, "Done.");
    EXPECT_TRUE(store.sections["location"].empty());
    // count() looks the name up without inserting it, which operator[] would do.
    EXPECT_EQ(store.sections.count("doom"), 0u);
}

}  // namespace
