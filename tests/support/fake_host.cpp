/*
 * Stands in for the real host in tests: a call is noted first, then answered from what the test
 * set up beforehand. Dialogs take their replies from the front of queues, so a test must fill
 * these in the order the dialogs will come; an empty queue marks the test as failed but lets it
 * run on with a cancel-like reply. With forReal, folder changes and program starts go on to the
 * platform functions. The legacy store beside it is a plain nested map.
 */
#include "support/fake_host.h"

#include <gtest/gtest.h>

#include "platform/process.h"

// Looks up with find, since operator[] would add an empty section or key on a mere read. A stored
// empty text is returned as it is; def stands in for a missing entry.
QString MemoryLegacyStore::read(const QString& section, const QString& key, const QString& def) {
    auto s = sections.find(section);
    if (s == sections.end()) return def;
    auto k = s->second.find(key);
    return k == s->second.end() ? def : k->second;
}

// Deleting a section that does not exist counts as success. The reason is written on refusal and
// otherwise left untouched.
bool MemoryLegacyStore::deleteSection(const QString& section, QString* reason) {
    if (refuseDeletes) {
        *reason = QStringLiteral("access denied");
        return false;
    }
    sections.erase(section);
    return true;
}

bool MemoryLegacyStore::deleteKey(const QString& section, const QString& key, QString* reason) {
    if (refuseDeletes) {
        *reason = QStringLiteral("access denied");
        return false;
    }
    // The section itself stays in the map, even when its last key goes.
    sections[section].erase(key);
    return true;
}

bool FakeHost::ChangeDrive(const QString& drive, QString* reason) {
    calls << "ChangeDrive " + drive;
    return forReal ? changeDrive(drive, reason) : true;
}

bool FakeHost::ChangeFolder(const QString& f, QString* reason) {
    calls << "ChangeFolder " + f;
    // The scripted failure comes before forReal, so it works in both modes, and current keeps the
    // old folder as it does when the real change fails.
    if (!failChangeFolder.isEmpty()) {
        *reason = failChangeFolder;
        return false;
    }
    if (forReal) {
        if (!changeFolder(f, reason)) return false;
        current = f;
        return true;
    }
    current = f;
    return true;
}

bool FakeHost::StartProgram(const QString& commandLine, WindowStyle style, QString* reason) {
    calls << "StartProgram " + commandLine;
    // Noted before the failure check, so a start that fails still appears in calls and starts.
    starts.push_back({commandLine, style});
    if (!failStart.isEmpty()) {
        *reason = failStart;
        return false;
    }
    return forReal ? startProgram(commandLine, style, reason) : true;
}

bool FakeHost::StartGame(const QString& commandLine, WindowStyle style, const GameWatch& watch,
                         QString* reason) {
    // The same words as for StartProgram; what tells a game apart is the entry in gameLogs.
    calls << "StartProgram " + commandLine;
    starts.push_back({commandLine, style});
    gameLogs << watch.errorLog;
    if (!failStart.isEmpty()) {
        *reason = failStart;
        return false;
    }
    if (forReal) return startProgram(commandLine, style, reason, &watch);
    // The order matters: the game's own doings come before its end is reported. onEnded then runs
    // before StartGame returns, so the caller must have everything it needs in place by the time
    // of the call.
    if (whileGameRuns) whileGameRuns(commandLine);
    if (gamesEndAtOnce && watch.onEnded) watch.onEnded();
    return true;
}

bool FakeHost::StartWatched(const QString& program, const QStringList& arguments,
                            std::function<void(const QString& output)> onEnded, QString* reason) {
    calls << "StartWatched " + program + u' ' + arguments.join(u' ');
    if (!failStart.isEmpty()) {
        *reason = failStart;
        return false;
    }
    // Without forReal, onEnded is dropped uncalled and watchedPids gets no entry.
    if (!forReal) return true;
    qint64 pid = 0;
    if (!startWatchedProcess(program, arguments, std::move(onEnded), reason, &pid)) return false;
    watchedPids.push_back(pid);
    return true;
}

void FakeHost::EndProgram() {
    calls << "EndProgram";
    ++endCount;
}

