#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

// Sets an environment variable for one test and puts the old value back.
class EnvironmentGuard {
  public:
    EnvironmentGuard(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~EnvironmentGuard() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    EnvironmentGuard(const EnvironmentGuard&) = delete;
    EnvironmentGuard& operator=(const EnvironmentGuard&) = delete;

  private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

// For a test that starts real programs: the fakegame helper logs to the file, and the
// process's current folder, which a launch changes, is put back afterwards.
class RealRunsGuard {
  public:
    explicit RealRunsGuard(const QString& logFile)
        : log_("FAKEGAME_LOG", QFile::encodeName(logFile)), folder_(QDir::currentPath()) {}
    ~RealRunsGuard() { QDir::setCurrent(folder_); }

  private:
    EnvironmentGuard log_;
    QString folder_;
};
