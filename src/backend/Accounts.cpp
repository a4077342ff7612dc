#include "backend/Accounts.h"

#include <algorithm>
#include <cstdio>

#include "backend/Fields.h"

namespace velko::backend {
namespace {

constexpr std::chrono::seconds RESET_LINK_LIFE = std::chrono::hours(1);
/// The sessions of one account; beyond them, the one used longest ago ends. A device signs in at each start,
/// so one device leaves several unused behind it, and another device must not be signed out by them.
constexpr int SESSIONS_PER_ACCOUNT = 64;
/// The devices that stay known to an account after their sessions have ended.
constexpr int DEVICES_PER_ACCOUNT = 64;

using namespace std::chrono_literals;
// An owner who mistypes gets a few tries at once; a guesser gets one more a quarter of an hour.
constexpr Throttle::Policy GUESSES_AT_AN_ACCOUNT{
    .freeFailures = 5, .firstHold = 1s, .longestHold = 15min, .memory = 1h};
// One address may serve a household or, on this machine, every user of it.
constexpr Throttle::Policy GUESSES_FROM_AN_ADDRESS{
    .freeFailures = 20, .firstHold = 1s, .longestHold = 15min, .memory = 1h};
// A device signs in at each start; a client that signs in many times a minute only keeps the workers busy,
// and is turned away before its password costs a hash.
constexpr Throttle::Policy LOG_INS_AT_AN_ACCOUNT{
    .freeFailures = 10, .firstHold = 1s, .longestHold = 4s, .memory = 5s};
// A school signs a class of 40 and its teachers up in one lesson, behind one address; throw-away accounts
// then come one an hour at the most.
constexpr Throttle::Policy SIGN_UPS_FROM_AN_ADDRESS{
    .freeFailures = 50, .firstHold = 1min, .longestHold = 1h, .memory = 24h};
// A parent who waits for the message may ask again once or twice.
constexpr Throttle::Policy RESETS_ASKED{
    .freeFailures = 3, .firstHold = 1min, .longestHold = 1h, .memory = 24h};

/// What the devices table keeps of a device's own mark, apart from the digests of its sessions.
std::string deviceMark(const std::string& clientId) {
    return digest("device\n" + clientId);
}

std::string lowerCase(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::optional<Account> firstAccount(const Json& rows) {
    if (rows.empty()) return std::nullopt;
    const Json& row = rows.front();
    return Account{.id = row["id"],
                   .email = row["email"],
                   .nickname = row["nickname"],
                   .installDate = row["installDate"],
                   .startDate = row["startDate"],
                   .period = row["period"],
                   .curriculum = row["curriculum"],
                   .dotori = row["dotori"],
                   .created = row["created"].is_string() ? row["created"].get<std::string>() : ""};
}

}  // namespace

Accounts::Accounts(Database& database, const Options& options, std::string baseUrl)
    : _database(database),
      _baseUrl(std::move(baseUrl)),
      _outbox(options.storage / "outbox", _baseUrl),
      _now(options.now ? options.now : std::chrono::system_clock::now),
      _hashCost(options.cheapHashing ? HashCost::cheap : HashCost::full),
      _guessesAtAccounts(GUESSES_AT_AN_ACCOUNT, _now),
      _guessesFromAddresses(GUESSES_FROM_AN_ADDRESS, _now),
      _guessesOnDevices(GUESSES_AT_AN_ACCOUNT, _now),
      _logInsAtAccounts(LOG_INS_AT_AN_ACCOUNT, _now),
      _resetsAsked(RESETS_ASKED, _now),
      _signUpsFromAddresses(SIGN_UPS_FROM_AN_ADDRESS, _now),
      _hashOfNothing(hashPassword(randomToken(), _hashCost)),
      _holdsSenders(!options.randomPrefix) {
    // Accounts made before their day was kept have none: their plays may bear any date, as they could.
    _database.addColumn("Accounts", "created TEXT");
}

std::optional<Account> Accounts::find(const std::string& email) {
    return firstAccount(_database.run("SELECT * FROM Accounts WHERE email = ?", {email}));
}

bool Accounts::checkPassword(const std::string& email, const std::optional<Account>& account,
                             const std::string& password, const std::string& address,
                             const std::string& session, const std::string& clientId) {
    const std::string name = lowerCase(email);
    const auto now = _now();
    // The device has signed in before, or its sender has just set the password: a guesser elsewhere, or at
    // the sender it shares, holds it back not.
    std::string device = account ? knownDevice(*account, session, clientId) : "";
    // A guesser at that sender shares the owner's mark there, so the owner's log-ins leave its failures be.
    bool sharedMark = false;
    if (const auto reset = _resetFrom.find(name); reset != _resetFrom.end() && device.empty() && account) {
        if (now >= reset->second.second) {
            _resetFrom.erase(reset);
        } else if (reset->second.first == address) {
            device = name + '\n' + address;
            sharedMark = true;
        }
    }
    const auto hold = [](std::chrono::seconds wait) {
        if (wait > std::chrono::seconds()) throw Held{wait};
    };
    hold(device.empty() ? _guessesAtAccounts.heldFor(name) : _guessesOnDevices.heldFor(device));
    const auto senderWait =
        _holdsSenders && device.empty() ? _guessesFromAddresses.heldFor(address) : std::chrono::seconds();
    if (account) {
        const std::string id = std::to_string(account->id);
        hold(_logInsAtAccounts.heldFor(id));
        const Json rows = _database.run("SELECT passwordHash FROM Accounts WHERE id = ?", {account->id});
        if (matchesHash(password, rows.at(0)["passwordHash"])) {
            if (device.empty()) {
                _guessesAtAccounts.forget(name);
            } else if (!sharedMark) {
                _guessesOnDevices.forget(device);
            }
            _logInsAtAccounts.fail(id);
            return true;
        }
    } else if (senderWait > std::chrono::seconds()) {
        // As long as a wrong password takes, so that the wait tells nothing either.
        matchesHash(password, _hashOfNothing);
    }
    if (device.empty()) {
        _guessesAtAccounts.fail(name);
        if (_holdsSenders) _guessesFromAddresses.fail(address);
    } else {
        _guessesOnDevices.fail(device);
    }
    hold(senderWait);
    return false;
}

void Accounts::checkHeld(const std::string& email) {
    if (const auto wait = _guessesAtAccounts.heldFor(lowerCase(email)); wait > std::chrono::seconds()) {
        throw Held{wait};
    }
}

void Accounts::failGuess(const std::string& email, const std::string& address) {
    const auto wait = _holdsSenders ? _guessesFromAddresses.heldFor(address) : std::chrono::seconds();
    _guessesAtAccounts.fail(lowerCase(email));
    if (_holdsSenders) _guessesFromAddresses.fail(address);
    if (wait > std::chrono::seconds()) throw Held{wait};
}

// Not held back by sender: an owner kept out by a guesser at the sender they share needs the link, and a link
// already sent stays, so that asking tells nothing and voids nothing.
void Accounts::askForReset(const std::string& email) {
    const std::string name = lowerCase(email);
    if (const auto wait = _resetsAsked.heldFor(name); wait > std::chrono::seconds()) throw Held{wait};
    _resetsAsked.fail(name);
}

void Accounts::admitSignUp(const std::string& address) {
    if (!_holdsSenders) return;
    if (const auto wait = _signUpsFromAddresses.heldFor(address); wait > std::chrono::seconds()) {
        throw Held{wait};
    }
    _signUpsFromAddresses.fail(address);
}

Account Accounts::add(Account account, const std::string& password) {
    const Json rows = _database.run(
        "INSERT INTO Accounts (email, passwordHash, nickname, installDate, startDate, period, curriculum, "
        "created) VALUES (?, ?, ?, ?, ?, ?, ?, ?) RETURNING id",
        {account.email, hashPassword(password, _hashCost), account.nickname, account.installDate,
         account.startDate, account.period, account.curriculum, today()});
    account.id = rows.at(0)["id"];
    account.created = today();
    return account;
}

void Accounts::update(const Account& account) {
    _database.run(
        "UPDATE Accounts SET nickname = ?, startDate = ?, period = ?, curriculum = ?, dotori = ? WHERE id = "
        "?",
        {account.nickname, account.startDate, account.period, account.curriculum, account.dotori,
         account.id});
}

void Accounts::remove(const Account& account) {
    _outbox.discard(account.id);
    _database.run("DELETE FROM Accounts WHERE id = ?", {account.id});
}

std::string Accounts::openSession(const Account& account, const std::string& previous,
                                  const std::string& clientId) {
    const std::string token = randomToken();
    _database.transaction([&] {
        // One device signs in at each start: its mark moves to the new session, and the marks of the others
        // stay.
        if (!previous.empty()) {
            _database.run("DELETE FROM Devices WHERE account = ? AND tokenDigest = ?",
                          {account.id, digest(previous)});
        }
        _database.run("INSERT OR IGNORE INTO Devices VALUES (?, ?)", {account.id, digest(token)});
        // Kept as the newest, so that a device in use is never the one that the limit drops.
        if (!clientId.empty()) {
            _database.run("REPLACE INTO Devices VALUES (?, ?)", {account.id, deviceMark(clientId)});
        }
        _database.run(
            "DELETE FROM Devices WHERE account = ? AND rowid NOT IN "
            "(SELECT rowid FROM Devices WHERE account = ? ORDER BY rowid DESC LIMIT ?)",
            {account.id, account.id, DEVICES_PER_ACCOUNT});
        _database.run("DELETE FROM Sessions WHERE account = ? AND expires <= ?", {account.id, secondsNow()});
        _database.run(
            "DELETE FROM Sessions WHERE account = ? AND tokenDigest NOT IN (SELECT tokenDigest FROM Sessions "
            "WHERE account = ? ORDER BY expires DESC LIMIT ?)",
            {account.id, account.id, SESSIONS_PER_ACCOUNT - 1});
        _database.run("INSERT INTO Sessions VALUES (?, ?, ?)",
                      {digest(token), account.id, secondsNow() + SESSION_LIFE.count()});
    });
    return token;
}

bool Accounts::holdsSession(const Account& account, const std::string& token) {
    if (token.empty()) return false;
    return !_database
                .run(
                    "UPDATE Sessions SET expires = ? WHERE tokenDigest = ? AND account = ? AND expires > ? "
                    "RETURNING account",
                    {secondsNow() + SESSION_LIFE.count(), digest(token), account.id, secondsNow()})
                .empty();
}

std::string Accounts::knownDevice(const Account& account, const std::string& session,
                                  const std::string& clientId) {
    const auto known = [&](const std::string& mark) {
        return !_database
                    .run("SELECT account FROM Devices WHERE account = ? AND tokenDigest = ?",
                         {account.id, mark})
                    .empty();
    };
    if (!clientId.empty() && known(deviceMark(clientId))) return deviceMark(clientId);
    if (!session.empty() && (holdsSession(account, session) || known(digest(session))))
        return digest(session);
    return "";
}

void Accounts::sendResetLink(const Account& account, Language language) {
    const Json sent = _database.run("SELECT account FROM PasswordResets WHERE account = ? AND expires > ?",
                                    {account.id, secondsNow()});
    if (!sent.empty()) return;
    const std::string token = randomToken();
    const std::string link = _baseUrl + "views/reset.html?token=" + token;
    _database.transaction([&] {
        _database.run("REPLACE INTO PasswordResets VALUES (?, ?, ?)",
                      {account.id, digest(token), secondsNow() + RESET_LINK_LIFE.count()});
        _outbox.put(account.id,
                    render(language, "reset-message.txt", {{"email", account.email}, {"link", link}}));
    });
}

std::optional<Account> Accounts::findByResetToken(const std::string& token) {
    return firstAccount(
        _database.run("SELECT Accounts.* FROM Accounts JOIN PasswordResets ON account = id "
                      "WHERE tokenDigest = ? AND expires > ?",
                      {digest(token), secondsNow()}));
}

void Accounts::resetPassword(const Account& account, const std::string& password,
                             const std::string& address) {
    _database.transaction([&] {
        _database.run("UPDATE Accounts SET passwordHash = ? WHERE id = ?",
                      {hashPassword(password, _hashCost), account.id});
        _database.run("DELETE FROM PasswordResets WHERE account = ?", {account.id});
        _database.run("DELETE FROM Sessions WHERE account = ?", {account.id});
        _outbox.discard(account.id);
    });
    const std::string name = lowerCase(account.email);
    _guessesAtAccounts.forget(name);
    _guessesFromAddresses.forget(address);
    std::erase_if(_resetFrom, [now = _now()](const auto& entry) { return now >= entry.second.second; });
    _resetFrom[name] = {address, _now() + RESET_LINK_LIFE};
}

std::string Accounts::today() const {
    const std::chrono::year_month_day date(std::chrono::floor<std::chrono::days>(_now()));
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02u%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

int64_t Accounts::secondsNow() const {
    return std::chrono::floor<std::chrono::seconds>(_now().time_since_epoch()).count();
}

}  // namespace velko::backend
