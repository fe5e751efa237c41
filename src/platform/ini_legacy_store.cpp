#include "platform/ini_legacy_store.h"

#include <QSettings>
#include <QStandardPaths>

namespace {
bool finish(QSettings& store, QString* reason) {
    store.sync();
    if (store.status() == QSettings::NoError) return true;
    *reason = store.status() == QSettings::AccessError ? QStringLiteral("access denied")
                                                       : QStringLiteral("the store is damaged");
    return false;
}
}  // namespace

QString IniLegacyStore::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           "/tarvolin/legacy-settings.ini";
}

QString IniLegacyStore::read(const QString& section, const QString& key, const QString& def) {
    QSettings store(path_, QSettings::IniFormat);
    return store.value(section + '/' + key, def).toString();
}

bool IniLegacyStore::deleteSection(const QString& section, QString* reason) {
    QSettings store(path_, QSettings::IniFormat);
    store.remove(section);
    return finish(store, reason);
}

bool IniLegacyStore::deleteKey(const QString& section, const QString& key, QString* reason) {
    QSettings store(path_, QSettings::IniFormat);
    store.remove(section + '/' + key);
    return finish(store, reason);
}
