/*
 * Checks how the text of an address box and a port box is parsed into a host and a port number. A
 * table of typed pairs runs through one loop, which compares the parsed endpoint of an accepted
 * pair and asks for an error text on a refused one. A separate test pins the full wording of one
 * such error.
 */
#include "platform/network_endpoint.h"

#include <gtest/gtest.h>

namespace {

struct EndpointCase {
    const char* address;
    const char* port;
    bool accepted;
    const char* host;
    int value;
};

TEST(NetworkEndpoint, AcceptsHostsAndPortsAndRefusesTheRest) {
    // The port rows sit on both edges of the range: 1024 and 65535 pass, 1023 and 65536 are
    // refused.
    const EndpointCase cases[] = {
        {"", "2342", true, "", 2342},
        {"  127.0.0.1 ", "1024", true, "127.0.0.1", 1024},
        {"game-host.example.org", "65535", true, "game-host.example.org", 65535},
        {"::1", "5000", true, "::1", 5000},
        {"", "1023", false, "", 0},
        {"", "65536", false, "", 0},
        {"", "", false, "", 0},
        {"", "+2342", false, "", 0},
        {"", "23 42", false, "", 0},
        {"host;rm", "2342", false, "", 0},
        {"-connect", "2342", false, "", 0},
        {"two words", "2342", false, "", 0},
        {"a..b", "2342", false, "", 0},
        {"\"x\"", "2342", false, "", 0},
        // Digits and dots are an IPv4 address: four numbers from 0 to 255, no leading zero.
        {"192.168.1.20", "2342", true, "192.168.1.20", 2342},
        {"0.0.0.0", "2342", true, "0.0.0.0", 2342},
        {"255.255.255.255", "2342", true, "255.255.255.255", 2342},
        {"999.1.1.1", "2342", false, "", 0},
        {"256.0.0.1", "2342", false, "", 0},
        {"10.1.2", "2342", false, "", 0},
        {"1.2.3.4.5", "2342", false, "", 0},
        {"010.0.0.1", "2342", false, "", 0},
        {"1.2.3.", "2342", false, "", 0},
        {"12345", "2342", false, "", 0},
        // Names may hold numbers.
        {"3com.example.org", "2342", true, "3com.example.org", 2342},
        // IPv6: groups of hexadecimal digits, one "::" at most; brackets are taken off.
        {"2001:db8::7", "2342", true, "2001:db8::7", 2342},
        {"[::1]", "2342", true, "::1", 2342},
        {"1:2:3:4:5:6:7:8", "2342", true, "1:2:3:4:5:6:7:8", 2342},
        {"::ffff:192.168.1.20", "2342", true, "::ffff:192.168.1.20", 2342},
        {"1:2:3:4:5:6:7:8:9", "2342", false, "", 0},
        {"1::2::3", "2342", false, "", 0},
        {"12345::1", "2342", false, "", 0},
        {"::1:2342", "2342", true, "::1:2342", 2342},  // one address; the port is the box's
        {"fe80::1%eth0", "2342", false, "", 0},
        {":", "2342", false, "", 0},
    };
    for (const EndpointCase& c : cases) {
        // Fresh for each row, so a message left by an earlier refusal can't satisfy the check
        // below.
        QString error;
        const auto endpoint = parseNetworkEndpoint(c.address, c.port, &error);
        // A mismatch ends the whole test here, leaving later rows unrun; the address and port
        // printed identify the row.
        ASSERT_EQ(endpoint.has_value(), c.accepted) << c.address << " " << c.port;
        if (endpoint) {
            EXPECT_EQ(endpoint->host, QString(c.host));
            EXPECT_EQ(endpoint->port, c.value);
            EXPECT_EQ(endpoint->hosting(), QString(c.host).isEmpty());
        } else {
            EXPECT_FALSE(error.isEmpty());
        }
    }
}

TEST(NetworkEndpoint, AnAddressOfNumbersThatIsNoIPv4AddressSaysWhatToType) {
    QString error;
    EXPECT_FALSE(parseNetworkEndpoint("999.1.1.1", "2342", &error));
    // Compared word for word, with the typed address quoted inside, so rewording the message means
    // changing this text too.
    EXPECT_EQ(error,
              "The address \"999.1.1.1\" is not an IPv4 address: four numbers from 0 to 255 "
              "parted by dots, such as 192.168.1.20. Leave the Address box empty to host the "
              "game on this computer.");
}

}  // namespace
