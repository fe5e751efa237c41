/*
 * Works out one start of a DOS program as data, reading files but leaving the writing to the
 * staging code. planDosRun finds the program, its kind and a DOSBox, and planDosSide then fills in
 * the staging plan, the texts and the configuration. The run is filled in step by step and
 * returned early when a step fails, so summary.dos and summary.error must be looked at before the
 * later fields are used.
 */
#include "dos/dos_run.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "dos/dosbox_conf.h"
#include "dos/dosbox_locate.h"
#include "dos/program_file.h"
#include "dos/program_kind.h"

namespace {

// A configuration that has no path or can not be opened gives the empty text, and the start goes
// on without the user's sections. Carriage returns go first, so that withoutAutoexec gets lines
// ending in a bare newline.
QString readUserSections(const QString& dosbox, const QString& homeFolder) {
    QFile file(userDosboxConf(dosbox, homeFolder));
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly)) return {};
    return withoutAutoexec(QString::fromLocal8Bit(file.readAll()).remove(u'\r'));
}

// Needs summary.program and summary.kind filled in already. A DOSBox the user chose is named in
// the message; with none chosen the general text is used.
QString dosboxError(const DosRun& run, const DosboxSettings& settings) {
    const QString name = QFileInfo(run.summary.program).fileName();
    if (!settings.program.isEmpty())
        return QStringLiteral(
                   "%1 is %2, which runs only in DOSBox, and the DOSBox program chosen on the "
                   "Setup tab, %3, is not there or may not be run. Choose another one in the "
                   "\"DOSBox:\" box.")
            .arg(name, run.summary.kind, settings.program);
    return noDosboxText(name, run.summary.kind);
}

QString gameMountOf(const QString& gameFolder, const QString& slotFolder) {
#ifdef Q_OS_WIN
    // Links need rights most Windows users lack; the folder itself is mounted.
    if (isMountable(gameFolder)) return QDir::toNativeSeparators(gameFolder);
#else
    // Here the mount is always the slot's link, so the mount line does not depend on how the
    // game's folder is named.
    Q_UNUSED(gameFolder);
#endif
    return QDir::toNativeSeparators(QDir(slotFolder).filePath(kGameLinkName));
}

void planDosSide(DosRun& run, const DosStartRequest& request, const QString& gameFolder,
                 const ProgramWord& word, const QString& userSections) {
    run.staging.gameFolder = gameFolder;
    // Reserved before dosLine takes names from the same namer: a user's file called RESULT.BAT
    // must not get the name of the generated batch on D:.
    run.staging.names.reserve(kResultName);
    run.staging.names.reserve(kMissingName);
    run.staging.names.reserve(kResultBatchName);
    // The tail is everything from word.end on: with an end of 8, "GAME.EXE -x 1" leaves " -x 1",
    // its leading space included.
    DosLine line =
        dosLine(run.staging, word.path, request.commandLine.mid(word.end), request.longTail);
    const QString name = QFileInfo(word.path).fileName();
    if (!line.error.isEmpty()) {
        run.summary.error = line.error;
        return;
    }
    run.texts = line.texts;
    const QString staged = QStringLiteral("D:\\");
    // Appended after the assignment above, which would otherwise drop it.
    run.texts << StagedText{kResultBatchName, errorLevelBatch(staged + kResultName)};
    run.summary.dosLine = line.program + line.tail;
    const QString staging = QDir(run.slotFolder).filePath(kStagingName);
    // Checked once for the slot, since the staging folder lies inside it.
    if (!isMountable(run.slotFolder)) {
        run.summary.error =
            QStringLiteral("%1 can not be started: DOSBox can not mount the folder %2.")
                .arg(name, run.slotFolder);
        return;
    }
    DosboxConf conf{.userSections = userSections,
                    .networkLines = request.network.confLines,
                    .gameMount = gameMountOf(gameFolder, run.slotFolder),
                    .stagingMount = QDir::toNativeSeparators(staging),
                    .autoexecBefore = request.network.autoexecBefore,
                    .program = line.program,
                    .tail = line.tail,
                    .resultBatch = staged + kResultBatchName,
                    .missingFile = staged + kMissingName};
    run.confText = dosboxConfText(conf);
}

}  // namespace

QString dosStagingRoot() {
    // The generic cache folder is shared by all programs, so the launcher's own name is part of
    // the path.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation))
        .filePath(QStringLiteral("tarvolin/dosbox"));
}

DosRun planDosRun(const DosStartRequest& request, const QString& gameFolder,
                  const DosboxSettings& settings, const QString& slotFolder,
                  const QString& homeFolder) {
    DosRun run;
    run.slotFolder = slotFolder;
    const ProgramWord word = findProgramFile(request.commandLine, gameFolder);
    run.summary.program = word.path;
    // With no program found, or one that is not a DOS program, summary.dos stays false and no
    // error is set.
    if (word.path.isEmpty()) return run;
    const ProgramKind kind = readProgramKind(word.path);
    run.summary.kind = kindText(kind);
    if (!isDosKind(kind)) return run;
    run.summary.dos = true;
    run.summary.dosbox = findDosbox(settings.program, qEnvironmentVariable("PATH"));
    if (run.summary.dosbox.isEmpty()) {
        run.summary.error = dosboxError(run, settings);
        return run;
    }
    // The same name writeStaging gives the configuration file; the two must agree.
    run.summary.dosboxArguments = {QStringLiteral("-conf"),
                                   QDir::toNativeSeparators(QDir(slotFolder).filePath(kConfName))};
    const QString user =
        settings.useOwnSettings ? readUserSections(run.summary.dosbox, homeFolder) : QString();
    planDosSide(run, request, gameFolder, word, user);
    return run;
}
