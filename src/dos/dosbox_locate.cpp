/*
 * Finds the DOSBox to run and the user's own configuration for it, by looking at the environment
 * and the disk on each call; no result is kept. A chosen program is final, while a search goes
 * through the known names in order. The kind of DOSBox is told from the program's file name, and
 * that decides where its configuration is looked for. An empty text means nothing was found, so
 * callers must test for it.
 */
#include "dos/dosbox_locate.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Both tests are needed: a folder usually carries the execute permission too.
bool isProgramFile(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

#ifdef Q_OS_WIN
constexpr bool kWindows = true;
#else
constexpr bool kWindows = false;
#endif

QString executableName(const QString& name) {
    return kWindows ? name + QStringLiteral(".exe") : name;
}

// The folders the Windows installers of DOSBox, DOSBox Staging and DOSBox-X choose.
QStringList windowsInstallFolders() {
    QStringList folders;
    for (const char* variable : {"ProgramFiles", "ProgramFiles(x86)", "LOCALAPPDATA"}) {
        const QString root = qEnvironmentVariable(variable);
        // An unset variable reads as empty, and a QDir made from that would search the current
        // folder.
        if (root.isEmpty()) continue;
        const QDir dir(root);
        // Reverse name order puts a later version first, "DOSBox-0.74-3" before "DOSBox-0.74-2".
        // The names are compared as text, not as numbers.
        for (const QString& sub :
             dir.entryList({QStringLiteral("DOSBox*")}, QDir::Dirs, QDir::Name | QDir::Reversed))
            folders << dir.filePath(sub);
        // Added without a look at the disk; findDosbox passes over folders that hold no program.
        folders << dir.filePath(QStringLiteral("Programs/DOSBox Staging"));
    }
    return folders;
}

QString newestConf(const QString& folder, const QString& pattern) {
    // QDir::Time sorts the newest first. A folder that does not exist gives an empty list.
    const QFileInfoList found = QDir(folder).entryInfoList({pattern}, QDir::Files, QDir::Time);
    return found.isEmpty() ? QString() : found.front().absoluteFilePath();
}

}  // namespace

QStringList dosboxProgramNames() {
    return {QStringLiteral("dosbox"), QStringLiteral("dosbox-staging"), QStringLiteral("dosbox-x")};
}

QString findDosbox(const QString& chosen, const QString& pathVariable) {
    // A choice that can not be found gives the empty text, never another DOSBox in its place.
    if (!chosen.isEmpty()) {
        // A bare name ("dosbox-x") is looked for on the path like the names below.
        if (QFileInfo(chosen).fileName() == chosen && !isProgramFile(chosen))
            return QStandardPaths::findExecutable(
                chosen, pathVariable.split(QDir::listSeparator(), Qt::SkipEmptyParts));
        return isProgramFile(chosen) ? chosen : QString();
    }
    QStringList folders = pathVariable.split(QDir::listSeparator(), Qt::SkipEmptyParts);
    if (kWindows) folders << windowsInstallFolders();
    // Names go before folders: "dosbox" in the last folder wins over "dosbox-staging" in the
    // first.
    for (const QString& name : dosboxProgramNames())
        for (const QString& folder : folders) {
            const QString candidate = QDir(folder).filePath(executableName(name));
            if (isProgramFile(candidate)) return candidate;
        }
    return {};
}

QString userDosboxConf(const QString& dosboxProgram, const QString& homeFolder) {
    // Lower case makes the tests below fit any spelling: "DOSBox-X.exe" becomes "dosbox-x". A
    // renamed program without either mark is treated as plain DOSBox.
    const QString name = QFileInfo(dosboxProgram).completeBaseName().toLower();
    const QDir home(homeFolder);
    if (kWindows) {
        const QString local = qEnvironmentVariable("LOCALAPPDATA");
        if (name.contains(QStringLiteral("staging")))
            return newestConf(QDir(local).filePath(QStringLiteral("DOSBox")),
                              QStringLiteral("dosbox-staging*.conf"));
        if (name.contains(QStringLiteral("dosbox-x")))
            return newestConf(QDir(local).filePath(QStringLiteral("DOSBox-X")),
                              QStringLiteral("dosbox-x*.conf"));
        // The folder is the one searched for DOSBox Staging above, so the pattern asks for a
        // version digit: "dosbox-staging.conf" does not match it.
        return newestConf(QDir(local).filePath(QStringLiteral("DOSBox")),
                          QStringLiteral("dosbox-0*.conf"));
    }
    if (name.contains(QStringLiteral("staging")))
        return newestConf(home.filePath(QStringLiteral(".config/dosbox")),
                          QStringLiteral("dosbox-staging*.conf"));
    if (name.contains(QStringLiteral("dosbox-x")))
        return newestConf(home.filePath(QStringLiteral(".config/dosbox-x")),
                          QStringLiteral("dosbox-x*.conf"));
    return newestConf(home.filePath(QStringLiteral(".dosbox")), QStringLiteral("dosbox-*.conf"));
}

QString noDosboxText(const QString& program, const QString& kind) {
    const QString how =
        kWindows ? QStringLiteral("Install DOSBox (dosbox.com), DOSBox Staging or DOSBox-X")
                 : QStringLiteral(
                       "Install DOSBox (on Debian and Ubuntu: sudo apt install "
                       "dosbox), DOSBox Staging or DOSBox-X");
    // One arg call with four texts fills the places in a single pass, so a "%2" inside a program
    // name stays as it is.
    return QStringLiteral(
               "%1 is %2, which runs only in DOSBox, and no DOSBox was found (looked for %3 on "
               "PATH).\n\n%4, or choose the DOSBox program in the \"DOSBox:\" box on the Setup "
               "tab.")
        .arg(program, kind, dosboxProgramNames().join(QStringLiteral(", ")), how);
}
