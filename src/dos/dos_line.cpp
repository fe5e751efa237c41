/*
 * Turns the arguments of a classic command line into the tail a DOS program receives, or into an
 * error. dosLine translates the paths first and shapes the tail as it will arrive, because the
 * checks for line breaks, length and redirection have to judge the final text. Response files met
 * or needed on the way are collected in the line's texts.
 */
#include "dos/dos_line.h"

#include <QFile>
#include <QFileInfo>

#include "dos/argument_spans.h"
#include "platform/exact_files.h"
#include "platform/path_text.h"

namespace {

constexpr qint64 kMaxResponseFile = 64 * 1024;

// The Build-engine games take a file glued to its switch ("/x" and a CON file, "/g" a GRP,
// "/r" a demo to record): the switch's length when the rest is a host path, else 0.
qsizetype gluedSwitchLength(const QString& value) {
    // A path of at least one character must follow the sign and the letter, so a bare "/x" gives
    // 0.
    if (value.size() < 3 || (value[0] != u'/' && value[0] != u'-') || !value[1].isLetter())
        return 0;
    return isHostPathArgument(value.mid(2)) ? 2 : 0;
}

// The arguments of text with each host path replaced by its DOS path; a "@file" argument whose
// file exists is replaced by a translated copy when translateResponses is set.
QString translateArguments(StagingPlan& plan, const QString& text, bool lineBreaks,
                           QList<StagedText>* texts, bool translateResponses);

QString stagedResponse(StagingPlan& plan, const QString& hostPath, QList<StagedText>* texts) {
    QByteArray bytes;
    // The empty result tells translateArguments to leave the "@" argument as it was typed.
    if (!readExactFile(hostPath, kMaxResponseFile, &bytes)) return {};
    const QString text = localText(bytes);
    StagedText staged;
    const QString dos = stagedFileDosPath(plan, QFileInfo(hostPath).fileName(), &staged.name);
    // The last argument stops the recursion after one level: a response file named inside this one
    // keeps its "@" argument as written, so a file that names itself can not loop.
    staged.text = translateArguments(plan, text, true, texts, false);
    *texts << staged;
    return u'@' + dos;
}

QString translateArguments(StagingPlan& plan, const QString& text, bool lineBreaks,
                           QList<StagedText>* texts, bool translateResponses) {
    QList<SpanReplacement> replacements;
    for (const ArgumentSpan& span : argumentSpans(text, lineBreaks)) {
        const QString& value = span.value;
        QString dos;
        if (value.startsWith(u'@') && isPlainFile(value.mid(1))) {
            if (translateResponses) dos = stagedResponse(plan, value.mid(1), texts);
        } else if (isHostPathArgument(value)) {
            // The whole argument is tested before the glued form, so a host path is never cut
            // after its second character, even if it begins like a switch.
            dos = dosPathOf(plan, value);
        } else if (const qsizetype cut = gluedSwitchLength(value); cut > 0) {
            dos = value.left(cut) + dosPathOf(plan, value.mid(cut));
        }
        // The span includes the quotes, so they go with the old path. An empty dos means nothing
        // was translated, and the argument keeps its exact text.
        if (!dos.isEmpty()) replacements << SpanReplacement{span.begin, span.end, dos};
    }
    return replaceSpans(text, replacements);
}

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

// What the program receives of a tail: DOSBox drops trailing blanks and puts a blank in front
// of a tail that does not start with one.
QString receivedTail(QString tail) {
    while (!tail.isEmpty() && isBlank(tail.back())) tail.chop(1);
    // Comes after the trimming, so a tail of blanks only ends up empty and gets no blank in front.
    if (!tail.isEmpty() && !isBlank(tail.front())) tail.prepend(u' ');
    return tail;
}

qsizetype byteLength(const QString& text) {
    QByteArray bytes;
    // The limit is in bytes, not characters. When localBytes fails, the UTF-8 length is used
    // instead.
    return localBytes(text, &bytes) ? bytes.size() : text.toUtf8().size();
}

QString programName(const QString& programPath) { return QFileInfo(programPath).fileName(); }

}  // namespace

qsizetype redirectionAt(const QString& tail) {
    bool quoted = false;
    for (qsizetype i = 0; i < tail.size(); ++i) {
        const QChar c = tail[i];
        if (c == u'"') quoted = !quoted;
        // In "a<b" >c the first sign is inside the quotes and is passed over, so the result is 6,
        // the place of the second.
        if (!quoted && (c == u'|' || c == u'<' || c == u'>')) return i;
    }
    return -1;
}

QString autoexecTail(const QString& tail) {
    return QString(tail).replace(u'%', QStringLiteral("%%"));
}

DosLine dosLine(StagingPlan& plan, const QString& programPath, const QString& tailText,
                LongTail longTail) {
    DosLine line;
    line.program = dosPathOf(plan, programPath);
    const QString tail = receivedTail(translateArguments(plan, tailText, false, &line.texts, true));
    const QString name = programName(programPath);
    if (tail.contains(u'\r') || tail.contains(u'\n')) {
        line.error = QStringLiteral("The command line for %1 holds a line break.").arg(name);
        return line;
    }
    // A tail of exactly 126 bytes still passes; with 127 it is refused or moved to a response
    // file.
    if (byteLength(tail) > kMaxDosTail) {
        if (longTail == LongTail::Refuse) {
            line.error = QStringLiteral(
                             "The command line for %1 is %2 characters long once its paths are "
                             "DOS paths, and DOS passes at most %3. Choose fewer map files or "
                             "drop %4 characters of options.")
                             .arg(name)
                             .arg(byteLength(tail))
                             .arg(kMaxDosTail)
                             .arg(byteLength(tail) - kMaxDosTail);
            return line;
        }
        StagedText response;
        const QString dos = stagedFileDosPath(plan, QStringLiteral("TARVOLIN.RSP"), &response.name);
        // receivedTail made sure of a leading blank, which belongs to the tail and not to the
        // file's text.
        response.text = tail.mid(1);
        line.texts << response;
        line.tail = QStringLiteral(" @") + dos;
        return line;
    }
    // Reached only by tails that stay on the line. One moved to a response file has returned
    // already, since DOSBox's shell does not see the signs in it.
    if (const qsizetype at = redirectionAt(tail); at >= 0) {
        line.error = QStringLiteral(
                         "The command line for %1 holds \"%2\" outside double quotes, which "
                         "DOSBox would take as a redirection. Remove it or put it in double "
                         "quotes.")
                         .arg(name, tail.mid(at, 1));
        return line;
    }
    line.tail = tail;
    return line;
}
