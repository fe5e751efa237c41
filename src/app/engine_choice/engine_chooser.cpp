/*
 * Keeps the two drop-downs in step with the launcher state, the engine search and the signs read
 * from the chosen files. A refresh first settles which files the signs belong to, then fills both
 * lists; the search and the loader finish later and fill again what depends on them. The indexes
 * the combos report point into engines_ and levels_, so each list is replaced together with its
 * combo's lines. A pick changes the state, directly or through the set-up callback, and then has
 * the command line worked out again.
 */
#include "app/engine_choice/engine_chooser.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <algorithm>

#include "app/engine_choice/engine_choice_view.h"
#include "compat/pack_signs_loader.h"
#include "engines/engine_search.h"
#include "engines/engine_table.h"
#include "engines/setup_checks.h"
#include "launch/game_program.h"
#include "platform/host.h"
#include "shared/launcher_state.h"

namespace {
// Fills the drop-down with the texts, the first chosen; lines without a value can't be chosen.
template <typename Line>
void fill(QComboBox& combo, const std::vector<Line>& lines, int current,
          bool (*choosable)(const Line&)) {
    // Clearing and refilling would otherwise send out index changes for every intermediate state.
    const QSignalBlocker quiet(&combo);
    combo.clear();
    for (const Line& l : lines) combo.addItem(l.text);
    if (auto* model = qobject_cast<QStandardItemModel*>(combo.model()))
        for (int i = 0; i < int(lines.size()); ++i)
            if (!choosable(lines[size_t(i)])) model->item(i)->setEnabled(false);
    // A disabled line can still be made current from code, so "not set up" shows in the closed box
    // although it can't be picked.
    combo.setCurrentIndex(current);
    // The list opens as wide as its longest line, within the screen.
    combo.view()->setMinimumWidth(std::min(combo.view()->sizeHintForColumn(0) + 24, 900));
    // The closed box may be too narrow for the line, so the tip carries it whole.
    combo.setToolTip(combo.currentText());
}

bool programLine(const EngineLine& l) { return !l.program.isEmpty(); }
bool levelLine(const LevelLine&) { return true; }
}  // namespace

EngineChooser::EngineChooser(EngineChoiceView& view, LauncherState& state, Host& host,
                             EngineSearch& search, EngineChoiceLinks links, QObject* parent)
    : QObject(parent),
      view_(view),
      state_(state),
      host_(host),
      search_(search),
      links_(std::move(links)) {
    // Only the engine list depends on the findings, so the levels are left alone when the search
    // ends.
    connect(&search_, &EngineSearch::finished, this, &EngineChooser::fillEngines);
}

void EngineChooser::gameChosen(bool byUser) {
    if (byUser) search_.start();
    refresh();
}

// Runs before the popup opens, so the list already shows the waiting line. Once there are
// findings, or while a search is running, opening the list starts nothing.
void EngineChooser::opening() {
    if (!search_.findings() && !search_.running()) {
        search_.start();
        fillEngines();
    }
}

void EngineChooser::refresh() {
    const bool game = !state_.nameofgame.isEmpty();
    view_.Label21->setVisible(game);
    view_.cboengine->setVisible(game);
    // Before the fills: it drops the signs of files no longer chosen, so neither list is marked
    // from them.
    readSigns();
    fillEngines();
    fillLevels();
}

void EngineChooser::readSigns() {
    MapChoiceInput in = links_.chosenFiles();
    const bool same = filesRead_ && in.levelFiles == files_.levelFiles &&
                      in.archives == files_.archives && in.gameData == files_.gameData;
    // Refreshes come with every keystroke in the program box; without this return each would throw
    // the signs away and read the same files again.
    if (same) return;
    files_ = in;
    filesRead_ = true;
    signs_.reset();
    // A reading of the files chosen before answers no more.
    if (loader_) loader_->cancel();
    if (in.noFiles()) return;
    // Made once and kept, so ready is connected a single time; as its parent, the chooser deletes
    // it.
    if (!loader_) {
        loader_ = new PackSignsLoader(this);
        connect(loader_, &PackSignsLoader::ready, this, [this](const PackSigns& signs) {
            signs_ = signs;
            fillEngines();
            fillLevels();
        });
    }
    std::function<QStringList()> packFiles;
    // The lambda takes copies, since files_ may be replaced before the loader calls it. Without
    // archives the function stays empty.
    if (!in.archives.isEmpty())
        packFiles = [archives = in.archives, build = in.buildGame] {
            return archiveMapFiles(archives, build);
        };
    loader_->request({.gameData = in.gameData, .levelFiles = in.levelFiles}, std::move(packFiles));
}

