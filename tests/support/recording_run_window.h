#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "launch/run_window.h"

// What a run does to the window, written into the same list the fake host writes its calls
// to ("Window minimize", "Window untick chkfast", ...), so a test sees both in their order.
// The hidden WAD-list box gives back what it was given, or heldWadList when a test sets it.
class RecordingRunWindow : public RunWindow {
  public:
    explicit RecordingRunWindow(QStringList& timeline) : timeline_(timeline) {}

    std::optional<QString> heldWadList;
    // The answer to the question before a start about maps the engine can't run, and how often
    // it was asked.
    bool mapsConfirmed = true;
    int mapQuestions = 0;

    void minimize() override { timeline_ << QStringLiteral("Window minimize"); }
    QString holdWadList(const QString& wadList) override {
        timeline_ << "Window holdWadList " + wadList;
        return heldWadList.value_or(wadList);
    }
    void untick(OneShotBox box) override { timeline_ << "Window untick " + boxName(box); }
    void refreshLevelList() override { timeline_ << QStringLiteral("Window refreshLevelList"); }
    void recentFoldersChanged() override {
        timeline_ << QStringLiteral("Window recentFoldersChanged");
    }
    void showActive() override { timeline_ << QStringLiteral("Window showActive"); }
    bool confirmMaps() override {
        ++mapQuestions;
        return mapsConfirmed;
    }

    static QString boxName(OneShotBox box) {
        static const char* const names[] = {"chkextraparm",  "chkrdemo",  "chkpdemo",
                                            "chknomonsters", "chkfast",   "chkrespawn",
                                            "chkload",       "chkusegrp", "chkusecon"};
        return QString::fromLatin1(names[static_cast<int>(box)]);
    }

  private:
    QStringList& timeline_;
};
