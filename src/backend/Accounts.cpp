#include "backend/Accounts.h"

namespace velko::backend {
namespace {

constexpr std::chrono::seconds RESET_LINK_LIFE = std::chrono::hours(1);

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
                   .dotori = row["dotori"]};
}

}  // namespace

Accounts::Accounts(Database& database, const Options& options, std::string baseUrl)
    : _database(database),
      _baseUrl(std::move(baseUrl)),
      _outbox(options.storage / "outbox", _baseUrl),
      _now(options.now ? options.now : std::chrono::system_clock::now),
      _hashCost(options.cheapHashing ? HashCost::cheap : HashCost::full) {}

std::optional<Account> Accounts::find(const std::string& email) {
    return firstAccount(_database.run("SELECT * FROM Accounts WHERE email = ?", {email}));
}

bool Accounts::hasPassword(const Account& account, const std::string& password) {
    const Json rows = _database.run("SELECT passwordHash FROM Accounts WHERE id = ?", {account.id});
    return matchesHash(password, rows.at(0)["passwordHash"]);
}

Account Accounts::add(Account account, const std::string& password) {
    const Json rows = _database.run(
        "INSERT INTO Accounts (email, passwordHash, nickname, installDate, startDate, period, curriculum) "
        "VALUES (?, ?, ?, ?, ?, ?, ?) RETURNING id",
        {account.email, hashPassword(password, _hashCost), account.nickname, account.installDate,
         account.startDate, account.period, account.curriculum});
    account.id = rows.at(0)["id"];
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

void Accounts::sendResetLink(const Account& account, Language language) {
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

void Accounts::resetPassword(const Account& account, const std::string& password) {
    _database.transaction([&] {
        _database.run("UPDATE Accounts SET passwordHash = ? WHERE id = ?",
                      {hashPassword(password, _hashCost), account.id});
        _database.run("DELETE FROM PasswordResets WHERE account = ?", {account.id});
        _outbox.discard(account.id);
    });
}

int64_t Accounts::secondsNow() const {
    return std::chrono::floor<std::chrono::seconds>(_now().time_since_epoch()).count();
}

}  // namespace velko::backend
