/*
 * Forwards settings reads and writes to the profile functions; a read also leaves its text in the
 * shared state.inibuf, overwriting that of the read before.
 */
#include "settings/settings_file.h"

#include "settings/profile_file.h"
#include "shared/launcher_state.h"

namespace {

// The reader's buffer: 254 characters and the terminating zero.
constexpr qsizetype kBufferSize = 255;

}  // namespace

QString settingsFilePath(const QString& programFolder, QChar separator) {
    QString path = programFolder;
    if (!path.endsWith(separator)) path += separator;
    return path + QStringLiteral("TARVOLIN.INI");
}

QString ReadSetting(LauncherState& state, const QString& section, const QString& key,
                    const QString& def) {
    state.inibuf = QString(kBufferSize, QLatin1Char(' '));
    const QString value = readProfileString(state.inifile, section, key, def);
    const qsizetype count = qMin(value.size(), kBufferSize - 1);
    // Replaces as many characters as it puts in, so the buffer stays 255 long: "abc" is followed
    // by 252 blanks, which the returned text leaves off.
    state.inibuf.replace(0, count, value.left(count));
    return state.inibuf.left(count);
}

bool WriteSetting(const QString& file, const QString& section, const QString& key,
                  const QString& value, QString* reason) {
    return writeProfileString(file, section, key, value, reason);
}
