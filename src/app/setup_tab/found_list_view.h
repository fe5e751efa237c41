#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "engines/engine_search.h"

class Host;
class WindowLinks;
struct LauncherState;
struct SetupView;

// The set-up tab's found list: fills it for the chosen game once the search has a result,
// and fills the set-up lists and the data file when the user chooses a line.
class FoundListView : public QObject {
    Q_OBJECT
  public:
    // setupTab gives the Setup tab's view, built first (or, while the window is still being
    // built, with no controls yet); the chosen game is the state's.
    FoundListView(QObject* owner, std::function<SetupView&()> setupTab, const LauncherState& state);

    EngineSearch& search() { return search_; }
    const EngineSearch& search() const { return search_; }

    // Shows what was found for the chosen game, starting the search the first time.
    void show();
    // The same, with the best line chosen once it is there: the offer to set up a game.
    void offer();
    // The line the user chose, applied to the set-up lists and the data file box.
    void choose(int row);

    // The set-up folder list moved: a line chosen for another folder no longer holds, nor its
    // data file when the box still shows it.
    void setupFolderChanged();

    // The program of the line chosen, or empty; a save of that program applies it at once.
    QString chosenProgram() const;

  private:
    void fill();
    // The chosen line's program and data file leave the set-up lists and the data file box.
    void dropChoice();

    std::function<SetupView&()> setupTab_;
    const LauncherState& state_;
    EngineSearch search_;
    // The game whose offer waits for the search to choose its best line, or empty.
    QString chooseBestFor_;
    // What the list shows, so showing it again keeps the user's choice.
    QString shownGame_;
    bool shownFindings_ = false;
};

// The Yes to "Config now?": the set-up tab with the found list (when the window has one) and
// its best line chosen.
void offerFoundPrograms(FoundListView* found);

// After "Save Current Game" stored the program of the found list's chosen line: the game is
// chosen again through the window, so its run button starts it now, and the user is told.
// False (nothing done) for a program chosen otherwise, or without a found list.
bool applyFoundChoice(const FoundListView* found, const QString& savedProgram, WindowLinks& window,
                      Host& host, const LauncherState& state);

// "..." beside the data file box: the user picks the game's data file.
void btniwad_Click(SetupView& view, Host& host);
