/*
 * Names the settings file and passes reads and writes on to the profile functions, with reads also
 * leaving their value in a buffer the caller owns.
 */
#include "settings/settings_file.h"

#include "settings/profile_file.h"

namespace {

// The reader's buffer: 254 characters and the terminating zero.
constexpr qsizetype kBufferSize = 255;

}  // namespace

QString settingsFilePath(const QString& programFolder, QChar separator) {
    QString path = programFolder;
    if (!path.endsWith(separator)) path += separator;
    return path + QStringLiteral("TARVOLIN.INI");
}

QString ReadSetting(const QString& file, QString& buffer, const QString& section,
                    const QString& key, const QString& def) {
    // Refilled on each read so nothing of a longer earlier value remains. A value of 6 characters
    // is followed by 249 blanks; the returned text leaves the padding out.
    buffer = QString(kBufferSize, QLatin1Char(' '));
    const QString value = readProfileString(file, section, key, def);
    const qsizetype count = qMin(value.size(), kBufferSize - 1);
    buffer.replace(0, count, value.left(count));
    return buffer.left(count);
}

bool WriteSetting(const QString& file, const QString& section, const QString& key,
                  const QString& value, QString* reason) {
    return writeProfileString(file, section, key, value, reason);
}
