#pragma once

#include <QString>

#include "platform/desktop_host.h"

// The desktop host with its files in a folder of the benchmark's own, and no ending of the
// program when a window goes.
class BenchHost : public DesktopHost {
  public:
    explicit BenchHost(QString folder) : DesktopHost({}), folder_(std::move(folder)) {}
    QString programFolder() override { return folder_; }
    void EndProgram() override {}

  private:
    QString folder_;
};
