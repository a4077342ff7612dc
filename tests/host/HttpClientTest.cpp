/*
 * Runs a small HTTP server on a loopback port in a second thread and checks what HttpClient hands
 * to its callbacks. The fixture's fetch sends a request, waits until the client is idle and
 * returns the one reply; a failure arrives the same way, as an empty optional. Several handlers
 * answer with parts of the request itself, so the reply shows what the client really sent. The
 * redirect rule is also checked by itself, with no server.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <QUrl>
#include <future>

#include "host/QtRuntime.h"
#include "host/net/Address.h"
#include "host/net/HttpClient.h"

namespace velko::host {
namespace {

class HttpClientTest : public testing::Test {
protected:
    HttpClientTest() {
        using httplib::Request, httplib::Response;
        server.Get("/language", [](const Request& request, Response& response) {
            response.set_content(request.get_header_value("Accept-Language"), "text/plain");
        });
        server.Post("/echo", [](const Request& request, Response& response) {
            response.set_content(request.get_header_value("Content-Type") + ' ' + request.body, "text/plain");
        });
        server.Get("/go", [](const Request& request, Response& response) {
            response.set_redirect(request.get_param_value("to"));
        });
        // Holds the request until the destructor keeps the promise. A promise gives out its future
        // once only, so a test may call this path a single time.
        server.Get("/stall", [this](const Request&, Response&) { testOver.get_future().wait(); });
        server.Get("/credential", [](const Request& request, Response& response) {
            response.set_content(
                request.has_header("Authorization") ? request.get_header_value("Authorization") : "none",
                "text/plain");
        });
        server.Get("/sized", [](const Request& request, Response& response) {
            const auto size = std::stoll(request.get_param_value("bytes"));
            if (request.has_param("announced"))
                return response.set_content(std::string(size, 'x'), "text/plain");
            // Without a length ahead, the reply has to be counted as it comes.
            response.set_chunked_content_provider(
                "text/plain", [size](size_t offset, httplib::DataSink& sink) {
                    // The last chunk is only what remains: 65537 bytes go out as 65536 at offset 0
                    // and 1 at offset 65536.
                    const std::string chunk(std::min<int64_t>(64 << 10, size - static_cast<int64_t>(offset)),
                                            'x');
                    sink.write(chunk.data(), chunk.size());
                    if (static_cast<int64_t>(offset + chunk.size()) >= size) sink.done();
                    return true;
                });
        });
        port = std::to_string(server.bind_to_any_port("127.0.0.1"));
        listening = std::async(std::launch::async, [this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~HttpClientTest() override {
        client.reset();
        // The waiting handler must return before the server can wind down, or the destruction of
        // listening would wait forever.
        testOver.set_value();
        server.stop();
    }

    std::string at(const std::string& path, const std::string& host = "127.0.0.1") const {
        return "http://" + host + ':' + port + path;
    }
    Http::Reply fetch(const Http::Request& request) {
        std::vector<Http::Reply> replies;
        client->send(request, [&](const Http::Reply& reply) { replies.push_back(reply); });
        EXPECT_TRUE(replies.empty()) << "the reply must come later";
        client->waitUntilIdle();
        EXPECT_EQ(replies.size(), 1);
        return replies.at(0);
    }

    QtRuntime qt;
    httplib::Server server;
    std::string port;
    std::promise<void> testOver;
    // Declared after server, so destroyed before it: the destructor of a future from std::async
    // waits until listen_after_bind has returned.
    std::future<void> listening;
    std::optional<HttpClient> client{std::in_place, "ko-KR"};
};

TEST_F(HttpClientTest, GetsPostsAndFollowsSafeRedirectsPastAnyProxy) {
    // Nothing is expected to listen on port 1, so a request that heeded the proxy would fail.
    setenv("http_proxy", "http://127.0.0.1:1", true);
    EXPECT_EQ(fetch({at("/language")}), "ko-KR");
    EXPECT_EQ(fetch({at("/echo"), "application/json", "{\"name\":\"벌\"}"}),
              "application/json {\"name\":\"벌\"}");
    EXPECT_EQ(fetch({at("/go?to=/language")}), "ko-KR");
    unsetenv("http_proxy");
}

TEST_F(HttpClientTest, EveryFailureIsOneEmptyReply) {
    // 0.0.0.0 reaches the test's server, yet is not a loopback address.
    const std::string unsafe = at("/language", "0.0.0.0");
    const std::vector<std::string> urls{
        at("/missing"), unsafe, at("/go?to=" + unsafe), "http://127.0.0.1:1/", "file:///etc/hostname", ""};
    for (const std::string& url : urls) EXPECT_EQ(fetch({url}), std::nullopt) << url;

    // The handler gives no answer while the test runs, so only the limit of 50 ms can end this
    // request.
    client.emplace("en-US", 50ms);
    EXPECT_EQ(fetch({at("/stall")}), std::nullopt);
}

TEST_F(HttpClientTest, SendsACredentialOnlyWhenItHasOne) {
    EXPECT_EQ(fetch({at("/credential")}), "none");
    EXPECT_EQ(fetch({.url = at("/credential"), .authorization = "Bearer 0123"}), "Bearer 0123");
}

// A 200 MB reply once took the process to 1 GB.
TEST_F(HttpClientTest, AReplyTooLargeFailsInTransport) {
    /// The size of the reply, or -1 for a failure.
    const auto sized = [this](int64_t bytes, const char* how) -> int64_t {
        // The suffix decides how the server replies: with &announced the length goes ahead in a
        // header, without it the body comes in chunks.
        const Http::Reply reply = fetch({at("/sized?bytes=" + std::to_string(bytes) + how)});
        return reply ? static_cast<int64_t>(reply->size()) : -1;
    };
    for (const char* how : {"", "&announced"}) {
        // The limit itself is still allowed; one byte more is a failure.
        EXPECT_EQ(sized(HttpClient::MAX_REPLY_BYTES, how), HttpClient::MAX_REPLY_BYTES) << how;
        EXPECT_EQ(sized(HttpClient::MAX_REPLY_BYTES + 1, how), -1) << how;
        EXPECT_EQ(sized(HttpClient::MAX_REPLY_BYTES + 1000, how), -1) << how;
    }
    EXPECT_EQ(sized(200 << 20, ""), -1);
}

TEST_F(HttpClientTest, WaitsForRequestsThatRepliesSend) {
    Http::Reply second;
    // The second request starts inside the first reply's callback. A wait that counted only the
    // requests known at its start would return with second still empty.
    client->send({at("/language")}, [&](const Http::Reply&) {
        client->send({at("/language")}, [&](const Http::Reply& reply) { second = reply; });
    });
    client->waitUntilIdle();
    EXPECT_EQ(second, "ko-KR");
}

TEST(AddressTest, NoRedirectLowersTheSafety) {
    EXPECT_TRUE(isSafeRedirect(QUrl("http://localhost/"), QUrl("https://example.org/")));
    EXPECT_TRUE(isSafeRedirect(QUrl("http://localhost/"), QUrl("http://[::1]:8080/")));
    EXPECT_FALSE(isSafeRedirect(QUrl("https://example.org/"), QUrl("http://127.0.0.1/")));
    // The whole host counts: this one merely begins like a loopback address, and in the next line
    // localhost is a user name before the host example.org.
    EXPECT_FALSE(isSafeRedirect(QUrl("http://localhost/"), QUrl("http://127.0.0.1.example.org/")));
    EXPECT_FALSE(isSafeRedirect(QUrl("http://localhost/"), QUrl("http://localhost@example.org/")));
}

}  // namespace
}  // namespace velko::host
