/*
 * Loads the settings from one JSON file at the start, keeps them in memory and writes them back
 * whole. Changes made through `->` reach the disk only with `flush()`. Reading forgives a bad
 * value and falls back to that value's default, while a file that fails as a whole is set aside
 * and replaced by fresh settings with a new id.
 */
#include "app/SettingsStore.h"

#include <functional>
#include <iostream>
#include <nlohmann/json.hpp>
#include <random>

#include "app/model/JsonForms.h"
#include "app/util/Files.h"
#include "storage/SetAside.h"
#include "text/Utf8.h"

namespace velko {
namespace {

const std::string STORE_ID = "xyz.velko.qz";
const std::string CARD = "card";

/// Not from the engine's source of chance: two devices must differ even where they share a seed.
std::string randomUuid() {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    constexpr std::string_view VARIANTS = "89ab";
    std::random_device entropy;
    // The fixed 4 marks a random UUID, and the place of the y takes one of 8, 9, a or b, as that
    // version demands. No digit written for an x can be a y, so the second test never hits a place
    // that is already filled.
    std::string uuid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& c : uuid) {
        if (c == 'x') c = DIGITS[entropy() % DIGITS.size()];
        if (c == 'y') c = VARIANTS[entropy() % VARIANTS.size()];
    }
    return uuid;
}

/// Runs `reading`, unless it finds a value that it cannot understand, which it then leaves at its default.
void orDefault(const std::string& key, const std::function<void()>& reading) {
    // What the reading assigned before it threw stays assigned.
    try {
        reading();
    } catch (const DataError& error) {
        std::clog << "velkoqz: the setting " << key
                  << " is back to its default: " << text::printable(error.what()) << '\n';
    }
}

// One bad value costs only itself: the user stays signed in and the device keeps its id.
Settings readSettings(const Json& store) {
    // Only the presence of the id is checked. The error passes `orDefault()` by, so the
    // constructor sets the whole file aside.
    if (!store.has("id")) throw DataError("the store has no id");
    Settings settings;
    orDefault("clientId", [&] { settings.clientId = store["clientId"].text(); });
    if (settings.clientId.empty()) settings.clientId = randomUuid();
    // Set before the stored value is read, so that an unreadable `deviceId` still leaves the copy
    // in place.
    settings.deviceId = settings.clientId;
    orDefault("deviceId", [&] { settings.deviceId = store.valueOr("deviceId", settings.clientId); });
    orDefault("email", [&] { settings.email = store.valueOr<std::string>("email", ""); });
    orDefault("numberOfPlays", [&] { settings.numberOfPlays = store.valueOr("numberOfPlays", 0); });
    orDefault("user", [&] {
        if (!store.has("user")) return;
        const Json user = store["user"];
        settings.user = readUser(user, {}, BadValues::dropToDefault);
        // The user is assigned by now, so an unreadable password does not cost the sign-in.
        if (user.has("password")) settings.strayPassword = user["password"].text();
    });
    orDefault("bpi_data", [&] {
        if (!store.has("bpi_data")) return;
        const Json data = store["bpi_data"];
        // Built whole before it is assigned, so an unreadable timestamp drops the references too.
        // A missing one counts as the clock's epoch.
        settings.bpiData = {readReferences(data),
                            data.has("timestamp") ? readTime(data["timestamp"]) : WallTime{}};
    });
    for (const std::string& key : store.keys()) {
        const auto type = key.starts_with(CARD) ? badgeTypeOf(key.substr(CARD.size())) : std::nullopt;
        if (!type) continue;
        orDefault(key, [&] {
            // The number of pictures may have changed since: with 5 pictures, a stored 9 becomes 4
            // and a stored -1 becomes 0.
            settings.cards[*type] = std::clamp(store[key].as<int>(), 0, pictureCount(*type) - 1);
        });
    }
    return settings;
}

nlohmann::json writeSettings(const Settings& settings) {
    nlohmann::json store = {{"id", STORE_ID},
                            {"clientId", settings.clientId},
                            {"deviceId", settings.deviceId},
                            {"numberOfPlays", settings.numberOfPlays}};
    if (settings.user) store["user"] = *settings.user;
    if (!settings.email.empty()) store["email"] = settings.email;
    if (settings.bpiData) {
        store["bpi_data"] = settings.bpiData->games;
        // Must follow the line above, which replaces the whole object; the timestamp sits beside
        // the games in it.
        store["bpi_data"]["timestamp"] = settings.bpiData->timestamp.time_since_epoch().count();
    }
    for (const auto& [type, next] : settings.cards) store[CARD + letterOf(type)] = next;
    return store;
}

}  // namespace

SettingsStore::SettingsStore(const std::filesystem::path& folder) : _file(folder / (STORE_ID + ".json")) {
    // With an error code `exists` does not throw, and a failed check counts as no file.
    if (std::error_code ignored; std::filesystem::exists(_file, ignored)) {
        try {
            _settings = readSettings(Json::parse(readFile(_file)));
            return;
        } catch (const DataError&) {
            // If the damaged file cannot be moved, writing stays off for this run, so that
            // `flush()` does not replace it.
            _mayWrite = storage::setAside(_file).has_value();
        }
    }
    // Reached at the first start and after a damaged file. The id is written at once, so that the
    // next start finds the same one.
    _settings.deviceId = _settings.clientId = randomUuid();
    flush();
}

void SettingsStore::flush() const {
    if (_mayWrite && replaceFile(_file, jsonText(writeSettings(_settings)))) return;
    std::clog << "velkoqz: cannot write " << _file.string() << '\n';
}

}  // namespace velko
