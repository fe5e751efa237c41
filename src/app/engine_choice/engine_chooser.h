#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "app/engine_choice/engine_lines.h"
#include "compat/level_suggestion.h"
#include "launch/map_choice.h"

class EngineSearch;
class Host;
class PackSignsLoader;
struct EngineChoiceView;
struct LauncherState;

// What the drop-downs ask of the rest of the window.
struct EngineChoiceLinks {
    // The files chosen in the level list, as the map choice reads them.
    std::function<MapChoiceInput()> chosenFiles;
    // The program box's text: the program a run starts.
    std::function<QString()> programText;
    // Sets the chosen game up with a found line; false when that failed (and was told).
    std::function<bool(const QString& program, const QString& dataFile)> setUp;
    // The line the command-line view shows, worked out again.
    std::function<void()> lineChanged;
};

// The Engine and Compatibility drop-downs: filled for the chosen game from the search the Setup
// tab's found list shows (started when the Engine list is first opened, or when the user
// chooses a game), and marked with what the chosen files suggest, read on a worker.
class EngineChooser : public QObject {
    Q_OBJECT
  public:
    EngineChooser(EngineChoiceView& view, LauncherState& state, Host& host, EngineSearch& search,
                  EngineChoiceLinks links, QObject* parent);

    // The game, its program or the chosen files may have changed: the lists follow.
    void refresh();
    // The user chose a game: the search starts if it has not, the list follows.
    void gameChosen(bool byUser);
    // The Engine list opens: the search starts if it has not.
    void opening();
    // The user chose a line of either list.
    void engineChosen(int index);
    void levelChosen(int index);

    // What the chosen files were read to suggest, once read (tests wait for it).
    bool signsKnown() const { return signs_.has_value(); }

  private:
    void fillEngines();
    void fillLevels();
    void readSigns();

    EngineChoiceView& view_;
    LauncherState& state_;
    Host& host_;
    EngineSearch& search_;
    EngineChoiceLinks links_;
    PackSignsLoader* loader_ = nullptr;
    std::vector<EngineLine> engines_;
    std::vector<LevelLine> levels_;
    MapChoiceInput files_;
    bool filesRead_ = false;          // files_ holds the files read or being read
    std::optional<PackSigns> signs_;  // what files_ were read to hold
};