void EngineChooser::fillEngines() {
    if (state_.nameofgame.isEmpty()) return;
    std::optional<unsigned> needs;
    // Files without maps say nothing about engines, so needs stays empty and no line is marked.
    if (signs_ && signs_->hasMaps) needs = signs_->needs;
    engines_ = engineLines(state_, search_.findings(), needs);
    fill(*view_.cboengine, engines_, 0, &programLine);
}

void EngineChooser::fillLevels() {
    const QString program = gameProgramFile(links_.programText(), state_.gamedir);
    const EngineKind* engine = state_.nameofgame.isEmpty() || !isKnownNativeEngine(program)
                                   ? nullptr
                                   : engineOfProgram(program);
    levels_ = levelLines(engine, signs_ ? suggestLevel(*signs_) : LevelSuggestion{});
    const bool shown = !levels_.empty();
    view_.Label22->setVisible(shown);
    view_.cbocomplevel->setVisible(shown);
    if (!shown) {
        // The state keeps the level chosen; this engine's line leaves it out.
        const QSignalBlocker quiet(view_.cbocomplevel);
        view_.cbocomplevel->clear();
        return;
    }
    // The level chosen stays chosen: on its own line, else on the line this engine puts the
    // same value on the line for ("vanilla" for 3), else on a line of its own.
    int current = 0;
    if (!state_.complevel.isEmpty()) {
        const QString value = levelValue(engine, state_.complevel.toInt());
        auto at = [&](auto same) {
            return int(std::find_if(levels_.begin() + 1, levels_.end(), same) - levels_.begin());
        };
        current = at([&](const LevelLine& l) { return l.level == state_.complevel; });
        if (current == int(levels_.size()))
            current = at([&](const LevelLine& l) {
                return !value.isEmpty() && levelValue(engine, l.level.toInt()) == value;
            });
        if (current < int(levels_.size()))
            levels_[size_t(current)].level = state_.complevel;
        else
            levels_.push_back(
                {.level = state_.complevel, .text = value.isEmpty() ? state_.complevel : value});
    }
    fill(*view_.cbocomplevel, levels_, current, &levelLine);
}

void EngineChooser::engineChosen(int index) {
    if (index <= 0 || index >= int(engines_.size())) return;
    // A copy, because a refresh during the set-up replaces engines_ while the line's texts are
    // still in use.
    const EngineLine line = engines_[size_t(index)];
    if (line.program.isEmpty()) return;
    // A game only its own data plays gets no engine without it, as the Setup tab tells.
    const QString section = state_.nameofgame;
    const Findings* findings = search_.findings();
    if (line.dataFile.isEmpty() && !ownDataFileOf(section).isEmpty() &&
        engineByFileName(QFileInfo(line.program).fileName()) && findings &&
        !foundDataFor(*findings, section)) {
        host_.MessageBox(missingGameDataMessage(section, QFileInfo(line.program).fileName(),
                                                search_.places().dataFolders),
                         Buttons::Ok, QStringLiteral("Tarvolin"));
        fillEngines();
        return;
    }
    links_.setUp(line.program, line.dataFile);
    // Set up or not, the list shows what the game starts with now.
    refresh();
    links_.lineChanged();
}

// Unlike in the engine list, index 0 is a real choice here: its empty level clears the stored one.
void EngineChooser::levelChosen(int index) {
    if (index < 0 || index >= int(levels_.size())) return;
    state_.complevel = levels_[size_t(index)].level;
    view_.cbocomplevel->setToolTip(view_.cbocomplevel->currentText());
    links_.lineChanged();
}
