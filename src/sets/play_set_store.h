#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

#include "sets/play_set.h"

// The user's play sets: playsets.ini in the folder that holds the settings file (the caller
// knows which folder that is; the store never works it out). Reads take the file as it is;
// every change is made under the settings file's write lock, on the file as it is at that
// moment, and replaces it in one step, so two launchers saving sets at once lose neither and a
// crash never leaves half a file. A refused change writes nothing and says why.
class PlaySetStore {
  public:
    explicit PlaySetStore(const QString& settingsFolder);

    QString file() const { return file_; }

    // The sets, the most recently used first. A missing file holds none; a file that can not
    // be read gives none and the reason.
    QList<PlaySet> list(QString* reason = nullptr) const;
    // The sets as list() gives them and the last run as lastRun() gives it, from one read.
    struct Contents {
        QList<PlaySet> sets;
        std::optional<PlaySet> lastRun;
    };
    Contents contents(QString* reason = nullptr) const;
    std::optional<PlaySet> find(const QString& name) const;

    struct Change {
        bool ok = false;
        QString message;  // when not ok: what the user is told, naming the set or the file
    };

    // Keeps the set under its name (blanks at either end taken off), dated now. A new set may
    // not take a name in use; a replaced one keeps the lines of its section that this version
    // does not read.
    enum class Mode { New, Replace };
    Change save(PlaySet set, Mode mode);
    Change rename(const QString& from, const QString& to);
    Change remove(const QString& name);
    // A set just started: dated now, so it comes first.
    Change markUsed(const QString& name, const QDateTime& when = QDateTime::currentDateTimeUtc());

    // The last run started from the window, kept in the file beside the sets (named as the set
    // it ran, else unnamed); none before the first.
    std::optional<PlaySet> lastRun() const;
    // Keeps the run as the last one, in place of the one before, dated now.
    Change recordLastRun(PlaySet run);

  private:
    QString folder_;
    QString file_;
};

// The folder of the sets file of the launcher whose settings file is given: the same folder;
// empty when no settings file is given.
QString setsFolderBeside(const QString& settingsFile);

// Why a name can not be a new set's name, or the empty text: empty, a line break, or taken
// by another set (names match without regard to case) than the one named except.
QString setNameProblem(const QString& name, const QList<PlaySet>& sets, const QString& except = {});
