#include "sets/play_sets_file.h"

#include <QSet>
#include <algorithm>
#include <map>

#include "platform/path_text.h"
#include "platform/profile_lines.h"

namespace {

using profile::Line;
using profile::LineKind;

const QByteArrayView kSetWord("set");
const QByteArrayView kLastRunHeader("last run");
const QByteArrayView kLastRunSetKey("set");

// Ticks are written as 1 and 0; any other value is not one this version reads.
std::optional<bool> tickOf(const QString& value) {
    if (value == u"1") return true;
    if (value == u"0") return false;
    return std::nullopt;
}

QString tickText(bool ticked) { return ticked ? QStringLiteral("1") : QStringLiteral("0"); }

QDateTime usedFrom(const QString& value) { return QDateTime::fromString(value, Qt::ISODateWithMs); }

QString usedText(const QDateTime& used) {
    return used.isValid() ? used.toUTC().toString(Qt::ISODateWithMs) : QString();
}

// One key of a set's section: how its value goes into the set and comes out of it. A read
// that returns false leaves the set as it was and keeps the line as found.
struct KeyRule {
    QByteArrayView key;  // its length known once: the reader compares it with every key line
    bool (*read)(PlaySet&, const QString&);
    QString (*write)(const PlaySet&);
};

template <QString PlaySet::*field>
constexpr KeyRule textKey(QByteArrayView key) {
    return {key, [](PlaySet& s, const QString& v) { return (s.*field = v, true); },
            [](const PlaySet& s) { return s.*field; }};
}

template <bool PlaySet::*field>
constexpr KeyRule tickKey(QByteArrayView key) {
    return {key,
            [](PlaySet& s, const QString& v) {
                const auto tick = tickOf(v);
                if (tick) s.*field = *tick;
                return tick.has_value();
            },
            [](const PlaySet& s) { return tickText(s.*field); }};
}

template <SetFile PlaySet::*file>
constexpr KeyRule filePathKey(QByteArrayView key) {
    return {key, [](PlaySet& s, const QString& v) { return ((s.*file).path = v, true); },
            [](const PlaySet& s) { return (s.*file).path; }};
}

template <SetFile PlaySet::*file>
constexpr KeyRule fileTickKey(QByteArrayView key) {
    return {key,
            [](PlaySet& s, const QString& v) {
                const auto tick = tickOf(v);
                if (tick) (s.*file).ticked = *tick;
                return tick.has_value();
            },
            [](const PlaySet& s) { return tickText((s.*file).ticked); }};
}

// Written in this order: the game and its program, then the numbered files, then the rest.
const KeyRule kHeadKeys[] = {
    textKey<&PlaySet::game>("game"),
    textKey<&PlaySet::program>("exe"),
    textKey<&PlaySet::programFolder>("dirofexe"),
    textKey<&PlaySet::programDrive>("driveofexe"),
    textKey<&PlaySet::dataFile>("iwad"),
    textKey<&PlaySet::levelFolder>("diroflevels"),
};

const KeyRule kTailKeys[] = {
    textKey<&PlaySet::extraWads>("extrawads"),
    filePathKey<&PlaySet::con>("con"),
    fileTickKey<&PlaySet::con>("usecon"),
    filePathKey<&PlaySet::grp>("grp"),
    fileTickKey<&PlaySet::grp>("usegrp"),
    textKey<&PlaySet::skill>("skill"),
    textKey<&PlaySet::warp>("warp"),
    textKey<&PlaySet::level>("level"),
    textKey<&PlaySet::turbo>("turbo"),
    tickKey<&PlaySet::nomonsters>("nomonsters"),
    tickKey<&PlaySet::fast>("fast"),
    tickKey<&PlaySet::respawn>("respawn"),
    tickKey<&PlaySet::sound>("sound"),
    tickKey<&PlaySet::extraParms>("extraparm"),
    textKey<&PlaySet::extraText>("extra"),
    tickKey<&PlaySet::loadGame>("loadgame"),
    textKey<&PlaySet::loadSlot>("slot"),
    textKey<&PlaySet::map>("map"),
    textKey<&PlaySet::complevel>("complevel"),
    {"used",
     [](PlaySet& s, const QString& v) {
         // Empty: a set never dated, which counts as the oldest.
         const QDateTime used = usedFrom(v);
         if (used.isValid() || v.isEmpty()) s.used = used;
         return used.isValid() || v.isEmpty();
     },
     [](const PlaySet& s) { return usedText(s.used); }},
};

const KeyRule* ruleIn(const auto& table, QByteArrayView key) {
    for (const KeyRule& rule : table)
        if (profile::sameName(key, rule.key)) return &rule;
    return nullptr;
}

const KeyRule* ruleFor(QByteArrayView key) {
    const KeyRule* head = ruleIn(kHeadKeys, key);
    return head ? head : ruleIn(kTailKeys, key);
}

// "file12" gives 12 for the prefix "file"; 0 when the key is not such a key.
int numberAfter(QByteArrayView key, QByteArrayView prefix) {
    if (key.size() <= prefix.size() || !profile::sameName(key.first(prefix.size()), prefix))
        return 0;
    const QByteArrayView digits = key.sliced(prefix.size());
    if (digits.front() == '0') return 0;
    bool ok = false;
    const int number = digits.toInt(&ok);
    return ok && number > 0 ? number : 0;
}

// Profile values may come in one outer pair of quotes, which is not part of the value.
QByteArrayView unquoted(QByteArrayView value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return value.sliced(1, value.size() - 2);
    return value;
}

// The set's name in a header "[Set NAME]": to the last ']' (a name may hold one), trimmed.
// Empty when the header is not a set's.
QString setNameOf(const QByteArray& content, const Line& line) {
    QByteArrayView header(content.constData() + line.nameBegin, line.end - line.nameBegin);
    const qsizetype close = header.lastIndexOf(']');
    if (close >= 0) header = header.first(close);
    header = profile::trimmed(header);
    if (header.size() <= kSetWord.size() || !profile::sameName(header.first(3), kSetWord) ||
        !profile::isBlank(header[3]))
        return {};
    return localText(profile::trimmed(header.sliced(4)));
}

// Whether the header is "[Last Run]" (blanks around the words and capitals do not count).
bool isLastRunHeader(const QByteArray& content, const Line& line) {
    QByteArrayView header(content.constData() + line.nameBegin, line.end - line.nameBegin);
    const qsizetype close = header.lastIndexOf(']');
    if (close >= 0) header = header.first(close);
    return profile::sameName(profile::trimmed(header), kLastRunHeader);
}

// The set being read and what its numbered keys said, until its section ends.
struct SetReading {
    PlaySet set;
    struct Numbered {
        std::optional<QString> path;
        std::optional<bool> tick;
        QList<QByteArray> tickLines;  // a tick kept when no file of its number turns up
    };
    std::map<int, Numbered> files;

