#pragma once

#include <QString>

// The per-user settings store of older versions: text values addressed by section and key
// under the application name "tarvolin".
class LegacyStore {
  public:
    virtual ~LegacyStore() = default;
    virtual QString read(const QString& section, const QString& key, const QString& def) = 0;
    // Each returns false with the reason when the store refuses.
    virtual bool deleteSection(const QString& section, QString* reason) = 0;
    virtual bool deleteKey(const QString& section, const QString& key, QString* reason) = 0;
};
