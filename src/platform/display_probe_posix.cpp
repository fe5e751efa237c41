/*
 * Decides from the environment and a trial connection whether a display server can be reached.
 * missingDisplay first lets through the platforms that draw without one, then accepts an existing
 * Wayland socket, and otherwise tries the X server named by DISPLAY.
 */
#include <xcb/xcb.h>

#include <QFileInfo>

#include "platform/display_probe.h"

namespace {
// Qt platforms that draw without a display server (offscreen, vnc, eglfs, linuxfb ...).
bool needsNoServer(const QByteArray& platform) {
    // An empty value leaves the choice to Qt, which may still need a server, so it does not count
    // as serverless.
    return !platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland");
}

bool waylandSocketExists(const QByteArray& name) {
    const QString path = name.startsWith('/') ? QString::fromLocal8Bit(name)
                                              : QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR")) +
                                                    '/' + QString::fromLocal8Bit(name);
    return QFileInfo::exists(path);
}

bool xServerAnswers(const QByteArray& display) {
    xcb_connection_t* c = xcb_connect(display.constData(), nullptr);
    // xcb_connect hands back a connection object even when it fails, so the error has to be asked
    // for, and the object is released in both cases.
    const bool answered = xcb_connection_has_error(c) == 0;
    xcb_disconnect(c);
    return answered;
}
}  // namespace

QString missingDisplay() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (needsNoServer(platform)) return {};
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    if (!platform.startsWith("xcb") && !wayland.isEmpty()) {
        if (waylandSocketExists(wayland)) return {};
        // Only a platform fixed to Wayland ends here. With the platform left open, a missing
        // socket still leaves the X server to try.
        if (platform.startsWith("wayland"))
            return QStringLiteral(
                       "could not connect to the Wayland display \"%1\" "
                       "(WAYLAND_DISPLAY)")
                .arg(QString::fromLocal8Bit(wayland));
    }
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty()) return QStringLiteral("no display: DISPLAY is not set");
    if (!xServerAnswers(display))
        return QStringLiteral("could not connect to the display \"%1\" (DISPLAY)")
            .arg(QString::fromLocal8Bit(display));
    return {};
}