    void keep(QByteArrayView line) { set.keptLines.append(line.toByteArray()); }

    void readKey(QByteArrayView key, QByteArrayView value, QByteArrayView line) {
        // No name or path holds a NUL; a value with one is no value this version reads.
        if (value.contains('\0')) return keep(line);
        const QString text = localText(unquoted(value));
        if (lastRun && profile::sameName(key, kLastRunSetKey)) {
            if (!set.name.isEmpty() || text.isEmpty()) return keep(line);
            set.name = text;
            return;
        }
        if (const int n = numberAfter(key, QByteArrayView("file", 4))) {
            auto& file = files[n];
            if (file.path) return keep(line);
            file.path = text;
        } else if (const int t = numberAfter(key, QByteArrayView("tick", 4))) {
            auto& file = files[t];
            const auto tick = tickOf(text);
            if (file.tick || !tick) return keep(line);
            file.tick = tick;
            file.tickLines.append(line.toByteArray());
        } else if (const KeyRule* rule = ruleFor(key)) {
            // A key's second line is kept, not read over the first.
            if (seen.contains(rule) || !rule->read(set, text)) return keep(line);
            seen.append(rule);
        } else {
            keep(line);
        }
    }

    PlaySet finished() {
        for (auto& [number, file] : files) {
            if (file.path)
                set.files.append({*file.path, file.tick.value_or(true)});
            else
                set.keptLines.append(file.tickLines);
        }
        return std::move(set);
    }

