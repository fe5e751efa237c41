#include "dos/dosbox_conf.h"

#include <QRegularExpression>

#include "dos/dos_line.h"

namespace {

constexpr int kMaxErrorLevel = 255;

QString mountLine(QChar drive, const QString& folder) {
    return QStringLiteral("mount %1 \"%2\"").arg(drive.toLower(), autoexecTail(folder));
}

bool isSectionHeader(const QString& line) { return line.trimmed().startsWith(u'['); }

}  // namespace

bool isMountable(const QString& folder) {
    return !folder.contains(u'"') && !folder.contains(u'\n') && !folder.contains(u'\r');
}

QString dosboxConfText(const DosboxConf& conf) {
    QStringList lines;
    if (!conf.userSections.isEmpty()) lines << conf.userSections.trimmed();
    lines << conf.networkLines;
    lines << QStringLiteral("[autoexec]") << mountLine(u'c', conf.gameMount)
          << mountLine(u'd', conf.stagingMount) << QStringLiteral("c:");
    lines << conf.autoexecBefore;
    // DOSBox says "Illegal command" on the screen only; the file tells the launcher.
    lines << QStringLiteral("if not exist %1 echo %1> %2").arg(conf.program, conf.missingFile);
    // A batch file started from a batch file without "call" never returns to it: the lines
    // after it (the error level, exit) would not run, and DOSBox would stay open.
    const bool batch = conf.program.endsWith(QStringLiteral(".BAT"), Qt::CaseInsensitive);
    lines << (batch ? QStringLiteral("call ") : QString()) + conf.program + autoexecTail(conf.tail);
    lines << QStringLiteral("call ") + conf.resultBatch;
    lines << QStringLiteral("exit");
    return lines.join(u'\n') + u'\n';
}

QString errorLevelBatch(const QString& resultFile) {
    // Each line appends its number when the error level is at least that, so the last number
    // written is the error level; a called batch file keeps the error level it was called with.
    QString text;
    for (int n = 1; n <= kMaxErrorLevel; ++n)
        text += QStringLiteral("if errorlevel %1 echo %1>> %2\r\n").arg(n).arg(resultFile);
    return text;
}

QString withoutAutoexec(const QString& conf) {
    QStringList kept;
    bool inAutoexec = false;
    for (const QString& line : conf.split(u'\n')) {
        if (isSectionHeader(line)) {
            const QString name = line.trimmed().mid(1).section(u']', 0, 0).trimmed();
            inAutoexec = name.compare(u"autoexec", Qt::CaseInsensitive) == 0;
        }
        if (!inAutoexec) kept << line;
    }
    return kept.join(u'\n');
}

int errorLevelFromResult(const QString& resultText) {
    const QStringList numbers =
        resultText.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    return numbers.isEmpty() ? 0 : numbers.back().toInt();
}
