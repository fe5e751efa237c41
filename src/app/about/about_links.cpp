/*
 * Fills the About tab and opens its two web pages. showAbout writes into controls that
 * buildAboutView must have made first, as the view's pointers start out null. Both click handlers
 * go through visit, which shows the address in a message box when the host returns false, so the
 * user can still read it.
 */
#include "app/about/about_links.h"

#include <QLabel>
#include <QPushButton>
#include <QUrl>

#include "app/about/about_view.h"
#include "platform/host.h"

namespace {
// The site name carries its own article: "the Doom Wiki" gives "Visit the Doom Wiki".
QString caption(const AboutLink& link) { return "Visit " + QString::fromLatin1(link.siteName); }

// Each click hands the address to the desktop again; nothing waits for the browser.
void visit(Host& host, const AboutLink& link) {
    const QString address = QString::fromLatin1(link.address);
    if (!host.openWithShell(QUrl(address)))
        host.MessageBox(
            QStringLiteral("The desktop has no web browser to open %1 with.").arg(address),
            Buttons::Ok, QStringLiteral("Tarvolin"));
}
}  // namespace

QString aboutCredits() {
    return QStringLiteral(
        "Tarvolin Front End v3.5\n"
        "\n"
        "A launcher for Doom, Doom2, Heretic, Hexen, Duke3D, Blood and Shadow Warrior: pick a "
        "game, pick your levels and options, and play, alone or over the network.\n"
        "\n"
        "Written by the Tarvolin developers.\n"
        "\n"
        "Help, Manual (F1) tells how to set up your games.\n"
        "\n"
        "The games named here are trademarks of their owners. Tarvolin comes with no game "
        "files of its own.");
}

void showAbout(AboutView& view) {
    // This replaces the text buildAboutView gave the label, so changes to the credits belong in
    // aboutCredits.
    view.Label5->setText(aboutCredits());
    view.btngocorvane->setText(caption(kFanSite));
    view.btngocorvane->setAccessibleName(caption(kFanSite));
    view.btngoquillby->setText(caption(kProgrammingHelp));
    view.btngoquillby->setAccessibleName(caption(kProgrammingHelp));
}

void btngocorvane_Click(Host& host) { visit(host, kFanSite); }

void btngoquillby_Click(Host& host) { visit(host, kProgrammingHelp); }
