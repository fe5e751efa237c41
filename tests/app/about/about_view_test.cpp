#include "app/about/about_view.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "app/about/about_links.h"
#include "support/fake_host.h"
#include "support/qstring_print.h"

namespace {

// The About tab built alone, on a bare page: its controls carry their classic names, the texts
// come from showAbout, and each button opens its page through the host.
TEST(AboutView, BuiltAloneItShowsTheCreditsAndOpensEachPage) {
    QWidget page;
    AboutView view;
    buildAboutView(view, &page);
    ASSERT_TRUE(view.Label5 && view.btngocorvane && view.btngoquillby);
    EXPECT_EQ(view.Label5->parentWidget(), &page);
    EXPECT_EQ(view.Label5->objectName(), "Label5");
    EXPECT_EQ(view.btngocorvane->objectName(), "btngocorvane");
    EXPECT_EQ(view.btngoquillby->objectName(), "btngoquillby");

    showAbout(view);
    EXPECT_EQ(view.Label5->text(), aboutCredits());
    EXPECT_EQ(view.btngocorvane->text(), "Visit the Doom Wiki");
    EXPECT_EQ(view.btngocorvane->accessibleName(), "Visit the Doom Wiki");
    EXPECT_EQ(view.btngoquillby->text(), "Visit cppreference.com");
    EXPECT_EQ(view.btngoquillby->accessibleName(), "Visit cppreference.com");

    FakeHost host;
    btngocorvane_Click(host);
    btngoquillby_Click(host);
    ASSERT_EQ(host.opened.size(), 2u);
    EXPECT_EQ(host.opened[0], QUrl(kFanSite.address));
    EXPECT_EQ(host.opened[1], QUrl(kProgrammingHelp.address));
    EXPECT_TRUE(host.messages.empty());
}

}  // namespace
