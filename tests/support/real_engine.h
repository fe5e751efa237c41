#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <memory>

// Runs the distribution's Doom engine (chocolate-doom, with the Freedoom IWAD it finds by
// itself) on a virtual X display, for tests that start the real thing.
class RealEngine {
  public:
    RealEngine();
    ~RealEngine();

    // Empty when everything is there; otherwise why the tests must be skipped.
    QString missing() const { return missing_; }
    QString enginePath() const { return engine_; }

    // A valid, empty PWAD: the header and an empty directory.
    static void writeEmptyPwad(const QString& path);

    // Waits until the engine's output (the file it writes to) holds the text.
    static bool waitForOutput(const QString& outputFile, const QString& text, int timeoutMs);
    // Ends every running engine (chocolate-doom, crispy-doom, dsda-doom) whose command line
    // mentions the text.
    static void stopEngines(const QString& mentioned);

  private:
    QString missing_;
    QString engine_;
    std::unique_ptr<QProcess> xvfb_;
    QByteArray oldDisplay_;
};

// Sends this process's standard output and error to a file while it lives, so that a program
// started from here writes there too.
class OutputToFile {
  public:
    explicit OutputToFile(const QString& path);
    ~OutputToFile();

  private:
    int savedOut_ = -1;
    int savedErr_ = -1;
};
