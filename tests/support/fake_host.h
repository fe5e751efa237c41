#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/host.h"
#include "platform/legacy_store.h"

// A legacy store held in memory: section -> key -> value.
class MemoryLegacyStore : public LegacyStore {
  public:
    std::map<QString, std::map<QString, QString>> sections;
    bool refuseDeletes = false;

    QString read(const QString& section, const QString& key, const QString& def) override;
    bool deleteSection(const QString& section, QString* reason) override;
    bool deleteKey(const QString& section, const QString& key, QString* reason) override;
};

// The scripted host of the tests. It records every call in `calls` (one readable line each,
// in order), answers Yes/No boxes, input boxes and file dialogs from queues, and fails the
// running test when a dialog comes that nothing was queued for. OK boxes need no answer.
class FakeHost : public Host {
  public:
    struct Message {
        QString text;
        Buttons buttons;
        QString title;
        bool defaultNo = false;  // Enter presses No
    };
    struct Prompt {
        QString prompt;
        QString title;
        QString offered = {};  // the text an input box offered
    };
    struct FileChoice {
        bool save;
        QString title;
        QString filter;
    };
    struct Start {
        QString commandLine;
        WindowStyle style;
    };

    // Every call, as "ChangeDrive C:\", "ChangeFolder C:\DOOM2", "StartProgram <line>", ...
    QStringList calls;
    std::vector<Message> messages;
    std::vector<Prompt> prompts;
    std::vector<FileChoice> fileChoices;
    std::vector<Start> starts;
    std::vector<QUrl> opened;
    std::vector<qint64> watchedPids;
    QStringList gameLogs;
    int endCount = 0;

    std::deque<Answer> answers;  // for Yes/No boxes
    std::deque<QString> inputs;  // for input boxes; kCancel cancels one that offers a text
    static inline const QString kCancel = QStringLiteral("<cancel>");
    // For lists to choose from: the place of the item chosen, or none for a cancel. Each list
    // shown, its prompt and items, goes to itemLists.
    std::deque<std::optional<int>> itemChoices;
    struct ItemList {
        QString prompt;
        QStringList items;
    };
    std::vector<ItemList> itemLists;
    // Each watched game ends as soon as it is started (not for real): what the run put in
    // place for it is put back then.
    bool gamesEndAtOnce = false;
    // Runs as a game that is started (not for real) plays, given its line: a test does there
    // what the game would.
    std::function<void(const QString& commandLine)> whileGameRuns;
    std::deque<QString> chosenFiles;  // for file dialogs; the empty text is a cancel

    // What the host reports.
    QString folder = QStringLiteral("/tmp");
    QString arguments;
    QString current = QStringLiteral("/");
    WorkArea area{800, 570};
    MemoryLegacyStore memoryStore;
    LegacyStore* store = &memoryStore;

    // Failures to report, and whether to change folder and start programs for real.
    QString failChangeFolder;
    QString failStart;
    bool shellOpens = true;  // false: the desktop has no program for what is opened
    bool forReal = false;

    bool ChangeDrive(const QString& drive, QString* reason) override;
    bool ChangeFolder(const QString& folder, QString* reason) override;
    bool StartProgram(const QString& commandLine, WindowStyle style, QString* reason) override;
    // Recorded as StartProgram is; the watch's log goes to gameLogs, and with forReal the game
    // is watched for real.
    bool StartGame(const QString& commandLine, WindowStyle style, const GameWatch& watch,
                   QString* reason) override;
    // Recorded as "StartWatched <program> <arguments joined by blanks>"; with forReal the
    // program really runs and its id goes to watchedPids.
    bool StartWatched(const QString& program, const QStringList& arguments,
                      std::function<void(const QString& output)> onEnded, QString* reason) override;
    void EndProgram() override;
    QString chooseOpenFile(const QString& title, const QString& filter) override;
    QString chooseSaveFile(const QString& title, const QString& filter) override;
    bool openWithShell(const QUrl& url) override;
    WorkArea workArea() override { return area; }
    QString programFolder() override { return folder; }
    QString argumentText() override { return arguments; }
    QString currentFolder() override { return current; }
    LegacyStore& legacyStore() override { return *store; }

    // Runs while each message box is up, to look at the window behind it.
    std::function<void(const QString& text)> whileMessageShows;

    // The texts of all message boxes shown, in order.
    QStringList messageTexts() const;

    // What each wait shown said it waits for, in order; with cancelWaits the user cancels
    // each as soon as it shows.
    QStringList waits;
    bool cancelWaits = false;

  protected:
    std::unique_ptr<ShownWait> beginWait(const QString& what,
                                         std::function<void()> onCancel) override;
    Answer showMessage(const QString& text, Buttons buttons, const QString& title) override;
    Answer showDefaultNo(const QString& text, const QString& title) override;
    QString askText(const QString& prompt, const QString& title) override;
    std::optional<QString> askOffered(const QString& prompt, const QString& title,
                                      const QString& offered) override;
    std::optional<int> askItem(const QString& prompt, const QStringList& items,
                               const QString& title) override;
};
