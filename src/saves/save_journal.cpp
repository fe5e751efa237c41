/*
 * Writes the state of a save move as lines of key=value text and reads it back. Both directions
 * rest on the escaping in encoded: a written path holds no blank and no line break, so readJournal
 * can split the text at line breaks, a line at its first = and a move at its blank before decoded
 * restores the paths. Results are built in a local value and handed over at the end, so a failed
 * call leaves the caller's journal or bytes as they were.
 */
#include "saves/save_journal.h"

#include "platform/path_text.h"

namespace {

constexpr QByteArrayView kHeader = "tarvolin save move 1";

// The blank is kept out of the plain range because it parts the two paths of a move: "my saves" is
// written my%20saves. A path without a byte form fails with the reason.
bool encoded(const QString& path, QByteArray* out, QString* reason) {
    QByteArray bytes;
    if (!pathBytes(path, &bytes)) {
        *reason = QStringLiteral("%1: %2").arg(shownPath(path), unrepresentableReason());
        return false;
    }
    out->clear();
    for (const char c : std::as_const(bytes)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte > ' ' && byte < 0x7f && c != '%')
            out->append(c);
        else
            out->append('%').append(QByteArray(1, c).toHex().toUpper());
    }
    return true;
}

QString decoded(QByteArrayView value) {
    return pathText(QByteArray::fromPercentEncoding(value.toByteArray()));
}

QByteArray phaseName(SaveJournal::Phase phase) {
    switch (phase) {
        case SaveJournal::Phase::In:
            return "in";
        case SaveJournal::Phase::Running:
            return "running";
        case SaveJournal::Phase::Out:
            return "out";
    }
    return {};
}

bool fail(QString* reason, const QString& why) {
    *reason = why;
    return false;
}

}  // namespace

bool journalBytes(const SaveJournal& journal, QByteArray* bytes, QString* reason) {
    QByteArray out = kHeader.toByteArray() + '\n';
    out += "phase=" + phaseName(journal.phase) + '\n';
    // encoded has already filled reason when a path fails, so the callers just pass the false on.
    const auto line = [&](const char* key, const QString& path) {
        QByteArray value;
        if (!encoded(path, &value, reason)) return false;
        out += QByteArray(key) + '=' + value + '\n';
        return true;
    };
    if (!line("place", journal.place) || !line("set", journal.setFolder) ||
        !line("held", journal.heldFolder))
        return false;
    for (const QString& pattern : journal.patterns)
        if (!line("pattern", pattern)) return false;
    out += "next=" + QByteArray::number(journal.next) + '\n';
    for (const SaveMoveStep& step : journal.steps) {
        QByteArray from, to;
        if (!encoded(step.from, &from, reason) || !encoded(step.to, &to, reason)) return false;
        out += "move=" + from + ' ' + to + '\n';
    }
    out += "end\n";
    *bytes = out;
    return true;
}

bool readJournal(QByteArrayView bytes, SaveJournal* journal, QString* reason) {
    const QList<QByteArray> lines = bytes.toByteArray().split('\n');
    // The text ends in "end" and a line break: split gives an empty last piece.
    if (lines.size() < 3 || lines.first() != kHeader || lines.last() != "" ||
        lines[lines.size() - 2] != "end")
        return fail(reason, QStringLiteral("it is not a whole save move journal"));
    SaveJournal read;
    // phase and next have defaults in the struct, so these flags tell a missing line from a
    // written "in" or 0.
    bool numbered = false, phased = false;
    for (qsizetype i = 1; i < lines.size() - 2; ++i) {
        const QByteArray& l = lines[i];
        // A = in a path is not escaped, so the first one ends the key and later ones belong to the
        // value.
        const qsizetype eq = l.indexOf('=');
        if (eq < 0) return fail(reason, QStringLiteral("line %1 holds no value").arg(i + 1));
        const QByteArrayView key = QByteArrayView(l).first(eq);
        const QByteArrayView value = QByteArrayView(l).sliced(eq + 1);
        if (key == "phase") {
            phased = true;
            if (value == "in")
                read.phase = SaveJournal::Phase::In;
            else if (value == "running")
                read.phase = SaveJournal::Phase::Running;
            else if (value == "out")
                read.phase = SaveJournal::Phase::Out;
            else
                return fail(reason, QStringLiteral("line %1 names no phase").arg(i + 1));
        } else if (key == "place") {
            read.place = decoded(value);
        } else if (key == "set") {
            read.setFolder = decoded(value);
        } else if (key == "held") {
            read.heldFolder = decoded(value);
        } else if (key == "pattern") {
            read.patterns.append(decoded(value));
        } else if (key == "next") {
            // toInt clears numbered when the value is no number, and the check after the loop then
            // refuses the journal.
            read.next = value.toByteArray().toInt(&numbered);
        } else if (key == "move") {
            const qsizetype blank = value.indexOf(' ');
            if (blank < 0) return fail(reason, QStringLiteral("line %1 names one path").arg(i + 1));
            read.steps.append({decoded(value.first(blank)), decoded(value.sliced(blank + 1))});
        } else {
            return fail(reason, QStringLiteral("line %1 is not known").arg(i + 1));
        }
    }
    // next may equal the number of steps: a running journal is written with no steps and next=0,
    // and with two steps a 2 means both are done.
    if (!phased || !numbered || read.next < 0 || read.next > read.steps.size())
        return fail(reason, QStringLiteral("its phase or step is missing or wrong"));
    if (read.place.isEmpty() || read.setFolder.isEmpty() || read.heldFolder.isEmpty())
        return fail(reason, QStringLiteral("a folder is missing"));
    *journal = read;
    return true;
}