    QList<const KeyRule*> seen;
    bool lastRun = false;  // the [Last Run] section: its "set" key names the set it ran
};

}  // namespace

PlaySetsDocument readPlaySets(const QByteArray& content) {
    PlaySetsDocument document;
    document.lineBreak = profile::firstLineBreak(content);
    profile::LineScanner scanner(content);
    std::optional<SetReading> reading;
    bool readingLastRun = false;
    bool lastRunRead = false;  // a second [Last Run] is kept as it is
    qsizetype rawBegin = -1;   // where a kept section began, while in one
    qsizetype leadEnd = content.size();
    QSet<QString> names;  // case-folded: a second section of a set's name is kept, not read

    auto endSection = [&](qsizetype at) {
        if (reading) {
            document.sections.append({.isSet = !readingLastRun,
                                      .isLastRun = readingLastRun,
                                      .set = reading->finished(),
                                      .raw = {}});
            reading.reset();
            readingLastRun = false;
        } else if (rawBegin >= 0) {
            document.sections.append(
                {.isSet = false, .set = {}, .raw = content.mid(rawBegin, at - rawBegin)});
            rawBegin = -1;
        }
    };

    Line line;
    while (scanner.next(line)) {
        const QByteArrayView text(content.constData() + line.begin, line.end - line.begin);
        if (line.kind == LineKind::Section) {
            if (leadEnd == content.size()) leadEnd = line.begin;
            endSection(line.begin);
            const QString name = setNameOf(content, line);
            if (!name.isEmpty() && !names.contains(name.toCaseFolded())) {
                names.insert(name.toCaseFolded());
                reading.emplace();
                reading->set.name = name;
            } else if (!lastRunRead && isLastRunHeader(content, line)) {
                lastRunRead = readingLastRun = true;
                reading.emplace();
                reading->lastRun = true;
            } else {
                rawBegin = line.begin;
            }
        } else if (reading) {
            if (line.kind == LineKind::Key)
                reading->readKey(scanner.name(line), scanner.value(line), text);
            else if (!profile::trimmed(text).isEmpty())
                reading->keep(text);
        }
    }
    endSection(content.size());
    document.lead = content.left(leadEnd);
    return document;
}

namespace {

bool holdsBreak(QByteArrayView text) { return text.contains('\r') || text.contains('\n'); }

// Trimming and the reader's quote rule would change a value with blanks or quotes at either
// end: such a value goes inside one pair of double quotes.
QByteArray encodedValue(const QByteArray& bytes) {
    if (bytes.isEmpty()) return bytes;
    auto outer = [](char c) { return profile::isBlank(c) || c == '"' || c == '\''; };
    if (outer(bytes.front()) || outer(bytes.back())) return '"' + bytes + '"';
    return bytes;
}

class SetWriter {
  public:
    SetWriter(QByteArray& out, const QByteArray& lineBreak, QString* reason)
        : out_(out), lineBreak_(lineBreak), reason_(reason) {}

    bool write(const PlaySet& set) {
        QByteArray name;
        if (!bytesOf(set.name, QStringLiteral("name"), set, &name)) return false;
        return writeSection("[Set " + name + ']', set);
    }

    bool writeLastRun(const PlaySet& run) {
        return writeSection("[Last Run]", run, !run.name.isEmpty());
    }

