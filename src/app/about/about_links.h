#pragma once

#include <QString>

class Host;
struct AboutView;

// The About tab: the credits and two web pages, each with the site's name for its caption.
struct AboutLink {
    const char* siteName;
    const char* address;
};
inline constexpr AboutLink kFanSite{"the Doom Wiki", "https://doomwiki.org/"};
inline constexpr AboutLink kProgrammingHelp{"cppreference.com", "https://en.cppreference.com/w/"};

QString aboutCredits();
// Fills the About tab's texts.
void showAbout(AboutView& view);

// Each opens its web page with the desktop's browser.
void btngocorvane_Click(Host& host);
void btngoquillby_Click(Host& host);
