/*
 * Checks which sender a request is counted under, given the peer's address and the forwarding
 * headers it sent. Headers matter only when the peer is among the configured proxies; otherwise
 * the peer itself is the sender. The table fixes the result for each mix of peer and headers, and
 * the last loop covers malformed proxy lists.
 */
#include <gmock/gmock.h>

#include "backend/HttpServer.h"

namespace velko::backend {
namespace {

TEST(HttpServer, TakesTheClientsAddressFromATrustedProxyOnly) {
    const TrustedProxies proxies({"127.0.0.2", "10.0.0.0/8", "2001:db8:ff::/48"});
    struct Case {
        const char* peer;
        Headers headers;
        const char* sender;
    };
    // Entries are read from the right, past those that are proxies themselves, to the first that
    // is not; if all are proxies, the leftmost counts. An entry that cannot be read, or two
    // headers that disagree, leads back to the peer. Any loopback address comes out as one and the
    // same sender, and an IPv6 client is reduced to its /64 network.
    const std::vector<Case> cases = {
        {"127.0.0.2", {}, "127.0.0.1"},
        {"127.0.0.2", {{"X-Forwarded-For", "203.0.113.9"}}, "203.0.113.9"},
        {"127.0.0.2", {{"x-forwarded-for", "198.51.100.1, 203.0.113.9"}}, "203.0.113.9"},
        {"127.0.0.2", {{"X-Forwarded-For", "203.0.113.9, 10.1.2.3"}}, "203.0.113.9"},
        {"127.0.0.2",
         {{"X-Forwarded-For", "198.51.100.1"}, {"X-Forwarded-For", "203.0.113.9"}},
         "203.0.113.9"},
        {"127.0.0.2", {{"X-Forwarded-For", "10.1.2.3, 10.4.5.6"}}, "10.1.2.3"},
        {"127.0.0.2", {{"X-Forwarded-For", "203.0.113.9, nobody"}}, "127.0.0.1"},
        {"127.0.0.2", {{"Forwarded", "for=203.0.113.9;proto=https;by=127.0.0.2"}}, "203.0.113.9"},
        {"127.0.0.2", {{"Forwarded", "for=198.51.100.1, For=\"203.0.113.9:4711\""}}, "203.0.113.9"},
        {"127.0.0.2", {{"Forwarded", "for=\"[2001:db8:1:2::99]:4711\""}}, "2001:db8:1:2::/64"},
        {"127.0.0.2", {{"Forwarded", "for=\"[2001:db8:ff:1::5]\", for=192.0.2.7"}}, "192.0.2.7"},
        {"127.0.0.2", {{"Forwarded", "for=unknown"}}, "127.0.0.1"},
        {"127.0.0.2", {{"Forwarded", "proto=https"}}, "127.0.0.1"},
        {"127.0.0.2", {{"Forwarded", "for=127.0.0.9"}}, "127.0.0.1"},
        {"127.0.0.2", {{"Forwarded", "for=203.0.113.9"}, {"X-Forwarded-For", "203.0.113.9"}}, "203.0.113.9"},
        // One of them is the client's own, and nothing tells which.
        {"127.0.0.2", {{"Forwarded", "for=198.51.100.1"}, {"X-Forwarded-For", "203.0.113.9"}}, "127.0.0.1"},
        {"10.9.9.9", {{"X-Forwarded-For", "203.0.113.9"}}, "203.0.113.9"},
        // Not a proxy of ours: whatever it writes, it is its own address.
        {"127.0.0.3", {{"X-Forwarded-For", "203.0.113.9"}}, "127.0.0.1"},
        {"192.0.2.1", {{"Forwarded", "for=203.0.113.9"}, {"X-Forwarded-For", "203.0.113.9"}}, "192.0.2.1"},
        {"11.0.0.1", {{"X-Forwarded-For", "203.0.113.9"}}, "11.0.0.1"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(proxies.senderOf(test.peer, test.headers), test.sender)
            << test.peer << " " << (test.headers.empty() ? "" : test.headers.front().second);
    }
    // With no proxies configured, the header is ignored.
    EXPECT_EQ(TrustedProxies().senderOf("127.0.0.2", {{"X-Forwarded-For", "203.0.113.9"}}), "127.0.0.1");

    // Each entry is tried in a list of its own, so each must be refused by itself. A prefix of 33
    // is more than the 32 bits of an IPv4 address.
    for (const char* wrong : {"", "proxy.example.org", "10.0.0.0/33", "10.0.0.0/", "10.0.0.0/8x", "[::1]"}) {
        EXPECT_THROW(TrustedProxies({wrong}), std::invalid_argument) << wrong;
    }
}

}  // namespace
}  // namespace velko::backend
