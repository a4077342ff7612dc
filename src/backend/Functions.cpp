#include "backend/Functions.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velko::backend {
namespace {

// The protocol spells its success in two ways.
constexpr const char* SUCCEDED = "succeded";
constexpr const char* SUCCEEDED = "succeeded";

/// Fewer plays of a game than this say too little about how it is usually played.
constexpr int MIN_REFERENCE_PLAYS = 30;

Json reply(const char* result) {
    return {{"result", result}};
}

Json success(const char* key, Json value) {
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

}  // namespace

Functions::Functions(Database& database, Accounts& accounts, const Catalogue& catalogue,
                     const Options& options)
    : _database(database),
      _accounts(accounts),
      _catalogue(catalogue),
      _curricula(planCurricula(catalogue)),
      _adminId(options.adminId),
      _adminPin(options.adminPin) {}

std::span<const Functions::Function> Functions::all() {
    static constexpr auto ALL = std::to_array<Function>({
        {"appLoginUser", Method::post, &Functions::logIn},
        {"appEnrollUser", Method::post, &Functions::enroll},
        {"appRequestPasswordReset", Method::post, &Functions::requestPasswordReset},
        {"appUpdateUser", Method::post, &Functions::updateUser},
        {"Delete_Account", Method::post, &Functions::deleteAccount},
        {"appUpdateGameData", Method::post, &Functions::putPlays},
        {"appPutBadges", Method::post, &Functions::putBadges},
        {"appUpdateScore", Method::post, &Functions::putBestScore},
        {"Get_Manager", Method::post, &Functions::verifyManager},
        {"Get_Curriculums", Method::get, &Functions::listCurricula},
        {"Get_BPIData", Method::get, &Functions::referenceData},
    });
    return ALL;
}

Json Functions::refusal() {
    return reply("fail");
}

Json Functions::call(const Function& function, const Json& request, Language language) {
    try {
        return (this->*function.answer)({Fields(request), language});
    } catch (const Refusal&) {
        return refusal();
    }
}

Json Functions::logIn(const Request& request) {
    const auto account = _accounts.find(request.text("email"));
    if (!account) return reply("none");
    require(_accounts.hasPassword(*account, request.text("password")));
    return successWithUser(*account, request.language);
}

Json Functions::enroll(const Request& request) {
    const std::string password = request.newPassword();
    Account account;
    account.email = request.newEmail();
    account.nickname = request.newNickname();
    account.installDate = request.date("installDate");
    account.startDate = request.date("startDate");
    account.period = request.integer("period", 1);
    account.curriculum = DEFAULT_CURRICULUM;
    if (_accounts.find(account.email)) return reply("duplicated");
    return successWithUser(_accounts.add(account, password), request.language);
}

Json Functions::requestPasswordReset(const Request& request) {
    _accounts.sendResetLink(namedAccount(request), request.language);
    return reply(SUCCEEDED);
}

Json Functions::updateUser(const Request& request) {
    Account account = namedAccount(request);
    if (request.has("nickname")) account.nickname = request.newNickname();
    if (request.has("dotori")) account.dotori = request.integer("dotori");
    if (request.has("startDate")) account.startDate = request.date("startDate");
    if (request.has("period")) account.period = request.integer("period", 1);
    if (request.has("curriculum")) {
        account.curriculum = curriculumWithId(request.object("curriculum").text("id")).id;
    }
    _accounts.update(account);
    return successWithUser(account, request.language);
}

Json Functions::deleteAccount(const Request& request) {
    const Account account = namedAccount(request);
    require(_accounts.hasPassword(account, request.text("password")));
    _accounts.remove(account);
    return reply(SUCCEDED);
}

Json Functions::putPlays(const Request& request) {
    const Account account = namedAccount(request);
    _database.transaction([&] {
        for (const Fields& play : request.list("recordset")) {
            _database.run("INSERT INTO Plays VALUES (?, ?, ?, ?, ?) ON CONFLICT DO NOTHING",
                          {account.id, play.time("PlayTime"), play.integer("GameNo", 1),
                           play.integer("Score"), play.date("CalendarDate")});
        }
    });
    return reply(SUCCEDED);
}

Json Functions::putBadges(const Request& request) {
    const Account account = namedAccount(request);
    _database.transaction([&] {
        for (const Fields& badge : request.list("recordset")) {
            _database.run(
                "INSERT INTO Badges VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT DO UPDATE SET Used = excluded.Used",
                {account.id, badge.time("GetTime"), badgeType(badge), badge.text("Games"),
                 badge.text("Animal"), badge.integer("Used")});
        }
    });
    return reply(SUCCEDED);
}

Json Functions::putBestScore(const Request& request) {
    _database.run(
        "INSERT INTO BestScores VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET score = max(score, "
        "excluded.score)",
        {namedAccount(request).id, request.text("activity"), request.integer("score")});
    return reply(SUCCEDED);
}

Json Functions::verifyManager(const Request& request) {
    require(!_adminId.empty() && !_adminPin.empty());
    const bool rightId = sameSecret(request.text("email"), _adminId);
    const bool rightPin = sameSecret(request.text("password"), _adminPin);
    require(rightId && rightPin);
    return success("user", {{"email", _adminId}});
}

Json Functions::listCurricula(const Request& request) {
    Json records = Json::array();
    for (const Curriculum& curriculum : _curricula) records.push_back(toJson(curriculum, request.language));
    return success("records", std::move(records));
}

Json Functions::referenceData(const Request&) {
    const Json rows = _database.run(
        "SELECT GameNo, avg(Score) AS mean, avg(1.0 * Score * Score) AS meanSquare FROM Plays "
        "GROUP BY GameNo HAVING count(*) >= ? AND min(Score) < max(Score)",
        {MIN_REFERENCE_PLAYS});
    Json games = Json::object();
    for (const Json& row : rows) {
        const auto game = _catalogue.find(row["GameNo"]);
        const double mean = row["mean"];
        const double variance = row["meanSquare"].get<double>() - mean * mean;
        if (game != _catalogue.end() && variance > 0) {
            games[game->second.name] = {{"mean", mean}, {"stddev", std::sqrt(variance)}};
        }
    }
    return {{"bpiData", std::move(games)}};
}

Account Functions::namedAccount(const Request& request) {
    auto account = _accounts.find(request.text("email"));
    require(account.has_value());
    return *account;
}

const Curriculum& Functions::curriculumWithId(const std::string& id) const {
    const auto curriculum = std::ranges::find(_curricula, id, &Curriculum::id);
    require(curriculum != _curricula.end());
    return *curriculum;
}

Json Functions::successWithUser(const Account& account, Language language) {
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
