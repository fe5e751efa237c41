// The host and join switches of each engine family.
#include "engines/internet_switches.h"

#include <gtest/gtest.h>

namespace {

// An empty first field makes the caller the host, and any other value is the address to join. Each
// expected string opens with a blank, and a family without network play yields no text at all.
TEST(InternetSwitchesTest, HostAndJoinOfEachFamily) {
    struct Case {
        NetFamily family;
        InternetGame game;
        const char* expected;
    };
    // The player count goes in without its outer blanks: "2 " with port 5000 gives "-nodes 2 -port
    // 5000". Co-Op adds no switch of its own.
    const Case cases[] = {
        {NetFamily::Chocolate,
         {"", 2342, "4", "Deathmatch"},
         " -server -privateserver -nodes 4 -port 2342 -deathmatch"},
        {NetFamily::Chocolate,
         {"", 5000, "2 ", "Altdeath"},
         " -server -privateserver -nodes 2 -port 5000 -altdeath"},
        {NetFamily::Chocolate,
         {"", 2342, "3", "Co-Op"},
         " -server -privateserver -nodes 3 -port 2342"},
        // Whoever joins gets the play type from the host.
        {NetFamily::Chocolate,
         {"192.168.1.20", 2342, "4", "Deathmatch"},
         " -connect 192.168.1.20 -port 2342"},
        {NetFamily::ZDoom, {"", 2342, "4", "Deathmatch"}, " -host 4 -port 2342 -deathmatch"},
        {NetFamily::ZDoom, {"", 2342, "4", "Altdeath"}, " -host 4 -port 2342 -altdeath"},
        {NetFamily::ZDoom,
         {"doom.example.org", 6000, "4", "Deathmatch"},
         " -join doom.example.org:6000"},
        // An IPv6 host in brackets, so the port stays the port.
        {NetFamily::ZDoom, {"::1", 2342, "4", "Deathmatch"}, " -join [::1]:2342"},
        {NetFamily::ZDoom, {"2001:db8::7", 5000, "", "Co-Op"}, " -join [2001:db8::7]:5000"},
        {NetFamily::None, {"", 2342, "4", "Deathmatch"}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(internetSwitches(c.family, c.game), c.expected) << c.expected;
}

// ZDoom's join switch puts host and port into one argument, which is where the brackets of the
// IPv6 cases above go.
TEST(InternetSwitchesTest, OnlyTheZdoomFamilyJoinsIpv6Hosts) {
    EXPECT_TRUE(joinsIpv6(NetFamily::ZDoom));
    EXPECT_FALSE(joinsIpv6(NetFamily::Chocolate));
    EXPECT_FALSE(joinsIpv6(NetFamily::None));
}

// The bounds 2 and 8 both count, and blanks around the number are let through. "4 -warp 3" has to
// fail because the count is copied into the switches, where the rest would become a switch of its
// own.
TEST(InternetSwitchesTest, PlayerCounts) {
    for (const char* yes : {"2", "8", " 4 "}) EXPECT_TRUE(isPlayerCount(yes)) << yes;
    for (const char* no : {"", "1", "9", "two", "4 -warp 3"}) EXPECT_FALSE(isPlayerCount(no)) << no;
}

}  // namespace
