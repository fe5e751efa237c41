#pragma once

#include <QString>

class frmd2fe;

// The About tab: the credits and two web pages, each with the site's name for its caption.
struct AboutLink {
    const char* siteName;
    const char* address;
};
inline constexpr AboutLink kFanSite{"the Doom Wiki", "https://doomwiki.org/"};
inline constexpr AboutLink kProgrammingHelp{"cppreference.com", "https://en.cppreference.com/w/"};

QString aboutCredits();
// Fills the About tab's texts.
void showAbout(frmd2fe& form);

void btngocorvane_Click(frmd2fe& form);
void btngoquillby_Click(frmd2fe& form);
