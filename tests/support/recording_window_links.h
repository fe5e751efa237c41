#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "app/frmreadtxt.h"
#include "app/multiplayer_tab/network_play_set.h"
#include "app/window_links.h"
#include "games/game_table.h"

// What one part of the window asks of the others, written into a list as one line each
// ("Links offerSetup", "Links fitToGame doom2 /levels", "Links run DoomEngine", ...), so a test
// of a part built alone sees its requests in their order, with the fake host's calls when it
// is given the host's list. What the command-line view reads is set by the test.
class RecordingWindowLinks : public WindowLinks {
  public:
    explicit RecordingWindowLinks(QStringList& timeline) : timeline_(timeline) {}

    bool multiplayerShown = false;
    RunSelection selection;
    NetworkRun network;
    bool levelFolderShown = true;  // showLevelFolder's answer

    void chooseGame(const GameProfile& game) override {
        timeline_ << QStringLiteral("Links chooseGame ") + game.section;
    }
    void offerSetup() override { timeline_ << QStringLiteral("Links offerSetup"); }
    void showDataFile(const QString& shown) override { timeline_ << "Links showDataFile " + shown; }
    void fitToGame(const GameProfile& game, const QString& levelFolder) override {
        timeline_ << QStringLiteral("Links fitToGame ") + game.section + " " + levelFolder;
    }
    bool showLevelFolder(const QString& folder) override {
        timeline_ << "Links showLevelFolder " + folder;
        return levelFolderShown;
    }
    frmreadtxt& viewer() override {
        if (!viewer_) viewer_ = std::make_unique<frmreadtxt>();
        return *viewer_;
    }
    frmreadtxt* viewerIfMade() const { return viewer_.get(); }
    void run(WindowRun which) override { timeline_ << "Links run " + runName(which); }
    bool showsMultiplayerTab() const override { return multiplayerShown; }
    RunSelection shownSelection() const override { return selection; }
    NetworkRun shownNetworkRun() const override { return network; }
    std::optional<NetworkSetRun> shownNetworkSet(const NetworkRun&) const override {
        return std::nullopt;
    }
    QString gameCaption(const GameProfile& game) const override {
        return QStringLiteral("Caption of ") + game.section;
    }

    static QString runName(WindowRun which) {
        static const char* const names[] = {
            "DoomEngine",      "BuildEngine", "FindWads", "SaveResponseFile",
            "RunResponseFile", "DoomNetwork", "Commit"};
        return QString::fromLatin1(names[static_cast<int>(which)]);
    }

  private:
    QStringList& timeline_;
    std::unique_ptr<frmreadtxt> viewer_;
};