  private:
    bool writeSection(const QByteArray& header, const PlaySet& set, bool nameKey = false) {
        out_ += header + lineBreak_;
        if (nameKey && !key(kLastRunSetKey.toByteArray(), set.name, set)) return false;
        for (const KeyRule& rule : kHeadKeys)
            if (!key(rule.key.toByteArray(), rule.write(set), set)) return false;
        for (qsizetype i = 0; i < set.files.size(); ++i) {
            const QByteArray number = QByteArray::number(i + 1);
            if (!key("file" + number, set.files[i].path, set) ||
                !key("tick" + number, tickText(set.files[i].ticked), set))
                return false;
        }
        for (const KeyRule& rule : kTailKeys)
            if (!key(rule.key.toByteArray(), rule.write(set), set)) return false;
        for (const QByteArray& kept : set.keptLines) out_ += kept + lineBreak_;
        out_ += lineBreak_;
        return true;
    }

    bool bytesOf(const QString& text, const QString& what, const PlaySet& set, QByteArray* bytes) {
        if (!localBytes(text, bytes))
            return fail(QStringLiteral("The play set \"%1\" can not be kept: its %2 %3")
                            .arg(shownPath(set.name), what, unrepresentableReason()));
        if (holdsBreak(*bytes))
            return fail(QStringLiteral("The play set \"%1\" can not be kept: its %2 holds a line "
                                       "break")
                            .arg(shownPath(set.name), what));
        return true;
    }

    bool key(const QByteArray& name, const QString& value, const PlaySet& set) {
        QByteArray bytes;
        if (!bytesOf(value, QString::fromLatin1(name), set, &bytes)) return false;
        out_ += name + '=' + encodedValue(bytes) + lineBreak_;
        return true;
    }

    bool fail(const QString& text) {
        if (reason_) *reason_ = text;
        return false;
    }

    QByteArray& out_;
    const QByteArray& lineBreak_;
    QString* reason_;
};

}  // namespace

std::optional<QByteArray> writePlaySets(const PlaySetsDocument& document, QString* reason) {
    QByteArray out = document.lead;
    SetWriter writer(out, document.lineBreak, reason);
    for (const PlaySetsSection& section : document.sections) {
        // A kept section or the lead may end without a line break; the next header needs one.
        if (!out.isEmpty() && !out.endsWith('\n') && !out.endsWith('\r')) out += document.lineBreak;
        if (section.isLastRun) {
            if (!writer.writeLastRun(section.set)) return std::nullopt;
        } else if (!section.isSet) {
            out += section.raw;
        } else if (!writer.write(section.set)) {
            return std::nullopt;
        }
    }
    return out;
}

QList<PlaySet> setsNewestFirst(const PlaySetsDocument& document) {
    QList<PlaySet> sets;
    sets.reserve(document.sections.size());
    for (auto it = document.sections.crbegin(); it != document.sections.crend(); ++it)
        if (it->isSet) sets.append(it->set);
    // An undated set counts as the oldest.
    std::stable_sort(sets.begin(), sets.end(), [](const PlaySet& a, const PlaySet& b) {
        if (a.used.isValid() != b.used.isValid()) return a.used.isValid();
        return a.used > b.used;
    });
    return sets;
}

qsizetype findSet(const PlaySetsDocument& document, const QString& name) {
    for (qsizetype i = 0; i < document.sections.size(); ++i) {
        const PlaySetsSection& section = document.sections[i];
        if (section.isSet && section.set.name.compare(name, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

qsizetype findLastRun(const PlaySetsDocument& document) {
    for (qsizetype i = 0; i < document.sections.size(); ++i)
        if (document.sections[i].isLastRun) return i;
    return -1;
}

void putLastRun(PlaySetsDocument& document, PlaySet run) {
    const qsizetype at = findLastRun(document);
    if (at < 0) {
        document.sections.append({.isSet = false, .isLastRun = true, .set = run, .raw = {}});
        return;
    }
    PlaySet& old = document.sections[at].set;
    run.keptLines = old.keptLines;
    old = run;
}
