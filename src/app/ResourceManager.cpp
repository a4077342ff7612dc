/*
 * Holds what the application reads from its own folder and what it remembers about the player, and
 * answers questions that need them, such as stars, BPI and the week's games. The constructor loads
 * the fixed data; init() then logs a stored user in again, and the reply either refreshes that
 * user or, if refused, removes it. The methods here that change the stored object flush it at
 * once, while password and session go to the engine's secret store.
 */
#include "app/ResourceManager.h"

#include <algorithm>
#include <cmath>

#include "app/Constants.h"
#include "app/cloud/Cloud.h"
#include "app/util/Files.h"
#include "app/util/Strings.h"
#include "engine/Engine.h"
#include "engine/assets/AssetManager.h"
#include "engine/ports/SecretStore.h"

namespace velko {
namespace {

const std::string PASSWORD = "password";
const std::string SESSION = "session";

/// The smallest shares of the full score that earn one, two and three stars.
constexpr std::array STAR_LIMITS{0.1, 0.6, 0.85};
constexpr int WORST_BPI = 10;

/// The games that the cloud knows by another name than their class's.
const std::map<std::string, std::string> CLOUD_NAMES = {
    {"Differences", "FindDifferences"}, {"VororoDuderoz", "SweetMahjong"},        {"VovivIzizi", "SOSCall"},
    {"MissingBlock", "MissingBlocks"},  {"GardenerDilemma", "Gardener'sDilemma"},
};

/// Names by lower-case code.
std::map<std::string, std::string> readCountries(const std::filesystem::path& file, bool inKorean) {
    enum Field { koreanName, englishName, frenchName, code };
    std::map<std::string, std::string> countries;
    int number = 0;
    for (const std::string& line : split(readFile(file), '\n')) {
        ++number;
        if (line.empty()) continue;
        const auto fields = split(line, ',');
        // A line needs all four fields and a code; of two lines with the same code the later one
        // wins.
        if (fields.size() <= code || fields[code].empty())
            throw DataError(file.string() + ": line " + std::to_string(number) + " is malformed");
        countries[lowerCase(fields[code])] = fields[inKorean ? koreanName : englishName];
    }
    if (countries.empty()) throw DataError(file.string() + ": lists no country");
    return countries;
}

SecretStore& secrets() {
    return *engine().ports().secrets;
}

}  // namespace

ResourceManager::ResourceManager(std::filesystem::path applicationFolder, std::filesystem::path storageFolder,
                                 std::string language)
    : _applicationFolder(std::move(applicationFolder)),
      _storageFolder(std::move(storageFolder)),
      _language(std::move(language)),
      _catalogue(Catalogue::load(_applicationFolder / "main/policy.xml", _language)),
      _countryCodes(
          readCountries(_applicationFolder / "main/country_code.csv", _language == Constants::KO_KR)),
      _ndTable(_applicationFolder / "main/normal_table.txt"),
      _appSO(_storageFolder) {
    // A password found in the stored object moves to the secret store. It is written there before
    // the flush drops it here, so a stop in between does not lose it.
    if (const auto password = std::exchange(_appSO->strayPassword, std::nullopt)) {
        setSavedPassword(*password);
        _appSO.flush();
    }
}

void ResourceManager::init(const Cloud& cloud) {
    if (!hasUser()) return;
    // The user is copied as it is at the request, so onRelogin() can tell what has changed since.
    cloud.appLoginUser(_relogin, user(), savedPassword(),
                       [this, before = user()](const CloudReply& reply) { onRelogin(reply, before); });
}

void ResourceManager::onRelogin(const CloudReply& reply, const User& before) {
    // A missing or unreadable reply says nothing about the login, so the stored user stays.
    if (reply.lost() || reply.garbled()) return;
    if (!reply.succeeded()) {
        forgetUser();
        emit(LOGIN_REFUSED);
        return;
    }
    if (reply.user.email != before.email) return;

    // The reply may be older than honey that the cloud accepted while it was on its way.
    User fresh = reply.user;
    // With 30 at the request, 50 now and 30 in the reply, 50 is kept. An amount that was pending
    // at the request is kept as well.
    if (before.dotoriPending || before.dotori != user().dotori) fresh.dotori = user().dotori;
    setSavedSession(reply.session);
    storeUser(std::move(fresh));
}

Json ResourceManager::textSet(std::string_view name) const {
    const Json sets = assets().json(name);
    return sets[sets.has(_language) ? _language : Constants::DEFAULT_LANGUAGE];
}

std::string ResourceManager::countryName(std::string_view code) const {
    const auto country = _countryCodes.find(lowerCase(std::string(code)));
    return country == _countryCodes.end() ? "" : country->second;
}

const User& ResourceManager::user() const {
    static const User NOBODY;
    return hasUser() ? *_appSO->user : NOBODY;
}

void ResourceManager::editUser(const std::function<void(User&)>& edit) {
    if (!hasUser()) return;
    edit(*_appSO->user);
    _appSO.flush();
}

void ResourceManager::storeUser(User fresh) {
    // A login reply still on its way could otherwise overwrite what is stored here.
    _relogin.cancel();
    if (const User& stored = user(); stored.email == fresh.email) {
        // For the same player the local turns win over the cloud's, name by name; names known only
        // to the cloud stay.
        for (const auto& [name, levels] : stored.gameLevels) fresh.gameLevels[name] = levels;
        // The week follows from the date; the cloud only remembers the one it was told at the start.
        if (stored.startDate == fresh.startDate) fresh.period = stored.period;
        if (stored.dotoriPending) fresh.dotori = stored.dotori;
        fresh.dotoriPending = stored.dotoriPending;
    }
    _appSO->email = fresh.email;
    _appSO->user = std::move(fresh);
    _appSO.flush();
}

void ResourceManager::forgetUser() {
    _relogin.cancel();
    _appSO->user.reset();
    _appSO.flush();
    secrets().remove(PASSWORD);
    secrets().remove(SESSION);
}

std::optional<std::string> ResourceManager::savedPassword() const {
    return secrets().read(PASSWORD);
}

void ResourceManager::setSavedPassword(const std::string& password) {
    secrets().write(PASSWORD, password);
}

std::optional<std::string> ResourceManager::savedSession() const {
    return secrets().read(SESSION);
}

void ResourceManager::setSavedSession(const std::optional<std::string>& session) {
    session ? secrets().write(SESSION, *session) : secrets().remove(SESSION);
}

std::vector<int> ResourceManager::getCurriculum(int period) const {
    const auto& weeks = user().curriculum.list;
    if (weeks.empty()) return {};
    const auto count = std::ssize(weeks);
    // Weeks repeat and count from 1: with four weeks, periods 1 and 5 both give index 0, and
    // period 0 gives 3. Adding count keeps the index from going negative.
    std::vector<int> games = splitNumbers(weeks[(period % count + count - 1) % count]);
    // An unknown game becomes 0 instead of being removed, so the others keep their slots.
    std::ranges::replace_if(
        games, [this](int gameNo) { return !_catalogue.find(gameNo); }, 0);
    return games;
}

// Hands out the pictures in turn. With 12 pictures, a stored 11 gives "12" and wraps to 0, so the
// next call gives "01".
std::string ResourceManager::getBadgeNumber(BadgeType type) {
    int& next = _appSO->cards[type];
    const int number = next + 1;
    next = number % pictureCount(type);
    _appSO.flush();
    return zeroPadded(number, 2);
}

// The stored turn starts at -1, so three variants come as 0, 1, 2, 0. A stored turn beyond a
// shorter list also restarts at 0; without a user the answer is 0 and nothing is kept.
int ResourceManager::getGameLevel(int gameNo, int level, int numLevels) {
    int variant = 0;
    editUser([&](User& user) {
        auto& levels = user.gameLevels[getGameName(gameNo)];
        int& last = levels.try_emplace("level" + std::to_string(level), -1).first->second;
        variant = last = last >= 0 && last < numLevels - 1 ? last + 1 : 0;
    });
    return variant;
}

std::string ResourceManager::getGameName(int gameNo) const {
    const std::string& className = _catalogue.games.at(gameNo).className;
    const auto renamed = CLOUD_NAMES.find(className);
    return renamed == CLOUD_NAMES.end() ? className : renamed->second;
}

int ResourceManager::getStar(int gameNo, int score) const {
    return starsFor(score, _catalogue.games.at(gameNo).fullscore);
}

int starsFor(int score, int fullscore) {
    const double ratio = static_cast<double>(score) / fullscore;
    // Counts the limits reached: 700 of 1000 is 0.7, which passes 0.1 and 0.6 and earns two stars.
    return std::ranges::count_if(STAR_LIMITS, [ratio](double limit) { return ratio >= limit; });
}

std::optional<Reference> ResourceManager::storedReference(int gameNo) const {
    if (!_appSO->bpiData) return std::nullopt;
    const References& references = _appSO->bpiData->games;
    const auto reference = references.find(getGameName(gameNo));
    if (reference == references.end()) return std::nullopt;
    return reference->second;
}

// Without a stored reference, half the full score serves as the mean and half of that as the
// deviation, both rounded down: 1001 gives 500 and 250.
Reference ResourceManager::getMeanStddev(int gameNo) const {
    const double mean = _catalogue.games.at(gameNo).fullscore / 2;
    return storedReference(gameNo).value_or(Reference{mean, std::floor(mean / 2)});
}

int ResourceManager::getBPI(int gameNo, double score) const {
    const int top = _ndTable.topPercent(getMeanStddev(gameNo).zOf(score));
    // Ten percent to a step: top 37 gives 4, top 10 gives 1, and 0 is raised to 1.
    return std::clamp(static_cast<int>(std::ceil(top / 10.0)), 1, WORST_BPI);
}

}  // namespace velko
