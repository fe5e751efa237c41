#include "platform/error_tail.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

namespace {
constexpr qint64 kTailBytes = 64 * 1024;

// How each library begins its lines.
const QRegularExpression& libraryLine() {
    static const QRegularExpression pattern(QStringLiteral(
        "^(?:"
        // ALSA, PulseAudio, JACK and OpenAL
        "ALSA lib |ALSA: |[EWIDN]: \\[[\\w.-]+\\] |(?:PulseAudio|pulseaudio|Pulse)\\b"
        "|Home directory not accessible|Failed to create secure directory"
        "|(?:jack|JACK)[ _:-]|JackShm|Jack: |Cannot connect to server (?:socket|request channel)"
        "|AL lib: |\\[ALSOFT\\] "
        // SDL's own log
        "|SDL: "
        // Mesa, the GL and EGL loaders, the drivers they load
        "|(?:Mesa|MESA|MESA-LOADER|mesa)\\b|libGL\\b|libEGL\\b|glx: |GLX: "
        "|pci id for fd |failed to load driver|libva\\b|DRI\\d?\\b"
        // Xlib and its error reports, GTK, GLib and the font configuration
        "|Xlib: |XIO: |X Error of failed request"
        "|\\s+(?:Major|Minor) opcode of failed request|\\s+Serial number of failed"
        "|\\s+Current serial number|\\s+(?:Resource id|Value) in failed request"
        "|_XSERVTrans|\\([^)]*:\\d+\\): (?:Gtk|Gdk|GLib|GLib-GObject|dbind)-"
        "|Gtk-|Gdk-|libdecor|Fontconfig (?:warning|error)"
        ")"));
    return pattern;
}
}  // namespace

bool isLibraryLine(const QString& line) { return libraryLine().match(line).hasMatch(); }

ErrorTail errorTailOf(const QString& path, int maxLines) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return {};
    const bool cut = file.size() > kTailBytes;
    if (cut) file.seek(file.size() - kTailBytes);
    QStringList lines = QString::fromLocal8Bit(file.readAll()).split(u'\n');
    if (cut && !lines.isEmpty()) lines.removeFirst();  // cut off at its start
    QStringList own, library;
    for (QString& line : lines) {
        if (line.endsWith(u'\r')) line.chop(1);
        (isLibraryLine(line) ? library : own) << line;
    }
    while (!own.isEmpty() && own.back().trimmed().isEmpty()) own.removeLast();
    while (!library.isEmpty() && library.back().trimmed().isEmpty()) library.removeLast();
    // Nothing of its own: what the libraries said is all there is to go by.
    if (own.isEmpty())
        return {library.mid(qMax<qsizetype>(0, library.size() - maxLines)).join(u'\n'), 0};
    return {own.mid(qMax<qsizetype>(0, own.size() - maxLines)).join(u'\n'), int(library.size())};
}
