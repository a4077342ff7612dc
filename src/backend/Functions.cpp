/*
 * Answers the application's cloud functions, from sign-up and login to uploads of plays, badges
 * and scores. `call` runs one entry of the `all` table on a request and turns a `Refusal` thrown
 * anywhere below it into the "fail" reply. Functions that change an account's data first establish
 * who is asking, by session or password, and check what they were sent before it is kept. Plays
 * also feed the reference figures, whose pending changes must be committed or discarded together
 * with the database transaction. Work that can wait is queued as errands for the caller to take.
 */
#include "backend/Functions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

namespace velko::backend {
namespace {

// The protocol spells its success in two ways.
constexpr const char* SUCCEDED = "succeded";
constexpr const char* SUCCEEDED = "succeeded";

// What a device sends at most. A device sends every row that the cloud has not accepted yet, and tries again
// after each play, so a bound that a real device can reach would keep it from ever catching up.
/// Rows in one upload: a month of play, offline, at ten plays a game a day for the week's eight games.
constexpr size_t MOST_ROWS = 2'500;
/// A score, as a multiple of the game's full score. Several games run on past their full score: a good player
/// makes twelve times it in one of them.
constexpr int64_t HIGHEST_SCORE_SHARE = 100;
/// Plays of one account dated on one day: a play a minute for eight hours, far more than a child plays.
constexpr int64_t MOST_PLAYS_A_DAY = 480;
/// A play may be dated this far from the server's days, before the account was made or after today, for the
/// time zones and a clock set wrong.
constexpr std::chrono::days DATE_SLACK{2};
constexpr int64_t MOST_HONEY = 100'000'000;
constexpr int64_t MOST_PERIODS = 10'000;
constexpr size_t MOST_BADGE_TEXT_BYTES = 64;

using namespace std::chrono_literals;
// The PIN has four digits: three tries, then one more an hour at the most.
constexpr Throttle::Policy GUESSES_AT_THE_PIN{
    .freeFailures = 3, .firstHold = 1min, .longestHold = 1h, .memory = 24h};

Json reply(const char* result) {
    return {{"result", result}};
}

Json success(const char* key, Json value) {
    // Both inner pairs begin with a string, so the JSON library reads the braces as an object and
    // not as an array.
    return {{"result", SUCCEDED}, {key, std::move(value)}};
}

Json toJson(const Curriculum& curriculum, Language language) {
    return {{"id", curriculum.id},
            {"nickname", siteText(language, curriculum.id + ".nickname")},
            {"desc", siteText(language, curriculum.id + ".desc")},
            {"list", curriculum.weeks}};
}

std::string badgeType(const Fields& badge) {
    std::string type = badge.text("Type");
    require(type == "a" || type == "b" || type == "c" || type == "z");
    return type;
}

std::string badgeText(const Fields& badge, const char* key) {
    std::string text = badge.text(key);
    require(text.size() <= MOST_BADGE_TEXT_BYTES);
    return text;
}

std::vector<Fields> rows(const Fields& request) {
    std::vector<Fields> rows = request.list("recordset");
    // One row too many refuses the whole upload; nothing is cut off and partly stored.
    require(rows.size() <= MOST_ROWS);
    return rows;
}

}  // namespace

// The database, accounts and catalogue are held by reference and must outlive this object. The
// curricula are planned once, here. Without a clock in the options, the system's is used.
Functions::Functions(Database& database, Accounts& accounts, const Catalogue& catalogue,
                     const Options& options)
    : _database(database),
      _accounts(accounts),
      _catalogue(catalogue),
      _curricula(planCurricula(catalogue)),
      _adminId(options.adminId),
      _adminPin(options.adminPin),
      _guessesAtThePin(GUESSES_AT_THE_PIN, options.now ? options.now : std::chrono::system_clock::now),
      _reference(database, catalogue, options.now ? options.now : std::chrono::system_clock::now),
      _now(options.now ? options.now : std::chrono::system_clock::now) {}

std::span<const Functions::Function> Functions::all() {
    // The two flags at the end are `alone` and `takesForm`. An entry marked `alone` runs without a
    // turn, so its function must not touch the database, the accounts or the errands. The table is
    // static because the span returned refers to it.
    static constexpr auto ALL = std::to_array<Function>({
        {"appLoginUser", Method::post, &Functions::logIn},
        {"appEnrollUser", Method::post, &Functions::enroll},
        {"appRequestPasswordReset", Method::post, &Functions::requestPasswordReset},
        {"appUpdateUser", Method::post, &Functions::updateUser, false, true},
        {"Delete_Account", Method::post, &Functions::deleteAccount, false, true},
        {"appUpdateGameData", Method::post, &Functions::putPlays},
        {"appPutBadges", Method::post, &Functions::putBadges},
        {"appUpdateScore", Method::post, &Functions::putBestScore},
        {"Get_Manager", Method::post, &Functions::verifyManager, false, true},
        {"Get_Curriculums", Method::get, &Functions::listCurricula},
        {"Get_BPIData", Method::get, &Functions::referenceData, true},
    });
    return ALL;
}

Json Functions::refusal() {
    return reply("fail");
}

Json Functions::call(const Function& function, const Json& request, const Caller& caller) {
    try {
        // The `Fields` is made inside the try, so a request that is no object is refused as well.
        // `Held` and other exceptions pass through to the caller.
        return (this->*function.answer)({Fields(request), caller});
    } catch (const Refusal&) {
        return refusal();
    }
}

Json Functions::logIn(const Request& request) {
    const std::string email = request.text("email");
    const auto account = _accounts.find(email);
    if (!account) {
        // An unknown address goes through the password check too, with no account to compare. The
        // result is not needed, as the reply is "none" in either case, but `Held` can still come
        // out of it.
        _accounts.checkPassword(email, std::nullopt, "", request.address);
        return reply("none");
    }
    const std::string clientId = request.clientId();
    require(_accounts.checkPassword(email, account, request.text("password"), request.address,
                                    request.session, clientId));
    return signedIn(*account, request.language, request.session, clientId);
}

Json Functions::enroll(const Request& request) {
    // All members are read before the accounts are asked anything, so a malformed sign-up is
    // refused without counting as a guess.
    const std::string password = request.newPassword();
    Account account;
    account.email = request.newEmail();
    account.nickname = request.newNickname();
    account.installDate = request.date("installDate");
    account.startDate = request.date("startDate");
    account.period = request.integer("period", 1);
    account.curriculum = DEFAULT_CURRICULUM;
    // The answer tells whether the address has an account, so asking is held back as guessing is.
    _accounts.checkHeld(account.email);
    if (_accounts.find(account.email)) {
        // Finding a taken address counts as a failed guess, which is what lets `checkHeld` slow
        // down someone who tries one address after another.
        _accounts.failGuess(account.email, request.address);
        return reply("duplicated");
    }
    // Comes after the checks above, so that malformed and duplicate sign-ups do not reach it, and
    // before the account is added.
    _accounts.admitSignUp(request.address);
    return signedIn(_accounts.add(account, password), request.language, "", request.clientId());
}

// The answer is the same, and as quick, whether the address has an account or not: the link is written after
// the answer has gone.
Json Functions::requestPasswordReset(const Request& request) {
    const std::string email = request.newEmail();
    _accounts.askForReset(email);
    // The errand runs after the request has gone, so it copies the email and language. The account
    // is looked up only then: one deleted in between gets no link.
    _errands.push_back([this, email, language = request.language] {
        if (const auto account = _accounts.find(email)) _accounts.sendResetLink(*account, language);
    });
    return reply(SUCCEEDED);
}

Json Functions::updateUser(const Request& request) {
    // A member that is absent keeps its value. The changes gather in this copy and are written by
    // one `update` at the end, so a refusal at a later member leaves the stored account as it was.
    Account account = ownAccount(request);
    if (request.has("nickname")) account.nickname = request.newNickname();
    if (request.has("dotori")) account.dotori = request.integerWithin("dotori", 0, MOST_HONEY);
    if (request.has("startDate")) account.startDate = request.date("startDate");
    if (request.has("period")) account.period = request.integerWithin("period", 1, MOST_PERIODS);
    if (request.has("curriculum")) {
        // Looking the id up lets only a planned curriculum be stored; with an unknown one,
        // `successWithUser` would refuse each later login.
        account.curriculum = curriculumWithId(request.object("curriculum").text("id")).id;
    }
    _accounts.update(account);
    return successWithUser(account, request.language);
}

Json Functions::deleteAccount(const Request& request) {
    const Account account = namedAccount(request);
    // Deleting asks for the password again; a session alone is not enough.
    require(_accounts.checkPassword(account.email, account, request.text("password"), request.address,
                                    request.session));
    try {
        _database.transaction([&] {
            // The figures forget the account while its rows are still there, since deleting an
            // account takes its plays with it by cascade.
            _reference.forget(account.id);
            _accounts.remove(account);
        });
    } catch (...) {
        // Rolling back the database does not undo what the figures have pending, so it is dropped
        // here. For the same reason `commit` waits until the transaction has been kept.
        _reference.discard();
        throw;
    }
    _reference.commit();
    return reply(SUCCEDED);
}

Json Functions::putPlays(const Request& request) {
    const Account account = ownAccount(request);
    const std::vector<Fields> plays = rows(request);
    try {
        // Counting and inserting share one transaction, so the day's count cannot change between
        // the check and the writes, and a refusal at any row leaves none of them stored.
        _database.transaction([&] { storePlays(account, plays); });
    } catch (...) {
        _reference.discard();
        throw;
    }
    _reference.commit();
    return reply(SUCCEDED);
}

void Functions::storePlays(const Account& account, const std::vector<Fields>& plays) {
    struct Play {
        int64_t playTime;
        int64_t gameNo;
        int64_t score;
        std::string date;
    };
    // Days are counted in UTC. If today is 10 March, plays dated up to 12 March are taken; an
    // account made on 10 March takes them from 8 March on.
    const auto latest = std::chrono::floor<std::chrono::days>(_now()) + DATE_SLACK;
    const auto created = parseDate(account.created);
    // An account whose creation day is empty or unreadable has no lower bound.
    const auto earliest = created ? *created - DATE_SLACK : std::chrono::sys_days::min();
    std::vector<Play> rows;
    // The pairs are the primary key of Plays without the account, so a row repeated within the
    // upload counts once.
    std::map<std::string, std::set<std::pair<int64_t, int64_t>>> keysOnDate;
    for (const Fields& fields : plays) {
        const int64_t gameNo = fields.integer("GameNo", 1);
        // The reference holds only until the next `emplace_back`, which may move the rows. The
        // game is looked up while the row is built, because its full score bounds the score; an
        // unknown number is refused.
        const Play& play = rows.emplace_back(Play{.playTime = fields.time("PlayTime"),
                                                  .gameNo = gameNo,
                                                  .score = score(fields, "Score", gameNumbered(gameNo)),
                                                  .date = fields.date("CalendarDate")});
        // Dereferencing is sound because `date` has already refused a text that `parseDate` cannot
        // read.
        require(*parseDate(play.date) >= earliest && *parseDate(play.date) <= latest);
        keysOnDate[play.date].emplace(play.playTime, play.gameNo);
    }
    // Before anything is written, so that a refused upload costs no more than reading it. Rows already stored
    // are sent again whenever their answer was lost, and count once.
    for (const auto& [date, keys] : keysOnDate) {
        // Also bounds the queries below to 480 keys for one day.
        require(std::ssize(keys) <= MOST_PLAYS_A_DAY);
        const auto stored =
            _database
                .run("SELECT count(*) AS plays FROM Plays WHERE account = ? AND CalendarDate = ?",
                     {account.id, date})
                .at(0)["plays"]
                .get<int64_t>();
        // The usual case ends here, without a query for each key.
        if (stored + std::ssize(keys) <= MOST_PLAYS_A_DAY) continue;
        const auto isNew = [&](const std::pair<int64_t, int64_t>& key) {
            return _database
                .run("SELECT account FROM Plays WHERE account = ? AND PlayTime = ? AND GameNo = ?",
                     {account.id, key.first, key.second})
                .empty();
        };
        // With 470 stored and 20 sent, the sum of 490 is over the limit, so the new ones are
        // counted: if 15 are known already, 475 passes; if only 9 are, 481 is refused.
        require(stored + std::ranges::count_if(keys, isNew) <= MOST_PLAYS_A_DAY);
    }
    for (const Play& play : rows) {
        // RETURNING gives a row only when one was inserted. A play already stored gives none and
        // keeps its first score.
        const bool added = !_database
                                .run(
                                    "INSERT INTO Plays (account, PlayTime, GameNo, Score, CalendarDate) "
                                    "VALUES (?, ?, ?, ?, ?) "
                                    "ON CONFLICT DO NOTHING RETURNING account",
                                    {account.id, play.playTime, play.gameNo, play.score, play.date})
                                .empty();
        if (added) {
            // Counting only what was added keeps an upload that is sent twice from counting twice
            // in the figures. The cast loses nothing, as `integer` keeps game numbers within 32
            // bits.
            _reference.count(account.id, play.playTime, static_cast<int>(play.gameNo), play.score, play.date);
        }
    }
}

Json Functions::putBadges(const Request& request) {
    const Account account = ownAccount(request);
    _database.transaction([&] {
        // Badges are checked as they are written, so it is the transaction that takes back the
        // earlier ones when a later one is refused.
        for (const Fields& badge : rows(request)) {
            // A badge sent again, with the same account, time and type, changes only Used; Games
            // and Animal stay as first stored. Without a column list the values must match the
            // table's columns in number and order.
            _database.run(
                "INSERT INTO Badges VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT DO UPDATE SET Used = excluded.Used",
                {account.id, badge.time("GetTime"), badgeType(badge), badgeText(badge, "Games"),
                 badgeText(badge, "Animal"), badge.integerWithin("Used", 0, 1)});
        }
    });
    return reply(SUCCEDED);
}

Json Functions::putBestScore(const Request& request) {
    const std::string activity = request.text("activity");
    const auto game =
        std::ranges::find(_catalogue, activity, [](const auto& entry) { return entry.second.name; });
    require(game != _catalogue.end());
    // The better score stays: 500 sent after 700 leaves 700. The parameters are evaluated from
    // left to right before the statement runs, so a request without a valid session writes
    // nothing.
    _database.run(
        "INSERT INTO BestScores VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET score = max(score, "
        "excluded.score)",
        {ownAccount(request).id, activity, score(request, "score", game->second)});
    return reply(SUCCEDED);
}

Json Functions::verifyManager(const Request& request) {
    // Unless both an id and a PIN are configured, nobody is let in.
    require(!_adminId.empty() && !_adminPin.empty());
    // All callers share one key, so failures from different addresses add up and a hold applies to
    // everyone, the manager included. It is tested before the comparison, so even the right PIN
    // gets no answer during a hold.
    if (const auto wait = _guessesAtThePin.heldFor(""); wait > std::chrono::seconds()) throw Held{wait};
    // Both are compared before either result is used, and the refusal does not tell which was
    // wrong.
    const bool rightId = sameSecret(request.text("email"), _adminId);
    const bool rightPin = sameSecret(request.text("password"), _adminPin);
    if (!rightId || !rightPin) {
        _guessesAtThePin.fail("");
        throw Refusal{};
    }
    _guessesAtThePin.forget("");
    return success("user", {{"email", _adminId}});
}

Json Functions::listCurricula(const Request& request) {
    Json records = Json::array();
    for (const Curriculum& curriculum : _curricula) records.push_back(toJson(curriculum, request.language));
    return success("records", std::move(records));
}

Json Functions::referenceData(const Request&) {
    // This runs on any thread, beside other calls, so it may use only what `reply` hands out.
    return *_reference.reply();
}

// Finds the account but proves nothing about the sender. A function that goes on to act on it
// needs `ownAccount` or a password check.
Account Functions::namedAccount(const Request& request) {
    auto account = _accounts.find(request.text("email"));
    require(account.has_value());
    return *account;
}

Account Functions::ownAccount(const Request& request) {
    Account account = namedAccount(request);
    require(_accounts.holdsSession(account, request.session));
    return account;
}

const Game& Functions::gameNumbered(int64_t gameNo) const {
    // The cast would cut a number beyond 32 bits, so `gameNo` should come from `Fields::integer`.
    const auto game = _catalogue.find(static_cast<int>(gameNo));
    require(game != _catalogue.end());
    return game->second;
}

int64_t Functions::score(const Fields& fields, const char* key, const Game& game) const {
    // A game with a full score of 1000 takes scores from 0 to 100000.
    return fields.integerWithin(key, 0, HIGHEST_SCORE_SHARE * game.fullscore);
}

const Curriculum& Functions::curriculumWithId(const std::string& id) const {
    const auto curriculum = std::ranges::find(_curricula, id, &Curriculum::id);
    require(curriculum != _curricula.end());
    // The reference stays good because the list is not changed after construction.
    return *curriculum;
}

Json Functions::signedIn(const Account& account, Language language, const std::string& previous,
                         const std::string& clientId) {
    // The reply is built first, so that no session is opened if building it throws.
    Json reply = successWithUser(account, language);
    reply["session"] = _accounts.openSession(account, previous, clientId);
    return reply;
}

Json Functions::successWithUser(const Account& account, Language language) {
    // The column names become the keys of the badges in the reply, so renaming one here changes
    // what the application receives.
    const Json badges = _database.run(
        "SELECT GetTime, Type, Games, Animal, Used FROM Badges WHERE account = ? ORDER BY GetTime",
        {account.id});
    return success("user", {{"email", account.email},
                            {"nickname", account.nickname},
                            {"installDate", account.installDate},
                            {"startDate", account.startDate},
                            {"period", account.period},
                            {"curriculum", toJson(curriculumWithId(account.curriculum), language)},
                            {"dotori", account.dotori},
                            {"badges", badges}});
}

}  // namespace velko::backend
