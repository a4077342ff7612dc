/*
 * Translates the model from and to JSON. The readers report a bad value by throwing a DataError,
 * and the caller decides how far it reaches: a list reader skips the one entry, while readUser()
 * either passes it on or restores the one field. readUser() lays a record over a known user, so
 * what a field does with absent or empty input differs from field to field. In the other
 * direction, nlohmann finds the to_json overloads by argument type, so writing a user also
 * converts the nested curriculum and badges.
 */
#include "app/model/JsonForms.h"

#include <iostream>
#include <nlohmann/json.hpp>

#include "app/util/Dates.h"
#include "text/Utf8.h"

namespace velko {
namespace {

/// Milliseconds since the epoch; soon after it, years no longer have four digits.
constexpr double LATEST_TIME = 2.5e14;

void require(bool condition, const char* what) {
    if (!condition) throw DataError(std::string("expected ") + what);
}

void readText(const Json& record, const char* key, std::string& text) {
    // Empty counts as absent, so a record with an empty nickname cannot erase a known one.
    if (auto given = record.valueOr<std::string>(key, ""); !given.empty()) text = std::move(given);
}

BadgeRecord readBadge(const Json& row) {
    const auto type = badgeTypeOf(row["Type"].text());
    // This has to come before the type is dereferenced below, as an unknown letter gives no value.
    require(type.has_value(), "a badge type");
    return {.type = *type,
            .games = row["Games"].text(),
            .animal = row["Animal"].text(),
            .getTime = readTime(row["GetTime"]),
            .used = row.valueOr("Used", 0)};
}

std::vector<BadgeRecord> readBadges(const Json& rows) {
    std::vector<BadgeRecord> badges;
    for (const Json& row : rows.items()) {
        try {
            badges.push_back(readBadge(row));
        } catch (const DataError&) {
            continue;
        }
    }
    return badges;
}

void readGameLevels(const Json& games, User& user) {
    for (const std::string& name : games.keys()) {
        const Json levels = games[name];
        // Levels are merged: those the record does not name stay. A bad level throws after earlier
        // ones were already stored, and readUser() undoes that with its copy of the field.
        for (const std::string& level : levels.keys()) user.gameLevels[name][level] = levels[level].as<int>();
    }
}

}  // namespace

User readUser(const Json& record, User known, BadValues badValues) {
    User user = std::move(known);
    user.email = record["email"].text();
    // Checked outside the per-field handling below, so a missing e-mail throws under either
    // setting of badValues.
    require(!user.email.empty(), "an e-mail");

    // A field that cannot be read keeps what it had, which is the default for a record read alone.
    const auto read = [&](const char* key, auto& field, const auto& reading) {
        // The copy is needed because a reading may change the field before it fails. If 300 honey
        // points are known and the record says -5, the -5 is assigned, then refused, and the 300
        // is put back. Under refuse the half-changed user is simply dropped with the exception.
        auto before = field;
        try {
            reading();
        } catch (const DataError& error) {
            if (badValues == BadValues::refuse) throw;
            field = std::move(before);
            std::clog << "velkoqz: the user's " << key
                      << " is back to its default: " << text::printable(error.what()) << '\n';
        }
    };
    read("nickname", user.nickname, [&] { readText(record, "nickname", user.nickname); });
    read("startDate", user.startDate, [&] {
        readText(record, "startDate", user.startDate);
        // An empty date passes; only one that is given has to be readable.
        require(user.startDate.empty() || getDateFromString(user.startDate), "a start date");
    });
    read("period", user.period, [&] { user.period = record.valueOr("period", user.period); });
    read("dotori", user.dotori, [&] {
        user.dotori = record.valueOr("dotori", user.dotori);
        require(user.dotori >= 0, "honey points");
    });
    read("curriculum", user.curriculum, [&] {
        if (!record.has("curriculum")) return;
        CurriculumRecord curriculum = readCurriculum(record["curriculum"]);
        // A curriculum without games does not displace one that has some. If the known list is
        // empty too, the new record is taken, so that its id and names still arrive.
        if (!curriculum.list.empty() || user.curriculum.list.empty()) user.curriculum = std::move(curriculum);
    });
    read("badges", user.badges, [&] {
        // Unlike the game levels, badges are replaced as a whole: a record with an empty list
        // leaves the user with none.
        if (record.has("badges")) user.badges = readBadges(record["badges"]);
    });
    read("gameLevels", user.gameLevels, [&] {
        if (record.has("gameLevels")) readGameLevels(record["gameLevels"], user);
    });
    read("dotoriPending", user.dotoriPending,
         [&] { user.dotoriPending = record.valueOr("dotoriPending", false); });
    return user;
}

CurriculumRecord readCurriculum(const Json& record) {
    return {.id = record.valueOr<std::string>("id", ""),
            .nickname = record.valueOr<std::string>("nickname", ""),
            .desc = record.valueOr<std::string>("desc", ""),
            .list = record.valueOr<std::vector<std::string>>("list", {}),
            .order = record.valueOr("order", 0)};
}

References readReferences(const Json& byGameName) {
    References references;
    for (const std::string& name : byGameName.keys()) {
        try {
            const Json entry = byGameName[name];
            const Reference reference{entry["mean"].as<double>(), entry["stddev"].as<double>()};
            // A deviation of 0 is let through, so users of the reference must be ready for it when
            // dividing.
            if (reference.stddev >= 0) references[name] = reference;
        } catch (const DataError&) {
            continue;
        }
    }
    return references;
}

WallTime readTime(const Json& milliseconds) {
    const auto count = milliseconds.as<double>();
    // The range is checked while the value is still a double, because converting one that does not
    // fit the integer is undefined. The cast then cuts fractions: 1500.7 becomes 1500 ms.
    require(count >= 0 && count < LATEST_TIME, "a time");
    return WallTime(std::chrono::milliseconds(static_cast<std::int64_t>(count)));
}

void to_json(nlohmann::json& json, const User& user) {
    json = {{"email", user.email},   {"nickname", user.nickname},     {"startDate", user.startDate},
            {"period", user.period}, {"curriculum", user.curriculum}, {"dotori", user.dotori},
            {"badges", user.badges}, {"gameLevels", user.gameLevels}, {"dotoriPending", user.dotoriPending}};
}

void to_json(nlohmann::json& json, const CurriculumRecord& curriculum) {
    json = {{"id", curriculum.id},
            {"nickname", curriculum.nickname},
            {"desc", curriculum.desc},
            {"list", curriculum.list},
            {"order", curriculum.order}};
}

void to_json(nlohmann::json& json, const BadgeRecord& badge) {
    json = {{"GetTime", badge.getTime.time_since_epoch().count()},
            {"Type", letterOf(badge.type)},
            {"Games", badge.games},
            {"Animal", badge.animal},
            {"Used", badge.used}};
}

void to_json(nlohmann::json& json, const PlayRecord& play) {
    json = {{"PlayTime", play.playTime.time_since_epoch().count()},
            {"Score", play.score},
            {"GameNo", play.gameNo},
            {"CalendarDate", play.calendarDate}};
}

void to_json(nlohmann::json& json, const Reference& reference) {
    json = {{"mean", reference.mean}, {"stddev", reference.stddev}};
}

std::string jsonText(const nlohmann::json& json) {
    // The -1 puts everything on one line and false leaves non-ASCII text unescaped. The replace
    // handler is given because the default one throws on invalid UTF-8.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace velko
