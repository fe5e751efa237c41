#include "saves/save_description.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <array>

namespace {
struct FormatRow {
    SaveFormat format;
    const char* pattern;  // the file name, with the slot number
};

// The names the engines give their save files (Chocolate Doom's and Crispy's, and the DOS
// programs').
const std::array<FormatRow, 3> kFormats = {{
    {SaveFormat::Doom, "doomsav(\\d{1,2})\\.dsg"},
    {SaveFormat::Heretic, "hticsav(\\d{1,2})\\.hsg"},
    {SaveFormat::Hexen, "hex(\\d{1,2})\\.hxs"},
}};

// The version text with its zeros cut off at the first one; what follows it must be zeros too.
std::optional<QByteArrayView> versionText(QByteArrayView field) {
    const qsizetype end = field.indexOf('\0');
    if (end < 0) return std::nullopt;
    for (qsizetype i = end; i < field.size(); ++i)
        if (field[i] != '\0') return std::nullopt;
    return field.first(end);
}

bool versionOf(SaveFormat format, QByteArrayView version) {
    switch (format) {
        case SaveFormat::Doom: {
            // "version 109", or the code of the older program it plays as (105 to 108); Heretic
            // writes "version 130" in the same place.
            static const QRegularExpression kDoom(QStringLiteral("^version 1(0[5-9]|1[0-9])$"));
            return kDoom.match(QString::fromLatin1(version)).hasMatch();
        }
        case SaveFormat::Heretic:
            return version == "version 130";
        case SaveFormat::Hexen:
            return version == "HXS Ver 2.37";
    }
    return false;
}

const char* formatName(SaveFormat format) {
    switch (format) {
        case SaveFormat::Doom:
            return "Doom";
        case SaveFormat::Heretic:
            return "Heretic";
        case SaveFormat::Hexen:
            return "Hexen";
    }
    return "";
}

SaveDescription problem(const QString& text) { return {false, {}, text}; }
}  // namespace

std::optional<SaveSlot> saveSlotOfFileName(const QString& fileName) {
    for (const FormatRow& row : kFormats) {
        const QRegularExpression re(QStringLiteral("^%1$").arg(QLatin1String(row.pattern)),
                                    QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = re.match(fileName);
        if (m.hasMatch()) return SaveSlot{row.format, m.captured(1).toInt()};
    }
    return std::nullopt;
}

SaveDescription readSaveDescription(QByteArrayView first, SaveFormat format) {
    if (first.size() < kSaveHeaderSize)
        return problem(QStringLiteral("it is too short for a save (%1 bytes)").arg(first.size()));
    const std::optional<QByteArrayView> version =
        versionText(first.sliced(kSaveDescriptionSize, kSaveVersionSize));
    if (!version || !versionOf(format, *version))
        return problem(QStringLiteral("it is no %1 save").arg(QLatin1String(formatName(format))));
    QByteArrayView description = first.first(kSaveDescriptionSize);
    // The games end the description at its first zero and write zeros after it; a description
    // of all 24 characters has none.
    if (const qsizetype end = description.indexOf('\0'); end >= 0)
        description = description.first(end);
    for (const char c : description)
        if (uchar(c) < 0x20 || uchar(c) == 0x7F)
            return problem(QStringLiteral("its description holds control characters"));
    return {true, QString::fromLatin1(description), {}};
}

QString saveListText(const QString& fileName, const SaveDescription& read) {
    return read.read && !read.description.trimmed().isEmpty() ? read.description : fileName;
}

SaveDescription readSaveFile(const QString& path, SaveFormat format) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return problem(QStringLiteral("%1 can't be read: %2")
                           .arg(QFileInfo(path).fileName(), file.errorString()));
    return readSaveDescription(file.read(kSaveHeaderSize), format);
}