QString FakeHost::chooseOpenFile(const QString& title, const QString& filter) {
    calls << "ShowOpen " + filter;
    fileChoices.push_back({false, title, filter});
    if (chosenFiles.empty()) {
        // ADD_FAILURE does not stop the test, so an empty text is returned, the same as a cancel.
        ADD_FAILURE() << "unexpected open-file dialog, filter " << filter.toStdString();
        return {};
    }
    QString f = chosenFiles.front();
    chosenFiles.pop_front();
    return f;
}

QString FakeHost::chooseSaveFile(const QString& title, const QString& filter) {
    calls << "ShowSave " + filter;
    fileChoices.push_back({true, title, filter});
    if (chosenFiles.empty()) {
        ADD_FAILURE() << "unexpected save-file dialog, filter " << filter.toStdString();
        return {};
    }
    QString f = chosenFiles.front();
    chosenFiles.pop_front();
    return f;
}

bool FakeHost::openWithShell(const QUrl& url) {
    calls << "Open " + url.toString();
    // Noted even when shellOpens is false and the opening is reported as failed.
    opened.push_back(url);
    return shellOpens;
}

QStringList FakeHost::messageTexts() const {
    QStringList texts;
    for (const auto& m : messages) texts << m.text;
    return texts;
}

Answer FakeHost::showMessage(const QString& text, Buttons buttons, const QString& title) {
    calls << "MessageBox " + text;
    messages.push_back({text, buttons, title});
    // Runs before the answers are looked at, so the hook can still queue the answer to this very
    // box.
    if (whileMessageShows) whileMessageShows(text);
    if (buttons == Buttons::Ok) return Answer::Ok;
    if (answers.empty()) {
        ADD_FAILURE() << "unexpected Yes/No box: " << text.toStdString();
        return Answer::No;
    }
    Answer a = answers.front();
    answers.pop_front();
    return a;
}

Answer FakeHost::showDefaultNo(const QString& text, const QString& title) {
    const Answer a = showMessage(text, Buttons::YesNo, title);
    // showMessage has already appended the message, so the flag is set on that entry afterwards;
    // whileMessageShows still sees it as false.
    messages.back().defaultNo = true;
    return a;
}

QString FakeHost::askText(const QString& prompt, const QString& title) {
    calls << "InputBox " + prompt;
    prompts.push_back({prompt, title});
    if (inputs.empty()) {
        ADD_FAILURE() << "unexpected input box: " << prompt.toStdString();
        return {};
    }
    QString s = inputs.front();
    inputs.pop_front();
    return s;
}

std::optional<QString> FakeHost::askOffered(const QString& prompt, const QString& title,
                                            const QString& offered) {
    // The offered text is part of the line: prompt "Name" offering "Doom" gives "InputBox Name
    // [Doom]".
    calls << "InputBox " + prompt + " [" + offered + "]";
    prompts.push_back({prompt, title, offered});
    if (inputs.empty()) {
        ADD_FAILURE() << "unexpected input box: " << prompt.toStdString();
        return std::nullopt;
    }
    const QString s = inputs.front();
    inputs.pop_front();
    // Here an empty text is a real answer, distinct from a cancel.
    if (s == kCancel) return std::nullopt;
    return s;
}

std::optional<int> FakeHost::askItem(const QString& prompt, const QStringList& items,
                                     const QString& /*title*/) {
    calls << "ChooseItem " + prompt;
    itemLists.push_back({prompt, items});
    if (itemChoices.empty()) {
        ADD_FAILURE() << "unexpected list to choose from: " << prompt.toStdString();
        return std::nullopt;
    }
    // The place is passed on without a check against the size of items.
    const std::optional<int> chosen = itemChoices.front();
    itemChoices.pop_front();
    return chosen;
}

std::unique_ptr<ShownWait> FakeHost::beginWait(const QString& what,
                                               std::function<void()> onCancel) {
    waits << what;
    // The cancel arrives before the caller holds the returned wait, so onCancel must not rely on
    // it.
    if (cancelWaits) onCancel();
    return std::make_unique<ShownWait>();
}
