#pragma once

#include <QString>
#include <memory>

#include "platform/legacy_store.h"

// The per-user store of older versions as an INI file: one [section] per registry section,
// key=value lines below it. Names match without regard to case, as they do in the registry;
// values are kept as they stand (no quoting or escapes). Outside Windows this file in the
// user's configuration folder is the store; tests point it at a temporary file.
class IniLegacyStore : public LegacyStore {
  public:
    explicit IniLegacyStore(QString path) : path_(std::move(path)) {}
    static QString defaultPath();

    QString read(const QString& section, const QString& key, const QString& def) override;
    // Both remove every occurrence, so a second section of the same name cannot bring the
    // entry back. Removing what is not there succeeds and leaves the file as it is.
    bool deleteSection(const QString& section, QString* reason) override;
    bool deleteKey(const QString& section, const QString& key, QString* reason) override;

  private:
    QString path_;
};

// The user's own store: the registry area of the classic application-settings functions on
// Windows, the INI file at IniLegacyStore::defaultPath() elsewhere.
std::unique_ptr<LegacyStore> makeUserLegacyStore();
