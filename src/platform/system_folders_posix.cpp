#include "platform/system_folders.h"

QStringList systemProgramFolders() {
    // The distribution's and the administrator's prefixes, and where Snap, Flatpak, Nix and
    // Guix keep what they install.
    return {QStringLiteral("/usr"),       QStringLiteral("/opt"),      QStringLiteral("/bin"),
            QStringLiteral("/sbin"),      QStringLiteral("/snap"),     QStringLiteral("/app"),
            QStringLiteral("/nix/store"), QStringLiteral("/gnu/store")};
}
