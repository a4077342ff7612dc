#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <condition_variable>
#include <mutex>
#include <nlohmann/json.hpp>
#include <regex>
#include <thread>
#include <tuple>

#include "backend/Accounts.h"
#include "backend/RawConnection.h"
#include "backend/Server.h"

namespace velko::backend {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Json = nlohmann::json;
using testing::HasSubstr;
using testing::Not;

const std::string EMAIL = "mina@example.org";
const std::string PASSWORD = "honey&bee+1";

std::string contentsOf(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

Json play(int64_t time, int game, int score, const char* date = "20260302") {
    return {{"PlayTime", time}, {"GameNo", game}, {"Score", score}, {"CalendarDate", date}};
}

Json badge(int64_t time, const char* type) {
    return {{"GetTime", time}, {"Type", type}, {"Games", "1,2"}, {"Animal", "01"}, {"Used", 0}};
}

Json changed(Json object, const char* key, Json value) {
    object[key] = std::move(value);
    return object;
}

/// Waits for a condition that another thread of the server makes true. Nothing signals it, so it is looked at
/// now and then, for a minute at most.
bool eventually(const std::function<bool()>& condition) {
    for (const auto limit = std::chrono::steady_clock::now() + 1min; std::chrono::steady_clock::now() < limit;
         std::this_thread::sleep_for(10ms)) {
        if (condition()) return true;
    }
    return condition();
}

/// A server with one account, spoken to over real HTTP.
class Backend : public testing::Test {
protected:
    void SetUp() override {
        std::string folder = fs::temp_directory_path() / "velkoqz-backend-XXXXXX";
        _options = {
            .storage = mkdtemp(folder.data()), .now = [this] { return _now.load(); }, .cheapHashing = true};
        _options.catalogue = _options.storage / "policy.xml";
        std::ofstream(_options.catalogue) << R"(<data><source>
            <activity no="1" className="attention.arrowswipe.ArrowSwipe" fullscore="100"/>
            <activity no="2" className="observation.differences.Differences" fullscore="300"/></source></data>)";
        restart();
        const Json enrolled = post("appEnrollUser", enrolment().dump());
        ASSERT_EQ(enrolled["result"], "succeded");
        _session = enrolled["session"];
    }

    void TearDown() override {
        releaseTheTurn();
        _server.reset();
        fs::remove_all(_options.storage);
    }

    void restart() {
        _server.reset();
        _server.emplace(_options);
        const std::string url = _server->baseUrl();
        const size_t path = url.find('/', std::size("http://"));
        _client.emplace(url.substr(0, path));
        _prefix = url.substr(path);
    }

    static Json enrolment(const Json& changes = Json::object()) {
        Json request = {{"email", EMAIL},          {"password", PASSWORD},      {"nickname", "Mina"},
                        {"startDate", "20260302"}, {"installDate", "20260302"}, {"period", 1}};
        request.update(changes);
        return request;
    }

    /// With the fixture's session, unless another is given.
    httplib::Result send(const std::string& function, const std::string& body,
                         const std::optional<std::string>& session = std::nullopt) {
        const std::string bearer = session.value_or(_session);
        const httplib::Headers headers =
            bearer.empty() ? httplib::Headers() : httplib::Headers{{"Authorization", "Bearer " + bearer}};
        return _client->Post(_prefix + function, headers, body, "application/json");
    }
    Json post(const std::string& function, const std::string& body,
              const std::optional<std::string>& session = std::nullopt) {
        return Json::parse(send(function, body, session).value().body);
    }
    std::string result(const std::string& function, const Json& request,
                       const std::optional<std::string>& session = std::nullopt) {
        return post(function, request.dump(), session)["result"];
    }
    Json postForm(const std::string& function, const Json& request) {
        const httplib::Headers headers = {{"Authorization", "Bearer " + _session}};
        return Json::parse(
            _client->Post(_prefix + function, headers, httplib::Params{{"data", request.dump()}})
                .value()
                .body);
    }
    httplib::Response get(const std::string& path, const httplib::Params& query = {},
                          const char* language = "en") {
        return _client->Get(_prefix + path, query, {{"Accept-Language", language}}).value();
    }

    /// The back end's file and its log, if it has one.
    std::string storedBytes() const {
        std::string bytes = contentsOf(_options.storage / "backend.db");
        if (const fs::path log = _options.storage / "backend.db-wal"; fs::exists(log))
            bytes += contentsOf(log);
        return bytes;
    }

    /// From a device that holds no session, as a guesser's or a new one.
    std::string logIn(const std::string& password) {
        return result("appLoginUser", {{"email", EMAIL}, {"password", password}}, "");
    }
    int logInStatus(const std::string& password, const std::string& email = EMAIL,
                    const std::string& session = "") {
        return send("appLoginUser", Json{{"email", email}, {"password", password}}.dump(), session)->status;
    }
    Json user() {
        return post("appLoginUser", Json{{"email", EMAIL}, {"password", PASSWORD}}.dump())["user"];
    }
    std::string upload(const std::string& function, const std::vector<Json>& rows) {
        return result(function, {{"email", EMAIL}, {"recordset", rows}});
    }
    httplib::Response analysis(const std::string& password = PASSWORD) {
        return get("views/cognara.html", {{"email", EMAIL}, {"password", password}});
    }

    /// The token of the one link in the outbox, which has to lead to the running server, once it is not
    /// `earlier`: the link is written after the answer.
    std::string tokenInOutbox(const std::string& earlier = "") {
        std::string message;
        EXPECT_TRUE(eventually([&] {
            const fs::directory_iterator outbox(_options.storage / "outbox");
            message = outbox == fs::directory_iterator() ? "" : contentsOf(*outbox);
            return !message.empty() && (earlier.empty() || message.find(earlier) == std::string::npos);
        }));
        const std::string link = _server->baseUrl() + "views/reset.html?token=";
        EXPECT_THAT(message, HasSubstr(link));
        const size_t start = message.find(link) + link.size();
        return message.substr(start, message.find('\n', start) - start);
    }
    int setPassword(const std::string& token, const std::string& password, const std::string& repeated) {
        const httplib::Params form = {{"token", token}, {"password", password}, {"repeated", repeated}};
        return _client->Post(_prefix + "views/reset.html", form).value().status;
    }

    /// Restarts the server with a clock that can hold the one turn in which requests are answered.
    void restartWithAHeldTurn() {
        _options.now = [gate = _gate, clock = _options.now] {
            std::unique_lock lock(gate->mutex);
            gate->held = gate->holding;
            gate->changed.notify_all();
            gate->changed.wait(lock, [&] { return !gate->holding; });
            return clock();
        };
        restart();
    }
    /// Holds the answer to what `send` sends, and with it the turn, until `releaseTheTurn`: what a flood sent
    /// meanwhile leaves in the queue depends on the queue's bounds alone, and not on how fast this side
    /// sends.
    bool holdTheTurnWith(const std::function<void()>& send) {
        std::unique_lock lock(_gate->mutex);
        _gate->holding = true;
        send();
        return _gate->changed.wait_for(lock, 1min, [&] { return _gate->held; });
    }
    void releaseTheTurn() {
        const std::scoped_lock lock(_gate->mutex);
        _gate->holding = false;
        _gate->changed.notify_all();
    }

    /// The Monday of the plays that the tests upload.
    std::atomic<std::chrono::system_clock::time_point> _now{
        std::chrono::sys_days(std::chrono::year(2026) / 3 / 2) + std::chrono::hours(10)};
    Options _options;
    std::optional<Server> _server;
    std::optional<httplib::Client> _client;
    std::string _prefix;
    std::string _session;
    struct Gate {
        std::mutex mutex;
        std::condition_variable changed;
        bool holding = false;
        bool held = false;  ///< Whether an answer reads the clock while the turn is held.
    };
    std::shared_ptr<Gate> _gate = std::make_shared<Gate>();
};

TEST_F(Backend, LogsInWithTheRightPasswordOnly) {
    restart();
    const Json record = user();
    EXPECT_EQ(record["nickname"], "Mina");
    EXPECT_EQ(record["curriculum"]["id"], "n01");
    EXPECT_EQ(record["dotori"], 0);
    EXPECT_EQ(logIn("wrong"), "fail");
    EXPECT_EQ(result("appLoginUser", {{"email", EMAIL}}), "fail");
    EXPECT_EQ(result("appLoginUser", {{"email", "' OR ''='"}, {"password", PASSWORD}}), "none");
    EXPECT_EQ(result("appEnrollUser", enrolment({{"email", "MINA@example.org"}})), "duplicated");
}

TEST_F(Backend, KeepsPasswordsOutOfRepliesAndStorage) {
    EXPECT_THAT(user().dump(), Not(testing::ContainsRegex("assword|argon2|honey&")));
    const std::string stored = storedBytes();
    EXPECT_NE(stored.find("$argon2id$"), std::string::npos);
    EXPECT_EQ(stored.find(PASSWORD), std::string::npos);

    // A new password leaves nothing of the old one's hash, in the file or in its log.
    static const std::regex HASH(R"(\$argon2id\$[A-Za-z0-9$=,+/]{40,})");
    std::smatch old;
    ASSERT_TRUE(std::regex_search(stored, old, HASH));
    const std::string oldHash = old.str();
    result("appRequestPasswordReset", {{"email", EMAIL}});
    ASSERT_EQ(setPassword(tokenInOutbox(), "new-secret-2", "new-secret-2"), 200);
    EXPECT_EQ(storedBytes().find(oldHash), std::string::npos);
    EXPECT_NE(storedBytes().find("$argon2id$"), std::string::npos) << "the new one's is kept";
}

TEST_F(Backend, AnswersOnlyUnderAPrefixThatChangesAtEachStart) {
    const std::string earlier = _prefix;
    restart();
    EXPECT_EQ(_client->Get(earlier + "Get_Curriculums")->status, 404);
    EXPECT_EQ(_client->Get("/Get_Curriculums")->status, 404);
    _options.randomPrefix = false;
    restart();
    EXPECT_EQ(_client->Get("/Get_Curriculums")->status, 200);

    _options.port = std::stoi(_server->baseUrl().substr(_server->baseUrl().rfind(':') + 1));
    EXPECT_THROW(Server{_options}, std::runtime_error);
}

TEST_F(Backend, RefusesBadRequestsAndChangesNothing) {
    const Json before = user();
    const std::string other = "other@example.org";
    const std::vector<std::pair<std::string, Json>> requests = {
        {"appEnrollUser", enrolment({{"email", "other@example"}})},
        {"appEnrollUser", enrolment({{"email", other}, {"password", "nodigits!"}})},
        {"appEnrollUser", enrolment({{"email", other}, {"nickname", "벌"}})},
        {"appEnrollUser", enrolment({{"email", other}, {"startDate", "20260230"}})},
        {"appUpdateUser", {{"email", other}, {"nickname", "Nobody"}}},
        {"appUpdateUser", {{"email", EMAIL}, {"nickname", "Changed"}, {"dotori", "many"}}},
        {"appUpdateUser", {{"email", EMAIL}, {"dotori", -1}}},
        {"appUpdateUser", {{"email", EMAIL}, {"dotori", 1e30}}},
        {"appUpdateUser", {{"email", EMAIL}, {"curriculum", {{"id", "x"}}}}},
        {"appPutBadges", {{"email", EMAIL}, {"recordset", {badge(1, "a"), badge(2, "?")}}}},
        {"appUpdateGameData", {{"email", EMAIL}, {"recordset", {play(1, 1, 5), 7}}}},
        {"appUpdateGameData", {{"email", EMAIL}, {"recordset", {play(1, 1, 5), play(2, 99, 5)}}}},
        {"appUpdateGameData", {{"email", EMAIL}, {"recordset", {play(1, 1, 10'001)}}}},
        {"appUpdateGameData", {{"email", EMAIL}, {"recordset", {play(1, 1, -1)}}}},
        {"appUpdateGameData", {{"email", EMAIL}, {"recordset", {play(1, 1, 5, "20261301")}}}},
        {"appUpdateGameData",
         {{"email", EMAIL}, {"recordset", Json(std::vector<Json>(2'501, play(1, 1, 5)))}}},
        {"appPutBadges", {{"email", EMAIL}, {"recordset", Json(std::vector<Json>(2'501, badge(1, "a")))}}},
        {"appPutBadges", {{"email", EMAIL}, {"recordset", {changed(badge(1, "a"), "Used", 2)}}}},
        {"appPutBadges",
         {{"email", EMAIL}, {"recordset", {changed(badge(1, "a"), "Games", std::string(65, '1'))}}}},
        {"appUpdateUser", {{"email", EMAIL}, {"dotori", 100'000'001}}},
        {"appUpdateUser", {{"email", EMAIL}, {"period", 10'001}}},
        {"appUpdateScore", {{"email", EMAIL}, {"activity", "ArrowSwipe"}, {"score", 1'000'000'000}}},
        {"appUpdateScore", {{"email", EMAIL}, {"activity", "Unknown"}, {"score", 5}}},
        {"appUpdateScore", {{"email", other}, {"activity", "ArrowSwipe"}, {"score", 5}}},
        {"appRequestPasswordReset", {{"email", "nobody"}}},
        {"Delete_Account", {{"email", EMAIL}, {"password", "wrong"}}},
        {"appLoginUser", {{"email", 7}}},
        {"appLoginUser", {EMAIL, PASSWORD}},
        {"appUpdateUser", {{"email", EMAIL}, {"nickname", std::string("Mi\0na", 5)}}},
        {"appUpdateUser", {{"email", EMAIL}, {"nickname", "Mi\nna"}}},
        {"appUpdateUser", {{"email", EMAIL}, {"nickname", "Mi\u0085na"}}},
        {"appUpdateUser", {{"email", EMAIL}, {"nickname", "\u202Eanim"}}},
        {"appUpdateUser", {{"email", EMAIL}, {"nickname", "Mi\u200Bna"}}},
        {"appUpdateUser", {{"email", EMAIL}, {"nickname", "Mina\U000E0041"}}},
        // Names that show nothing, or break the line, or that no face draws.
        {"appUpdateUser", {{"email", EMAIL}, {"nickname", "\u3164\u3164"}}},
        {"appUpdateUser", {{"email", EMAIL}, {"nickname", "\u2800\u2800\u2800"}}},
        {"appUpdateUser", {{"email", EMAIL}, {"nickname", "    "}}},
        {"appUpdateUser", {{"email", EMAIL}, {"nickname", "\u3000\u00A0 "}}},
        {"appUpdateUser", {{"email", EMAIL}, {"nickname", "Mi\u2028na"}}},
        {"appUpdateUser", {{"email", EMAIL}, {"nickname", "Mina\uFFFF"}}},
        {"appUpdateUser", {{"email", EMAIL}, {"nickname", "Mina\U0010FFFE"}}},
        {"appUpdateUser", {{"email", EMAIL}, {"nickname", "Mina\uE000"}}},
        {"appUpdateUser", {{"email", EMAIL}, {"nickname", "Mina\U0001F41D\U0001F308"}}},
        {"appUpdateUser", {{"email", EMAIL}, {"nickname", "Mina\U0001F1F0\U0001F1F7"}}},
    };
    for (const auto& [function, request] : requests) EXPECT_EQ(result(function, request), "fail") << request;
    for (const std::string& body :
         {std::string("{\"email\":"), std::string("\xFF"), std::string(100'000, '[')}) {
        EXPECT_EQ(post("appUpdateUser", body)["result"], "fail");
    }
    const Json oversized = {
        {"email", EMAIL}, {"nickname", "Changed"}, {"padding", std::string(2 << 20, 'x')}};
    EXPECT_EQ(result("appUpdateUser", oversized), "fail");

    EXPECT_EQ(user(), before);
    EXPECT_EQ(result("appLoginUser", {{"email", other}}), "none");
    EXPECT_THAT(analysis().body, HasSubstr("<b>0</b>Plays"));
}

TEST_F(Backend, UpdatesTheUserInBothRequestForms) {
    EXPECT_EQ(result("appUpdateUser", {{"email", EMAIL}, {"dotori", 450}}), "succeded");
    // Any script, marks, signs and spaces between what shows.
    for (const char* nickname : {"Ana María", "김 민지", "Zoë ☺", "O'Neil-2", "ㅋㅋ", "  Mina  "})
        EXPECT_EQ(result("appUpdateUser", {{"email", EMAIL}, {"nickname", nickname}}), "succeded")
            << nickname;
    EXPECT_EQ(result("appUpdateUser", {{"email", EMAIL}, {"nickname", "꿀벌 & co"}}), "succeded");
    const Json curriculum = Json::parse(get("Get_Curriculums").body)["records"][1];
    const Json reply =
        postForm("appUpdateUser",
                 {{"email", EMAIL}, {"curriculum", curriculum}, {"startDate", "20260406"}, {"period", 1}});
    EXPECT_EQ(reply["user"], user());
    EXPECT_EQ(user()["curriculum"], curriculum);
    EXPECT_EQ(user()["startDate"], "20260406");
    EXPECT_EQ(user()["dotori"], 450);
    EXPECT_EQ(user()["nickname"], "꿀벌 & co");
}

// A form of any site could post a log-in or a deletion to a back end without a prefix.
TEST_F(Backend, TakesFormsOnlyWhereTheApplicationSendsThemAndNothingFromAnotherSite) {
    EXPECT_EQ(postForm("appLoginUser", {{"email", EMAIL}, {"password", PASSWORD}})["result"], "fail");
    EXPECT_EQ(postForm("appUpdateUser", {{"email", EMAIL}, {"nickname", "Mina"}})["result"], "succeded");
    const std::string body = Json{{"email", EMAIL}, {"password", PASSWORD}}.dump();
    const auto from = [&](const httplib::Headers& headers) {
        return _client->Post(_prefix + "appLoginUser", headers, body, "application/json")->status;
    };
    EXPECT_EQ(from({{"Origin", "https://elsewhere.example"}}), 403);
    EXPECT_EQ(from({{"Sec-Fetch-Site", "cross-site"}}), 403);
    const std::string own = _server->baseUrl().substr(0, _server->baseUrl().find('/', std::size("http://")));
    EXPECT_EQ(from({{"Origin", own}, {"Sec-Fetch-Site", "same-origin"}}), 200);
    EXPECT_EQ(
        get("views/play.html").get_header_value("Content-Security-Policy").find("frame-ancestors 'none'") !=
            std::string::npos,
        true);
}

// Eight log-ins on another device once signed the first one out, and all its uploads failed after that.
TEST_F(Backend, SigningInElsewhereKeepsADeviceSignedIn) {
    for (int start = 0; start < 40; ++start) {
        _now = _now.load() + 30s;
        ASSERT_EQ(logIn(PASSWORD), "succeded");
    }
    EXPECT_EQ(upload("appUpdateGameData", {play(1, 1, 50)}), "succeded");
}

TEST_F(Backend, StoresAnUploadSentTwiceOnce) {
    const std::vector<Json> badges = {badge(1'772'000'000'000, "b"), badge(1'772'000'000'001, "c")};
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(upload("appPutBadges", badges), "succeded");
        EXPECT_EQ(upload("appUpdateGameData", {play(1, 1, 50), play(2, 1, 60)}), "succeded");
        EXPECT_EQ(result("appUpdateScore", {{"email", EMAIL}, {"activity", "ArrowSwipe"}, {"score", 60}}),
                  "succeded");
    }
    EXPECT_EQ(user()["badges"], Json(badges));
    EXPECT_THAT(analysis().body, HasSubstr("<b>2</b>Plays"));
}

TEST_F(Backend, GivesReferenceFiguresOnlyFromEnoughPlays) {
    std::vector<Json> plays;
    for (int i = 0; i < 30; ++i) plays.push_back(play(i, 2, i % 2 ? 100 : 300));
    for (int i = 0; i < 29; ++i) plays.push_back(play(i, 1, i));
    EXPECT_EQ(Json::parse(get("Get_BPIData").body), Json::parse(R"({"bpiData": {}})"));
    upload("appUpdateGameData", plays);
    EXPECT_EQ(Json::parse(get("Get_BPIData").body),
              Json::parse(R"({"bpiData": {"FindDifferences": {"mean": 200, "stddev": 100}}})"));
}

TEST_F(Backend, DeletingAnAccountLeavesNothingOfIt) {
    upload("appPutBadges", {badge(1, "a")});
    upload("appUpdateGameData", {play(1, 1, 50)});
    result("appRequestPasswordReset", {{"email", EMAIL}});
    EXPECT_EQ(postForm("Delete_Account", {{"email", EMAIL}, {"password", PASSWORD}})["result"], "succeded");
    EXPECT_EQ(logIn(PASSWORD), "none");
    EXPECT_TRUE(fs::is_empty(_options.storage / "outbox"));
    EXPECT_EQ(storedBytes().find(EMAIL), std::string::npos) << "neither in the file nor in its log";

    result("appEnrollUser", enrolment());
    EXPECT_TRUE(user()["badges"].empty());
    EXPECT_THAT(analysis().body, HasSubstr("<b>0</b>Plays"));
}

TEST_F(Backend, KnowsAnAdministratorOnlyWhenOneIsSet) {
    const auto verify = [this](const char* id, const char* pin) {
        return postForm("Get_Manager", {{"email", id}, {"password", pin}})["result"];
    };
    EXPECT_EQ(verify("", ""), "fail");
    _options.adminId = "admin@example.org";
    _options.adminPin = "4711";
    restart();
    EXPECT_EQ(verify("admin@example.org", "4712"), "fail");
    EXPECT_EQ(verify("other@example.org", "4711"), "fail");
    EXPECT_EQ(verify("admin@example.org", "4711"), "succeded");
}

TEST_F(Backend, AResetLinkOutlivesARestartAndWorksOnce) {
    EXPECT_EQ(result("appRequestPasswordReset", {{"email", EMAIL}}), "succeeded");
    restart();
    const std::string token = tokenInOutbox();
    EXPECT_THAT(get("views/reset.html", {{"token", token}}).body, HasSubstr(EMAIL));

    setPassword(token, "weak", "weak");
    setPassword(token, "new-secret-2", "new-secret-3");
    EXPECT_EQ(logIn(PASSWORD), "succeded");

    EXPECT_EQ(setPassword(token, "new-secret-2", "new-secret-2"), 200);
    EXPECT_EQ(setPassword(token, "new-secret-4", "new-secret-4"), 403);
    EXPECT_EQ(logIn(PASSWORD), "fail");
    EXPECT_EQ(logIn("new-secret-2"), "succeded");
}

// Three requests from anywhere voided the link that the parent had been sent.
TEST_F(Backend, AResetLinkOutlivesLaterRequestsAndEndsAfterAnHour) {
    result("appRequestPasswordReset", {{"email", EMAIL}});
    const std::string first = tokenInOutbox();
    for (int ask = 0; ask < 3; ++ask) result("appRequestPasswordReset", {{"email", EMAIL}}, "");
    // A server that stops has run the errands of its requests.
    restart();
    EXPECT_EQ(tokenInOutbox(), first);
    _now = _now.load() + 59min;
    EXPECT_EQ(get("views/reset.html", {{"token", first}}).status, 200);
    _now = _now.load() + 1min;
    EXPECT_EQ(setPassword(first, "new-secret-2", "new-secret-2"), 403);
    result("appRequestPasswordReset", {{"email", EMAIL}});
    EXPECT_EQ(setPassword(tokenInOutbox(first), "new-secret-2", "new-secret-2"), 200);
}

TEST_F(Backend, KeepsWhatItCanOfADamagedDatabase) {
    const fs::path file = _options.storage / "backend.db";
    const auto spoilPage = [&](int page) {
        constexpr int PAGE_SIZE = 4096;
        _server.reset();
        std::fstream(file).seekp((page - 1) * PAGE_SIZE) << std::string(PAGE_SIZE, 'x');
        restart();
    };
    const auto upload = [&] {
        return result("appUpdateGameData", {{"email", EMAIL}, {"recordset", {play(1000, 1, 50)}}});
    };

    // Page 1 lists the tables, 2 and 3 hold the accounts, and 4 the plays.
    spoilPage(4);
    EXPECT_EQ(logIn(PASSWORD), "succeded");
    EXPECT_EQ(upload(), "succeded");

    // The pages of the accounts are whole, and the account outlives the list of tables.
    spoilPage(1);
    EXPECT_EQ(logIn(PASSWORD), "succeded");
    EXPECT_EQ(result("appEnrollUser", enrolment()), "duplicated");
    for (const char* aside : {"backend.db.damaged-1", "backend.db.damaged-2"})
        EXPECT_THAT(contentsOf(_options.storage / aside), HasSubstr(EMAIL));
}

// A file stands in the outbox's way, since permissions would not stop a test that runs as root.
TEST_F(Backend, StartsThoughItsOutboxCannotBeWritten) {
    fs::remove(_options.storage / "outbox");
    std::ofstream(_options.storage / "outbox") << "in the way";
    restart();
    EXPECT_EQ(logIn(PASSWORD), "succeded");
}

TEST_F(Backend, PagesAreSelfContainedInBothLanguages) {
    upload("appUpdateGameData", {play(1, 1, 50)});
    for (const char* page : {"views/play.html", "views/support.html", "views/cognara.html"}) {
        for (const auto& [language, close] : {std::pair{"fr-FR,ko", "Close"}, {"ko-KR,en;q=0.8", "닫기"}}) {
            const auto response = get(page, {{"email", EMAIL}, {"password", PASSWORD}}, language);
            EXPECT_EQ(response.status, 200) << page;
            EXPECT_THAT(response.body, HasSubstr(std::string(close) + "</a>"));
            EXPECT_THAT(response.body, Not(testing::ContainsRegex("https?:|src=|\\{\\{")));
        }
    }
}

TEST_F(Backend, TheAnalysisChartsPlaysForTheirOwnerAndEscapesTheNickname) {
    result("appUpdateUser", {{"email", EMAIL}, {"nickname", "<b>{{plays}}\"&"}});
    _now = _now.load() + std::chrono::days(7);
    upload("appUpdateGameData",
           {play(1, 1, 5, "20260302"), play(2, 1, 5, "20260308"), play(3, 2, 5, "20260309")});
    const std::string page = analysis().body;
    EXPECT_THAT(page, HasSubstr("&lt;b&gt;{{plays}}&quot;&amp;"));
    EXPECT_THAT(page, testing::ContainsRegex("Attention: 2.*>3/2<.*Observation: 1.*>3/9<"));

    const auto refused = analysis("wrong");
    EXPECT_EQ(refused.status, 403);
    EXPECT_THAT(refused.body, HasSubstr("href=\"close\""));
    EXPECT_THAT(refused.body, Not(HasSubstr("Plays")));
}

TEST_F(Backend, ALogInOrASignUpGivesASessionThatOnlyItsDigestIsKeptOf) {
    const Json reply = post("appLoginUser", Json{{"email", EMAIL}, {"password", PASSWORD}}.dump());
    const std::string session = reply["session"];
    EXPECT_THAT(session, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_NE(session, _session);
    EXPECT_EQ(result("appUpdateUser", {{"email", EMAIL}, {"dotori", 1}}, session), "succeded");
    EXPECT_EQ(result("appUpdateUser", {{"email", EMAIL}, {"dotori", 2}}, _session), "succeded");
    const std::string stored = contentsOf(_options.storage / "backend.db");
    for (const std::string& token : {session, _session}) EXPECT_EQ(stored.find(token), std::string::npos);
}

// Knowing an e-mail address was once enough to read an account and write to it.
TEST_F(Backend, OnlyASessionOfTheAccountChangesIt) {
    const std::string other = "other@example.org";
    const std::string theirs = post("appEnrollUser", enrolment({{"email", other}}).dump())["session"];
    const Json before = user();
    const Json curriculum = Json::parse(get("Get_Curriculums").body)["records"][1];
    const std::vector<std::pair<std::string, Json>> writes = {
        {"appUpdateUser", {{"email", EMAIL}, {"nickname", "Intruder"}}},
        {"appUpdateUser", {{"email", EMAIL}, {"dotori", 999}, {"startDate", "20200101"}}},
        {"appUpdateUser", {{"email", EMAIL}, {"curriculum", curriculum}}},
        {"appUpdateGameData", {{"email", EMAIL}, {"recordset", {play(1, 1, 50)}}}},
        {"appPutBadges", {{"email", EMAIL}, {"recordset", {badge(1, "a")}}}},
        {"appUpdateScore",
         {{"email", EMAIL}, {"nickname", "Mina"}, {"activity", "ArrowSwipe"}, {"score", 90}}},
    };
    for (const std::string& session : {std::string(), theirs, std::string(32, '0'), _session + "0"}) {
        for (const auto& [function, request] : writes) {
            EXPECT_EQ(result(function, request, session), "fail") << function << " with '" << session << "'";
        }
    }
    EXPECT_EQ(user(), before);
    EXPECT_THAT(analysis().body, HasSubstr("<b>0</b>Plays"));
    for (const auto& [function, request] : writes)
        EXPECT_EQ(result(function, request), "succeded") << function;
}

TEST_F(Backend, ASessionEndsWithItsTimeANewPasswordOrTheAccount) {
    const auto writes = [this](const std::string& session) {
        return result("appUpdateUser", {{"email", EMAIL}, {"dotori", 5}}, session);
    };
    for (int use = 0; use < 3; ++use) {
        _now = _now.load() + SESSION_LIFE - 1s;
        EXPECT_EQ(writes(_session), "succeded");
    }
    _now = _now.load() + SESSION_LIFE;
    EXPECT_EQ(writes(_session), "fail");

    const std::string session =
        post("appLoginUser", Json{{"email", EMAIL}, {"password", PASSWORD}}.dump())["session"];
    result("appRequestPasswordReset", {{"email", EMAIL}});
    EXPECT_EQ(setPassword(tokenInOutbox(), "new-secret-2", "new-secret-2"), 200);
    EXPECT_EQ(writes(session), "fail");

    const std::string last =
        post("appLoginUser", Json{{"email", EMAIL}, {"password", "new-secret-2"}}.dump())["session"];
    EXPECT_EQ(postForm("Delete_Account", {{"email", EMAIL}, {"password", "new-secret-2"}})["result"],
              "succeded");
    result("appEnrollUser", enrolment());
    EXPECT_EQ(writes(last), "fail");
}

// Forty made-up plays once moved every user's reference for a game to about a billion.
TEST_F(Backend, ScoresFarAboveTheFullScoreDoNotMoveTheReference) {
    std::vector<Json> plays;
    for (int i = 0; i < 30; ++i) plays.push_back(play(i, 2, i % 2 ? 100 : 300));
    upload("appUpdateGameData", plays);
    const Json reference = Json::parse(get("Get_BPIData").body);
    ASSERT_EQ(reference["bpiData"]["FindDifferences"]["mean"], 200);

    const std::string cheat = "cheat@example.org";
    const std::string session = post("appEnrollUser", enrolment({{"email", cheat}}).dump())["session"];
    std::vector<Json> made;
    for (int i = 0; i < 40; ++i) made.push_back(play(i, 2, 7'800));
    EXPECT_EQ(result("appUpdateGameData", {{"email", cheat}, {"recordset", made}}, session), "succeded");
    EXPECT_EQ(Json::parse(get("Get_BPIData").body), reference);

    // A strong player's plays far past the full score still count.
    std::vector<Json> strong;
    for (int i = 0; i < 30; ++i) strong.push_back(play(100 + i, 2, 3'600));
    upload("appUpdateGameData", strong);
    EXPECT_GT(Json::parse(get("Get_BPIData").body)["bpiData"]["FindDifferences"]["mean"].get<double>(), 200);
}

// 100,000 plays at 25 times the full score from one new account took a game's mean from 12 to 4,869, and a
// throw-away account could fill the disk with plays of every date there is.
TEST_F(Backend, NoAccountWeighsMoreThanAChildsWeek) {
    std::vector<Json> plays;
    for (int i = 0; i < 60; ++i) plays.push_back(play(i, 2, i % 2 ? 100 : 300));
    upload("appUpdateGameData", plays);
    const auto mean = [this] {
        return Json::parse(get("Get_BPIData").body)["bpiData"]["FindDifferences"]["mean"].get<double>();
    };
    ASSERT_EQ(mean(), 200);

    const std::string cheat = "cheat@example.org";
    const std::string session = post("appEnrollUser", enrolment({{"email", cheat}}).dump())["session"];
    const auto send = [&](std::vector<Json> rows) {
        return result("appUpdateGameData", {{"email", cheat}, {"recordset", std::move(rows)}}, session);
    };
    std::vector<Json> day(481, Json());
    for (int i = 0; i < 481; ++i) day[i] = play(1'000 + i, 2, 7'500);
    EXPECT_EQ(send(day), "fail") << "more than a child plays in a day";
    day.pop_back();
    EXPECT_EQ(send(day), "succeded");
    EXPECT_EQ(mean(), (60 * 200 + 60 * 300) / 120.0)
        << "sixty plays a week count, each at most the full score while the day began without figures";

    EXPECT_EQ(send({play(1, 2, 200, "20260305")}), "fail") << "three days ahead";
    EXPECT_EQ(send({play(1, 2, 200, "20260227")}), "fail") << "before the account was made";
    EXPECT_EQ(send({play(1, 2, 200, "20260304")}), "succeded");

    // What an account brought leaves with it, and the figures are the same after a start.
    std::vector<Json> more;
    for (int i = 0; i < 40; ++i) more.push_back(play(2'000 + i, 2, i % 2 ? 150 : 250, "20260301"));
    EXPECT_EQ(send(more), "succeded");
    EXPECT_EQ(postForm("Delete_Account", {{"email", EMAIL}, {"password", PASSWORD}})["result"], "succeded");
    const Json left = Json::parse(get("Get_BPIData").body);
    EXPECT_NEAR(left["bpiData"]["FindDifferences"]["mean"].get<double>(), (60 * 300 + 40 * 200) / 100.0,
                1e-6);
    restart();
    EXPECT_EQ(Json::parse(get("Get_BPIData").body), left);
}

/// ArrowSwipe played 60 times for a mean of 22, and accounts made only to upload 60 plays of 25 full scores.
class ThrowAwayAccounts : public Backend {
protected:
    void SetUp() override {
        Backend::SetUp();
        std::vector<Json> plays;
        for (int i = 0; i < 60; ++i) plays.push_back(play(i, 1, 12 + i % 3 * 10));
        upload("appUpdateGameData", plays);
    }
    double mean() {
        return Json::parse(get("Get_BPIData").body)["bpiData"]["ArrowSwipe"]["mean"].get<double>();
    }
    void throwAway(int number, const char* date) {
        const std::string email = "throwaway" + std::to_string(number) + "@example.org";
        const std::string session = post("appEnrollUser", enrolment({{"email", email}}).dump())["session"];
        std::vector<Json> made;
        for (int i = 0; i < 60; ++i) made.push_back(play(i, 1, 2'500, date));
        ASSERT_EQ(result("appUpdateGameData", {{"email", email}, {"recordset", made}}, session), "succeded");
    }
};

// Twenty throw-away accounts moved a mean of 22 to 1,250: each play moved the bound that clamped the next.
TEST_F(ThrowAwayAccounts, MoveAMeanByLessThanAFullScore) {
    ASSERT_EQ(mean(), 22);
    for (int day = 1; day <= 2; ++day) {
        _now = _now.load() + std::chrono::days(1);
        for (int account = 0; account < 10; ++account)
            throwAway(day * 100 + account, day == 1 ? "20260303" : "20260304");
        EXPECT_LE(mean(), 22 + 100 * day) << "a full score a day at the most";
    }
    EXPECT_GT(mean(), 22) << "the plays count, within bounds";
}

// Three restarts in one day, each after 100 throw-away accounts, moved a mean of 22 to 361: each start took
// the day's bounds anew from figures that the day's plays had moved.
TEST_F(ThrowAwayAccounts, LeaveADaysBoundsAsTheDayBeganThroughRestarts) {
    // Four deviations above a mean of 22, as the figures stood when the day began.
    const double dayBound = 22 + 4 * std::sqrt(200.0 / 3) + 1e-6;
    _now = _now.load() + std::chrono::days(1);
    for (int start = 0; start < 3; ++start) {
        for (int account = 0; account < 20; ++account) throwAway(start * 100 + account, "20260303");
        EXPECT_LE(mean(), dayBound) << "after " << start << " restarts";
        restart();
    }
}

// Twelve refused uploads of 2,400 rows each wrote every row before the count refused them.
TEST_F(Backend, ADaysPlaysAreCountedBeforeAnyIsWritten) {
    std::vector<Json> day;
    for (int i = 0; i < 480; ++i) day.push_back(play(i, 1, 50));
    EXPECT_EQ(upload("appUpdateGameData", day), "succeded");
    EXPECT_EQ(upload("appUpdateGameData", day), "succeded") << "rows sent again count once";
    EXPECT_EQ(upload("appUpdateGameData", {play(480, 1, 50)}), "fail");
    day.push_back(play(481, 1, 50, "20260303"));
    EXPECT_EQ(upload("appUpdateGameData", day), "succeded") << "another date";
    EXPECT_THAT(analysis().body, HasSubstr("<b>481</b>Plays"));
}

// Log-in ran at 24 guesses a second at one account, and all 10,000 PINs were tried in 4 s.
// A write to a peer that has gone, which the back end's threads make when a client hangs up, once ended the
// whole test run, and would end the application that hosts the back end.
TEST_F(Backend, AWriteToAPeerThatHasGoneFailsAndEndsNothing) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    close(ends[0]);
    const char byte = 0;
    EXPECT_EQ(write(ends[1], &byte, 1), -1);
    EXPECT_EQ(errno, EPIPE);
    close(ends[1]);
}

TEST_F(Backend, HoldsGuessesBackWithoutWaiting) {
    for (int guess = 0; guess < 6; ++guess) EXPECT_EQ(logIn("guess-" + std::to_string(guess)), "fail");
    const auto held = send("appLoginUser", Json{{"email", EMAIL}, {"password", PASSWORD}}.dump(), "");
    EXPECT_EQ(held->status, 429);
    EXPECT_EQ(held->get_header_value("Retry-After"), "1");
    const Json deletion = {{"email", EMAIL}, {"password", PASSWORD}};
    EXPECT_EQ(_client->Post(_prefix + "Delete_Account", httplib::Params{{"data", deletion.dump()}})->status,
              429);
    EXPECT_EQ(analysis().status, 403);
    _now = _now.load() + 1s;
    EXPECT_EQ(logIn(PASSWORD), "succeded");
    EXPECT_EQ(logIn("one more wrong"), "fail");

    // Guesses at an address without an account are held back as those at one with an account, and the
    // application's own requests, under its secret prefix, are never held back by sender.
    for (int guess = 0; guess < 6; ++guess) EXPECT_EQ(logInStatus("x", "nobody@example.org"), 200);
    EXPECT_EQ(logInStatus("x", "Nobody@example.org"), 429);
    for (int guess = 0; guess < 20; ++guess)
        EXPECT_EQ(logInStatus("x", "nobody" + std::to_string(guess) + "@example.org"), 200);
    EXPECT_EQ(logInStatus(PASSWORD), 200);

    // A sign-up at a known address tells that it has an account, so it counts as a guess at it.
    for (int guess = 0; guess < 6; ++guess) EXPECT_EQ(result("appEnrollUser", enrolment()), "duplicated");
    EXPECT_EQ(send("appEnrollUser", enrolment().dump())->status, 429);
    _now = _now.load() + 1s;
    EXPECT_EQ(logIn(PASSWORD), "succeded");

    // A few reset links at one address, then one more a minute at the most.
    const auto askReset = [this] {
        return send("appRequestPasswordReset", Json{{"email", "nobody@example.org"}}.dump())->status;
    };
    for (int ask = 0; ask < 4; ++ask) EXPECT_EQ(askReset(), 200);
    EXPECT_EQ(askReset(), 429);

    _options.adminId = "admin@example.org";
    _options.adminPin = "4711";
    restart();
    const auto verify = [this](const char* pin) {
        const Json request = {{"email", _options.adminId}, {"password", pin}};
        return _client->Post(_prefix + "Get_Manager", httplib::Params{{"data", request.dump()}})->status;
    };
    for (const char* pin : {"0000", "0001", "0002"}) EXPECT_EQ(verify(pin), 200);
    EXPECT_EQ(verify("0003"), 200);
    EXPECT_EQ(verify("4711"), 429);
    _now = _now.load() + 59s;
    EXPECT_EQ(verify("4711"), 429);
    _now = _now.load() + 1s;
    EXPECT_EQ(verify("4711"), 200);
}

// Every address of the loopback range reaches a server on 127.0.0.1: sending from ever other ones answered
// 300 log-ins of 300 and sprayed seven passwords at every account.
TEST_F(Backend, TheWholeLoopbackRangeIsOneSender) {
    _options.randomPrefix = false;
    restart();
    const int port = std::stoi(_server->baseUrl().substr(_server->baseUrl().rfind(':') + 1));
    const auto guessFrom = [port](int sender, const std::string& email) {
        const std::string from =
            "127.0." + std::to_string(sender / 250) + "." + std::to_string(2 + sender % 250);
        RawConnection connection(port, from.c_str());
        const std::string body = Json{{"email", email}, {"password", "guess-1234"}}.dump();
        connection.send(
            "POST /appLoginUser HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n"
            "Content-Length: " +
            std::to_string(body.size()) + "\r\n\r\n" + body);
        return connection.answer().substr(0, 12);
    };
    for (int guess = 0; guess < 21; ++guess) {
        EXPECT_EQ(guessFrom(guess, "nobody" + std::to_string(guess) + "@example.org"), "HTTP/1.1 200");
    }
    EXPECT_EQ(guessFrom(21, EMAIL), "HTTP/1.1 429");
    EXPECT_EQ(guessFrom(22, "nobody@example.org"), "HTTP/1.1 429");
    EXPECT_EQ(logInStatus(PASSWORD, EMAIL, _session), 200) << "a device that has signed in goes on";
    EXPECT_EQ(logInStatus(PASSWORD), 200) << "and so does a right password, which the guesser lacks";
}

// Fifteen guesses in 600 s refused the owner's right password 119 times of 120, a new password through the
// reset link was refused at once, and 20 guesses at any e-mails held every program of the machine back.
TEST_F(Backend, AGuesserKeepsNoOwnerOut) {
    _options.randomPrefix = false;
    restart();
    _session = post("appLoginUser", Json{{"email", EMAIL}, {"password", PASSWORD}}.dump(), "")["session"];
    int ownerIn = 0;
    int guessesLookedAt = 0;
    for (int second = 0; second < 600; second += 5) {
        if (second % 40 == 0) guessesLookedAt += logInStatus("guess-" + std::to_string(second)) == 200;
        if (second % 40 == 20) logInStatus("x", "nobody" + std::to_string(second) + "@example.org");
        ownerIn += logInStatus(PASSWORD, EMAIL, _session) == 200;
        _now = _now.load() + 5s;
    }
    EXPECT_EQ(ownerIn, 120) << "the owner's device, which holds a session";
    EXPECT_LT(guessesLookedAt, 15) << "the guesser is held back";
    EXPECT_EQ(logInStatus(PASSWORD), 429) << "a device that has never signed in";

    result("appRequestPasswordReset", {{"email", EMAIL}}, "");
    EXPECT_EQ(setPassword(tokenInOutbox(), "new-secret-2", "new-secret-2"), 200);
    EXPECT_EQ(logInStatus("new-secret-2"), 200) << "the new password lifts the hold";

    // Sign-ups from one sender are held back, past a class of children and its teachers.
    int signedUp = 0;
    for (int account = 0; account < 52; ++account) {
        const std::string email = "new" + std::to_string(account) + "@example.org";
        signedUp += send("appEnrollUser", enrolment({{"email", email}}).dump(), "")->status == 200;
    }
    EXPECT_EQ(signedUp, 51) << "fifty, and one when the first hold is due";
}

/// The status of a log-in or a sign-up sent from `peer` of the loopback range with the headers given, such as
/// those of a proxy.
std::string statusFrom(int port, const char* peer, const std::string& function, const Json& request,
                       const std::string& headers = "") {
    RawConnection connection(port, peer);
    const std::string body = request.dump();
    connection.send("POST /" + function + " HTTP/1.1\r\nHost: x\r\n" + headers +
                    "Content-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
                    "\r\n\r\n" + body);
    return connection.answer().substr(9, 3);
}

// Behind a proxy, 21 failed guesses from one family's address held the whole school, and every other family
// behind the proxy, back.
TEST_F(Backend, ClientsBehindATrustedProxyAreCountedByTheirOwnAddress) {
    _options.randomPrefix = false;
    _options.trustedProxies = {"127.0.0.2"};
    restart();
    const int port = std::stoi(_server->baseUrl().substr(_server->baseUrl().rfind(':') + 1));
    const auto guess = [port](const char* peer, const std::string& headers, int guess) {
        const Json request = {{"email", "nobody" + std::to_string(guess) + "@example.org"},
                              {"password", "x"}};
        return statusFrom(port, peer, "appLoginUser", request, headers);
    };
    const std::string guesser = "X-Forwarded-For: 198.51.100.1, 203.0.113.7\r\n";
    for (int i = 0; i < 21; ++i) EXPECT_EQ(guess("127.0.0.2", guesser, i), "200");
    EXPECT_EQ(guess("127.0.0.2", guesser, 100), "429") << "the guesser is held";
    EXPECT_EQ(guess("127.0.0.2", "Forwarded: for=203.0.113.7\r\n", 101), "429") << "whichever header says so";
    EXPECT_EQ(guess("127.0.0.2", "X-Forwarded-For: 203.0.113.7\r\n", 102), "429");
    EXPECT_EQ(guess("127.0.0.2", "X-Forwarded-For: 203.0.113.8\r\n", 103), "200") << "another family";
    EXPECT_EQ(guess("127.0.0.2", "Forwarded: for=\"[2001:db8::1]\"\r\n", 104), "200");
    EXPECT_EQ(guess("127.0.0.1", "", 105), "200") << "the proxy's own address";

    // A client that is not a proxy of ours cannot choose the address that it is counted under.
    for (int i = 0; i < 20; ++i) {
        const std::string claimed = "X-Forwarded-For: 192.0.2." + std::to_string(i) + "\r\n";
        EXPECT_EQ(guess("127.0.0.3", claimed, 200 + i), "200");
    }
    EXPECT_EQ(guess("127.0.0.3", "X-Forwarded-For: 192.0.2.99\r\n", 300), "429");
    EXPECT_EQ(guess("127.0.0.1", "", 301), "429") << "its guesses were the loopback's";
    EXPECT_EQ(guess("127.0.0.2", "X-Forwarded-For: 192.0.2.3\r\n", 302), "200") << "not 192.0.2.3's";
}

// Behind one address, 30 children logging in at the same moment got 13 answers of 503, and a class of 30
// could not sign up in one lesson: 11 got in, and then 429.
TEST_F(Backend, AClassBehindOneAddressSignsUpInALessonAndLogsInAtOnce) {
    _options.randomPrefix = false;
    _options.trustedProxies = {"127.0.0.2"};
    restart();
    const int port = std::stoi(_server->baseUrl().substr(_server->baseUrl().rfind(':') + 1));
    const auto child = [](const std::string& classroom, int number) {
        return classroom + std::to_string(number) + "@example.org";
    };
    for (const auto& [classroom, children] :
         {std::pair{std::string("first"), 30}, {std::string("second"), 40}}) {
        // A school of its own, whose every child is this one address.
        const std::string school = "X-Forwarded-For: 203.0.113." + std::to_string(children) + "\r\n";
        int signedUp = 0;
        for (int number = 0; number < children; ++number) {
            const Json request = enrolment({{"email", child(classroom, number)}});
            signedUp += statusFrom(port, "127.0.0.2", "appEnrollUser", request, school) == "200";
            _now = _now.load() + 1min;
        }
        EXPECT_EQ(signedUp, children) << "a class of " << children << ", a child a minute";

        // All at once: every request is sent before any is read.
        std::vector<std::unique_ptr<RawConnection>> logIns;
        for (int number = 0; number < children; ++number) {
            auto connection = std::make_unique<RawConnection>(port, "127.0.0.2");
            const std::string body = Json{{"email", child(classroom, number)}, {"password", PASSWORD}}.dump();
            std::string request = "POST /appLoginUser HTTP/1.1\r\nHost: x\r\n";
            request.append(school).append("Content-Type: application/json\r\nContent-Length: ");
            request.append(std::to_string(body.size())).append("\r\n\r\n").append(body);
            connection->send(request);
            logIns.push_back(std::move(connection));
        }
        int loggedIn = 0;
        for (const auto& connection : logIns) loggedIn += connection->answer().starts_with("HTTP/1.1 200");
        EXPECT_EQ(loggedIn, children) << "a class of " << children << " at the same moment";
        _now = _now.load() + 1h;
    }
}

// Guessing random e-mails for 600 s held the sender: 1 of 117 log-ins without a session, and 1 of 10
// sign-ups, of other families behind it got through.
TEST_F(Backend, AGuesserAtRandomAddressesHoldsNoOtherFamilyBack) {
    const std::string other = "other@example.org";
    ASSERT_EQ(result("appEnrollUser", enrolment({{"email", other}}), ""), "succeded");
    _options.randomPrefix = false;
    restart();
    int guessesAnswered = 0;
    int loggedIn = 0;
    int signedUp = 0;
    for (int second = 0; second < 600; ++second) {
        const int status = logInStatus("guess-1", "nobody" + std::to_string(second) + "@example.org");
        guessesAnswered += status == 200;
        if (second % 5 == 0) loggedIn += logInStatus(PASSWORD, other) == 200;
        if (second % 60 == 30) {
            const Json request = enrolment({{"email", "family" + std::to_string(second) + "@example.org"}});
            signedUp += send("appEnrollUser", request.dump(), "")->status == 200;
        }
        _now = _now.load() + 1s;
    }
    EXPECT_EQ(loggedIn, 120) << "another family's log-ins without a session";
    EXPECT_EQ(signedUp, 10) << "new families' sign-ups";
    EXPECT_LE(guessesAnswered, 22) << "the guesser learns nothing once it is held";
    EXPECT_EQ(logInStatus("wrong", other), 429) << "nor from a wrong password";
    EXPECT_EQ(send("appEnrollUser", enrolment({{"email", other}}).dump(), "")->status, 429)
        << "nor from a sign-up at an address that has an account";
}

// Guessing one parent's e-mail, the owner without a session got in 1 of 82 times; after a new password
// through the link, once and then 1 of 35, and the devices that had signed in before were strangers.
TEST_F(Backend, TheOwnerWhoSetsAPasswordThroughTheLinkStaysIn) {
    const std::string other = "other@example.org";
    const std::string theirs = post("appEnrollUser", enrolment({{"email", other}}).dump(), "")["session"];
    _options.randomPrefix = false;
    _options.trustedProxies = {"127.0.0.2"};
    restart();
    const int port = std::stoi(_server->baseUrl().substr(_server->baseUrl().rfind(':') + 1));
    // The owner is at 127.0.0.1; the guesser shares that sender with the first, and is elsewhere for the
    // second.
    for (const auto& [email, earlier, elsewhere] :
         {std::tuple{EMAIL, _session, false}, {other, theirs, true}}) {
        SCOPED_TRACE(elsewhere ? "a guesser elsewhere" : "a guesser at the owner's sender");
        int guessesLookedAt = 0;
        const auto guessEverySecond = [&, email = email, elsewhere = elsewhere](int second) {
            const Json guess = {{"email", email}, {"password", "guess-" + std::to_string(second)}};
            guessesLookedAt += elsewhere ? statusFrom(port, "127.0.0.2", "appLoginUser", guess,
                                                      "X-Forwarded-For: 203.0.113.66\r\n") == "200"
                                         : send("appLoginUser", guess.dump(), "")->status == 200;
        };
        for (int second = 0; second < 100; ++second) {
            guessEverySecond(second);
            _now = _now.load() + 1s;
        }
        ASSERT_EQ(logInStatus(PASSWORD, email), 429) << "the e-mail is held";
        guessesLookedAt = 0;

        // The owner signs in a few seconds after the new password, by when the guesser is held again.
        result("appRequestPasswordReset", {{"email", email}}, "");
        ASSERT_EQ(setPassword(tokenInOutbox(), "new-secret-2", "new-secret-2"), 200);
        int newDeviceIn = 0;
        int knownDeviceIn = 0;
        int analysisShown = 0;
        std::string session;
        std::string known = earlier;
        for (int second = 0; second < 600; ++second) {
            guessEverySecond(second);
            if (second % 10 == 5) {
                const Json logIn = {{"email", email}, {"password", "new-secret-2"}};
                // Each device keeps the session that its last log-in gave, as the application does.
                for (auto [device, in] : {std::pair{&session, &newDeviceIn}, {&known, &knownDeviceIn}}) {
                    const auto reply = send("appLoginUser", logIn.dump(), *device);
                    if (reply->status != 200) continue;
                    ++*in;
                    *device = Json::parse(reply->body)["session"];
                }
            }
            if (second % 60 == 30) {
                analysisShown +=
                    get("views/cognara.html", {{"email", email}, {"password", "new-secret-2"}}).status == 200;
            }
            _now = _now.load() + 1s;
        }
        EXPECT_EQ(knownDeviceIn, 60) << "a device whose session the new password ended stays known";
        // A guesser at the owner's own sender, with no mark to tell them apart, shares the sender's pass.
        if (elsewhere) {
            EXPECT_EQ(newDeviceIn, 60) << "the device that set the password, signed in and staying so";
            EXPECT_EQ(analysisShown, 10) << "the analysis page, from where the password was set";
        }
        EXPECT_LE(guessesLookedAt, 15) << "the guesser at the account is slowed as it was: 15 in 600 s";
        _now = _now.load() + 2h;
    }
}

// A device was known by its sessions only: once it had signed out, a guesser at its e-mail held it back as a
// stranger, at its log-in and at the analysis page.
TEST_F(Backend, ADeviceStaysKnownAfterItSignsOut) {
    _options.randomPrefix = false;
    restart();
    const std::string tablet = "0f8e3c2a-6b1d-4c5e-9a7f-2d4b6e8c0a13";
    const auto logInFrom = [this](const std::string& clientId, const std::string& password = PASSWORD) {
        const Json request = {{"email", EMAIL}, {"password", password}, {"clientId", clientId}};
        return send("appLoginUser", request.dump(), "")->status;
    };
    const auto analysisFrom = [this](const std::string& clientId) {
        return get("views/cognara.html", {{"email", EMAIL}, {"password", PASSWORD}, {"clientId", clientId}})
            .status;
    };
    // The tablet signs in, and then out: it keeps its mark and drops its session.
    ASSERT_EQ(logInFrom(tablet), 200);
    for (int guess = 0; guess < 30; ++guess) logInStatus("guess-" + std::to_string(guess));
    ASSERT_EQ(logInStatus(PASSWORD), 429) << "a stranger at the guesser's sender is held";

    EXPECT_EQ(logInFrom(tablet), 200) << "the tablet, without a session";
    EXPECT_EQ(analysisFrom(tablet), 200) << "and its analysis page";
    EXPECT_EQ(logInFrom("a mark that never signed in"), 429);
    EXPECT_NE(analysisFrom("a mark that never signed in"), 200);

    // The tablet is held by its own failures, as any device is, and by nobody else's.
    for (int guess = 0; guess < 6; ++guess) EXPECT_EQ(logInFrom(tablet, "wrong"), 200) << guess;
    EXPECT_EQ(logInFrom(tablet, "wrong"), 429);
    EXPECT_EQ(logInFrom(tablet), 429) << "until its hold lapses";
    _now = _now.load() + 2s;
    EXPECT_EQ(logInFrom(tablet), 200);
}

TEST(Throttle, NoFloodOfOtherNamesFreesAHeldOne) {
    auto now = std::chrono::system_clock::time_point();
    Throttle throttle({.freeFailures = 1, .firstHold = 1h, .longestHold = 1h, .memory = 1h},
                      [&] { return now; });
    throttle.fail("mina");
    throttle.fail("mina");
    for (int name = 0; name < 100'001; ++name) {
        if (name % 1000 == 0) now += 1s;
        throttle.fail(std::to_string(name));
    }
    EXPECT_GT(throttle.heldFor("mina"), 0s);
    throttle.fail("100000");
    EXPECT_GT(throttle.heldFor("100000"), 0s) << "the newest names are kept";
}

// 130,000 failures at fresh names dropped a parent's record as soon as its hold had lapsed: the guesser had 6
// free guesses again, and a hold of a second where it had earned 128.
TEST(Throttle, NoFloodOfOtherNamesWipesAHistoryWhoseHoldHasLapsed) {
    auto now = std::chrono::system_clock::time_point();
    const Throttle::Policy policy{.freeFailures = 5, .firstHold = 1s, .longestHold = 15min, .memory = 1h};
    Throttle throttle(policy, [&] { return now; });
    for (int guess = 0; guess < 12; ++guess) {
        now += throttle.heldFor("parent@example.org");
        throttle.fail("parent@example.org");
    }
    const auto earned = throttle.heldFor("parent@example.org");
    ASSERT_EQ(earned, 64s);
    now += earned;
    for (int name = 0; name < 130'000; ++name) throttle.fail("fresh" + std::to_string(name));
    throttle.fail("parent@example.org");
    EXPECT_EQ(throttle.heldFor("parent@example.org"), 128s);
}

TEST_F(Backend, AResetRequestSaysTheSameOfAnAddressWithoutAnAccount) {
    const auto ask = [this](const std::string& email) {
        return send("appRequestPasswordReset", Json{{"email", email}}.dump())->body;
    };
    EXPECT_EQ(ask("stranger@example.org"), ask(EMAIL));
    EXPECT_THAT(ask("stranger@example.org"), HasSubstr("\"succeeded\""));
    tokenInOutbox();
    EXPECT_EQ(std::distance(fs::directory_iterator(_options.storage / "outbox"), fs::directory_iterator()),
              1);
    const fs::perms permissions = fs::directory_iterator(_options.storage / "outbox")->status().permissions();
    EXPECT_EQ(permissions, fs::perms::owner_read | fs::perms::owner_write) << "a link that sets a password";
}

// Four clients trickling a header line every 4 s once stalled the server for 74 s, and 2,000 idle ones made a
// request wait over 40 s. How long a log-in waits beside them is measured by `./dev bench --backend`; here,
// that it is answered while the slow ones still wait, long before any of them would be cut off. (So many
// idle ones make room for themselves by closing the oldest that wait.)
TEST_F(Backend, SlowAndIdleClientsKeepNobodyWaiting) {
    _options.arrival = 10min;
    restart();
    const int port = std::stoi(_server->baseUrl().substr(_server->baseUrl().rfind(':') + 1));
    const auto stillWaiting = [](const std::vector<std::unique_ptr<RawConnection>>& slow) {
        return std::ranges::none_of(slow,
                                    [](const auto& connection) { return connection->hearsWithin(0ms); });
    };

    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int i = 0; i < 4; ++i) {
        slow.push_back(std::make_unique<RawConnection>(port));
        slow.back()->send("POST " + _prefix + "appLoginUser HTTP/1.1\r\nHost: x\r\n");
    }
    EXPECT_EQ(logIn(PASSWORD), "succeded");
    for (const auto& connection : slow) connection->send("X-Slow: 1\r\n");
    EXPECT_TRUE(stillWaiting(slow));

    std::vector<std::unique_ptr<RawConnection>> idle;
    for (int i = 0; i < 600; ++i) idle.push_back(std::make_unique<RawConnection>(port));
    ASSERT_TRUE(idle.back()->connected);
    EXPECT_EQ(logIn(PASSWORD), "succeded");

    // A request may come in pieces, as long as it is whole in time.
    RawConnection pieces(port);
    const std::string body = Json{{"email", EMAIL}, {"password", PASSWORD}}.dump();
    pieces.send("POST " + _prefix + "appLoginUser HTTP/1.1\r\nHost: x\r\nContent-Length: " +
                std::to_string(body.size()) + "\r\nExpect: 100-continue\r\n\r\n");
    EXPECT_TRUE(pieces.hearsWithin(1min));
    pieces.send(body);
    EXPECT_THAT(pieces.answer(), testing::AllOf(HasSubstr("100 Continue"), HasSubstr("succeded")));
}

TEST_F(Backend, ARequestThatIsNotWholeInTimeIsCutOffWithoutAnAnswerHoweverItTrickles) {
    _options.arrival = 500ms;
    restart();
    const int port = std::stoi(_server->baseUrl().substr(_server->baseUrl().rfind(':') + 1));
    RawConnection slow(port);
    slow.send("POST " + _prefix + "appLoginUser HTTP/1.1\r\nHost: x\r\n");
    // A line at a time, for a minute at most.
    for (int line = 0; line < 600 && !slow.hearsWithin(100ms); ++line) slow.send("X-Slow: 1\r\n");
    EXPECT_EQ(slow.answer(), "");
    EXPECT_TRUE(slow.closedByServer);
}

std::unique_ptr<RawConnection> sendRaw(int port, const std::string& path, const Json& request,
                                       const std::string& session = "") {
    return backend::sendRaw(port, path, request.dump(), session);
}

// One client sending 100 right log-ins a second made a plain log-in wait 15.8 s, and 1 MiB bodies, queued
// without a bound, grew the server by 320 MB.
TEST_F(Backend, AFloodOfWholeRequestsIsTurnedAwayBeyondTheQueue) {
    restartWithAHeldTurn();
    const int port = std::stoi(_server->baseUrl().substr(_server->baseUrl().rfind(':') + 1));
    const Json request = {{"email", EMAIL}, {"password", PASSWORD}};
    std::vector<std::unique_ptr<RawConnection>> flood;
    ASSERT_TRUE(holdTheTurnWith([&] { flood.push_back(sendRaw(port, _prefix + "appLoginUser", request)); }));
    for (int i = 1; i < 120; ++i) flood.push_back(sendRaw(port, _prefix + "appLoginUser", request));
    // One address queues 48 requests, the held one among them, a class's log-ins at once; the rest are
    // answered at once.
    const auto answered = [&] {
        return std::ranges::count_if(flood,
                                     [](const auto& connection) { return connection->hearsWithin(0ms); });
    };
    const bool judged = eventually([&] { return answered() >= 72; });
    const auto bystander = sendRaw(port, _prefix + "appLoginUser", request);
    const bool bystanderJudged = bystander->hearsWithin(1min);
    releaseTheTurn();
    ASSERT_TRUE(judged);
    EXPECT_TRUE(bystanderJudged);

    EXPECT_THAT(bystander->answer(), testing::StartsWith("HTTP/1.1 503"));
    std::map<std::string, int> statuses;
    for (const auto& connection : flood) {
        const std::string answer = connection->answer();
        ++statuses[answer.substr(0, 12)];
        if (answer.starts_with("HTTP/1.1 503")) {
            EXPECT_THAT(answer, HasSubstr("Retry-After: 1\r\n"));
        }
    }
    EXPECT_EQ(statuses["HTTP/1.1 503"], 72);
    EXPECT_GT(statuses["HTTP/1.1 200"], 0);
    EXPECT_EQ(statuses["HTTP/1.1 200"] + statuses["HTTP/1.1 429"], 48);
    _now = _now.load() + 1min;
    EXPECT_EQ(logIn(PASSWORD), "succeded");
}

// Requests went to the workers in the order that they came, so that a sender with 48 in the queue kept
// another sender's request waiting behind all of them.
TEST_F(Backend, ASendersFloodWaitsBehindItselfAndNotInFrontOfOthers) {
    _options.trustedProxies = {"127.0.0.2"};
    restartWithAHeldTurn();
    const int port = std::stoi(_server->baseUrl().substr(_server->baseUrl().rfind(':') + 1));
    const auto signUp = [](const std::string& name) { return enrolment({{"email", name + "@example.org"}}); };
    std::vector<std::unique_ptr<RawConnection>> flood;
    ASSERT_TRUE(
        holdTheTurnWith([&] { flood.push_back(sendRaw(port, _prefix + "appEnrollUser", signUp("f0"))); }));
    for (int i = 1; i < 60; ++i)
        flood.push_back(sendRaw(port, _prefix + "appEnrollUser", signUp("f" + std::to_string(i))));
    // Refusals begin once the sender's queue is full.
    const bool full = eventually([&] {
        return std::ranges::count_if(
                   flood, [](const auto& connection) { return connection->hearsWithin(0ms); }) >= 12;
    });
    RawConnection bystander(port, "127.0.0.2");
    const std::string body = signUp("bystander").dump();
    bystander.send("POST " + _prefix +
                   "appEnrollUser HTTP/1.1\r\nHost: x\r\nX-Forwarded-For: 203.0.113.5\r\n"
                   "Content-Type: application/json\r\nContent-Length: " +
                   std::to_string(body.size()) + "\r\n\r\n" + body);
    // The flood's next, refused once the bystander has come: connections are read in the order they come.
    const auto later = sendRaw(port, _prefix + "appEnrollUser", signUp("f60"));
    const bool bystanderCame = bystander.connected && later->hearsWithin(1min);
    releaseTheTurn();
    ASSERT_TRUE(full);
    ASSERT_TRUE(bystanderCame);
    EXPECT_THAT(bystander.answer(), testing::StartsWith("HTTP/1.1 200"));
    for (const auto& connection : flood) connection->answer();

    // Accounts are numbered as they are made.
    _server.reset();
    sqlite3* file = nullptr;
    ASSERT_EQ(sqlite3_open((_options.storage / "backend.db").c_str(), &file), SQLITE_OK);
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(
        file,
        "SELECT count(*) FROM Accounts WHERE email LIKE 'f%' AND id < (SELECT id FROM Accounts "
        "WHERE email = 'bystander@example.org')",
        -1, &query, nullptr);
    ASSERT_EQ(sqlite3_step(query), SQLITE_ROW);
    const int before = sqlite3_column_int(query, 0);
    sqlite3_finalize(query);
    sqlite3_close(file);
    EXPECT_LE(before, 6) << "the one under way, those that the other workers had taken, and one more";
    restart();
}

// At 200 uploads a second from one client with its own session, a bystander's log-in waited 11 s.
TEST_F(Backend, AClientFloodingWithItsSessionLeavesRoomForOthersAtItsAddress) {
    const std::string other = "other@example.org";
    ASSERT_EQ(result("appEnrollUser", enrolment({{"email", other}}), ""), "succeded");
    restartWithAHeldTurn();
    const int port = std::stoi(_server->baseUrl().substr(_server->baseUrl().rfind(':') + 1));
    std::vector<std::unique_ptr<RawConnection>> flood;
    const auto upload = [&](int time) {
        const Json rows = {{"email", EMAIL}, {"recordset", {play(time, 1, 50)}}};
        flood.push_back(sendRaw(port, _prefix + "appUpdateGameData", rows, _session));
    };
    ASSERT_TRUE(holdTheTurnWith([&] { upload(0); }));
    for (int i = 1; i < 120; ++i) upload(i);
    // One credential queues 8 requests, the held one among them; the rest are answered at once.
    const bool judged = eventually([&] {
        return std::ranges::count_if(
                   flood, [](const auto& connection) { return connection->hearsWithin(0ms); }) >= 112;
    });
    const auto bystander =
        sendRaw(port, _prefix + "appLoginUser", {{"email", other}, {"password", PASSWORD}});
    releaseTheTurn();
    ASSERT_TRUE(judged);

    EXPECT_THAT(bystander->answer(), testing::StartsWith("HTTP/1.1 200"));
    int turnedAway = 0;
    for (const auto& connection : flood) {
        const std::string answer = connection->answer();
        EXPECT_THAT(answer, testing::ContainsRegex("^HTTP/1.1 (200|503)"));
        turnedAway += answer.starts_with("HTTP/1.1 503");
    }
    EXPECT_EQ(turnedAway, 112);
}

// Under 64 descriptors, 100 idle connections made a log-in wait 9.7 s while the accept loop spun, and at
// 1,024 a flood left the database none to open its files with.
TEST_F(Backend, ConnectionsLeaveDescriptorsForTheDatabase) {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    // Given back, for the tests that run after this one in the same process.
    struct Restored {
        rlimit kept;
        ~Restored() { setrlimit(RLIMIT_NOFILE, &kept); }
    } const restored{limit};
    const auto open = static_cast<rlim_t>(std::distance(fs::directory_iterator("/proc/self/fd"), {}));
    limit.rlim_cur = open + 100;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
    restart();
    const int port = std::stoi(_server->baseUrl().substr(_server->baseUrl().rfind(':') + 1));

    const IdleClients idle(port, 200);
    ASSERT_TRUE(idle.ready());
    EXPECT_EQ(logIn(PASSWORD), "succeded");
    EXPECT_EQ(upload("appUpdateGameData", {play(1, 1, 50)}), "succeded");
}

// Requests that a second reader in front of the server had judged otherwise than the server: each held one of
// the four workers until the arrival deadline, so that eight of them made everybody wait. With a deadline far
// off, a log-in beside them is answered only if none of them holds a worker.
TEST_F(Backend, MalformedRequestsAreRefusedAtOnceAndHoldNoWorker) {
    _options.arrival = 10min;
    restart();
    const int port = std::stoi(_server->baseUrl().substr(_server->baseUrl().rfind(':') + 1));
    const std::string head = "POST " + _prefix + "appLoginUser HTTP/1.1\r\nHost: x\r\n";
    struct Trick {
        std::string text;
        const char* status;  ///< Of the answer, or null when the request is still incomplete.
    };
    const std::vector<Trick> tricks = {
        {head + "X-Long: " + std::string(17 << 10, 'x'), "HTTP/1.1 400"},
        {"GET /" + std::string(17 << 10, 'x'), "HTTP/1.1 414"},
        {head + "Content-Length: +100\r\n\r\n", "HTTP/1.1 400"},
        {head + "Content-Length: 2000000\r\n\r\n", "HTTP/1.1 413"},
        {head + "Transfer-Encoding: chunked\r\n\r\n10\r\n" + std::string(11, 'x') + "0\r\n\r\n", nullptr},
        // The length told in two ways, which programs in front of a server may read otherwise than it does.
        {head + "Transfer-Encoding: identity\r\nContent-Length: 5\r\n\r\n{}", "HTTP/1.1 400"},
        {head + "Transfer-Encoding: chunked\r\nContent-Length: 5\r\n\r\n{}", "HTTP/1.1 400"},
        {head + "Content-Length: 5\r\nTransfer-Encoding: gzip, chunked\r\n\r\n{}", "HTTP/1.1 400"},
        {head + "Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", "HTTP/1.1 400"},
    };
    for (const Trick& trick : tricks) {
        std::vector<std::unique_ptr<RawConnection>> connections;
        for (int i = 0; i < 8; ++i) {
            connections.push_back(std::make_unique<RawConnection>(port));
            connections.back()->send(trick.text);
        }
        EXPECT_EQ(logIn(PASSWORD), "succeded") << trick.text.substr(0, 120);
        if (!trick.status) continue;
        for (const auto& connection : connections) {
            EXPECT_THAT(connection->answer(), testing::StartsWith(trick.status)) << trick.text.substr(0, 120);
            EXPECT_TRUE(connection->closedByServer) << "closed after the answer";
        }
    }
}

}  // namespace
}  // namespace velko::backend
