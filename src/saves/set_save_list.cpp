/*
 * Turns a folder of save files into the list a player chooses from. Each file name must first
 * yield a slot; the description is then read if the name also tells the format, and the list is
 * sorted by time. Picking the newest save and formatting a line work on those entries alone,
 * without the disk.
 */
#include "saves/set_save_list.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

#include "saves/save_description.h"

std::optional<int> saveSlotOfName(const QString& fileName) {
    if (const std::optional<SaveSlot> known = saveSlotOfFileName(fileName)) return known->slot;
    // Letters, "_" and "-" may precede the digits, so "prbmsav12.dsg" gives 12, while four digits
    // don't match; three at most always fit an int.
    static const QRegularExpression kBoomLine(QStringLiteral("^[a-z][a-z_-]*?(\\d{1,3})\\.dsg$"),
                                              QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = kBoomLine.match(fileName);
    if (!m.hasMatch()) return std::nullopt;
    return m.captured(1).toInt();
}

QList<SetSave> setSavesIn(const QString& folder) {
    QList<SetSave> saves;
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo& file : files) {
        const std::optional<int> slot = saveSlotOfName(file.fileName());
        if (!slot) continue;
        // A name only the pattern above knows has no format, so its file isn't read and
        // saveListText gets an empty description.
        const std::optional<SaveSlot> format = saveSlotOfFileName(file.fileName());
        const SaveDescription read =
            format ? readSaveFile(file.filePath(), format->format) : SaveDescription{};
        saves.push_back({.fileName = file.fileName(),
                         .slot = *slot,
                         .saved = file.lastModified().toUTC(),
                         .description = saveListText(file.fileName(), read)});
    }
    std::stable_sort(saves.begin(), saves.end(), [](const SetSave& a, const SetSave& b) {
        if (a.saved != b.saved) return a.saved > b.saved;
        return a.fileName < b.fileName;
    });
    return saves;
}

std::optional<SetSave> newestSave(const QList<SetSave>& saves) {
    if (saves.isEmpty()) return std::nullopt;
    // The name test is reversed because this seeks the maximum: of "a.dsg" and "b.dsg" saved
    // together, "a.dsg" wins, as in the sorted list.
    return *std::max_element(saves.begin(), saves.end(), [](const SetSave& a, const SetSave& b) {
        if (a.saved != b.saved) return a.saved < b.saved;
        return a.fileName > b.fileName;
    });
}

QString setSaveChoiceText(const SetSave& save) {
    return QStringLiteral("%1  (slot %2, %3)")
        .arg(save.description)
        .arg(save.slot)
        .arg(save.saved.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")));
}
