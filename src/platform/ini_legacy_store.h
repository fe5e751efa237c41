#pragma once

#include <QString>

#include "platform/legacy_store.h"

// Outside Windows, the settings older versions kept per user live in an INI file in the
// user's configuration folder; on Windows the same operations reach the registry area of
// the classic application-settings functions.
class IniLegacyStore : public LegacyStore {
  public:
    explicit IniLegacyStore(QString path) : path_(std::move(path)) {}
    static QString defaultPath();

    QString read(const QString& section, const QString& key, const QString& def) override;
    bool deleteSection(const QString& section, QString* reason) override;
    bool deleteKey(const QString& section, const QString& key, QString* reason) override;

  private:
    QString path_;
};
