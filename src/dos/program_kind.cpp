#include "dos/program_kind.h"

#include <QFileInfo>

#include "platform/exact_files.h"

namespace {

constexpr qsizetype kNewHeaderOffsetAt = 0x3C;
// A new header further in than this is no header: the offset is code or data of an old program.
constexpr quint32 kFurthestNewHeader = 1 << 20;

quint32 littleEndian32(const QByteArray& bytes, qsizetype at) {
    quint32 value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | quint8(bytes[at + i]);
    return value;
}

// An MZ file is a DOS program unless its new-header offset leads to the signature of a newer
// format. Old DOS programs often have code or relocations at 3Ch, so an offset that leads
// outside the bytes read, or to no known signature, still means a DOS program.
ProgramKind mzKind(const QByteArray& head) {
    if (head.size() < kNewHeaderOffsetAt + 4) return ProgramKind::DosMz;
    const quint32 at = littleEndian32(head, kNewHeaderOffsetAt);
    if (at < 0x40 || at + 4 > quint32(head.size())) return ProgramKind::DosMz;
    const QByteArray signature = head.mid(at, 4);
    if (signature == QByteArray("PE\0\0", 4)) return ProgramKind::WindowsPe;
    if (signature.startsWith("NE")) return ProgramKind::WindowsNe;
    if (signature.startsWith("LE") || signature.startsWith("LX")) return ProgramKind::DosExtended;
    return ProgramKind::DosMz;
}

QString suffixOf(const QString& fileName) { return QFileInfo(fileName).suffix().toLower(); }

}  // namespace

ProgramKind programKind(const QByteArray& head, const QString& fileName) {
    if (head.startsWith("\x7f"
                        "ELF"))
        return ProgramKind::Elf;
    if (head.startsWith("#!")) return ProgramKind::Script;
    if (head.startsWith("MZ") || head.startsWith("ZM")) return mzKind(head);
    const QString suffix = suffixOf(fileName);
    if (suffix == u"com") return ProgramKind::DosCom;
    if (suffix == u"bat") return ProgramKind::DosBatch;
    return ProgramKind::Unknown;
}

ProgramKind readProgramKind(const QString& path) {
    QByteArray head;
    if (!readExactFile(path, 64, &head)) return ProgramKind::Unreadable;
    if (head.size() >= kNewHeaderOffsetAt + 4 && (head.startsWith("MZ") || head.startsWith("ZM"))) {
        // The bytes up to the new header's signature, so that programKind finds it where the
        // file has it.
        const quint32 at = littleEndian32(head, kNewHeaderOffsetAt);
        if (at >= 0x40 && at <= kFurthestNewHeader) readExactFile(path, qint64(at) + 4, &head);
    }
    return programKind(head, path);
}

bool isDosKind(ProgramKind kind) {
    switch (kind) {
        case ProgramKind::DosMz:
        case ProgramKind::DosExtended:
        case ProgramKind::DosCom:
        case ProgramKind::DosBatch:
            return true;
        default:
            return false;
    }
}

QString kindText(ProgramKind kind) {
    switch (kind) {
        case ProgramKind::Elf:
            return QStringLiteral("a native (ELF) program");
        case ProgramKind::Script:
            return QStringLiteral("a script");
        case ProgramKind::WindowsPe:
            return QStringLiteral("a Windows (PE) program");
        case ProgramKind::WindowsNe:
            return QStringLiteral("a 16-bit Windows (NE) program");
        case ProgramKind::DosMz:
            return QStringLiteral("an MZ DOS program");
        case ProgramKind::DosExtended:
            return QStringLiteral("a DOS-extender (LE/LX) program");
        case ProgramKind::DosCom:
            return QStringLiteral("a DOS .COM program");
        case ProgramKind::DosBatch:
            return QStringLiteral("a DOS batch file");
        case ProgramKind::Unknown:
            return QStringLiteral("a file of unknown kind");
        case ProgramKind::Unreadable:
            return QStringLiteral("a file that can not be read");
    }
    return {};
}
