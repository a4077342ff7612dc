#pragma once

#include <optional>
#include <string>

#include "backend/Database.h"
#include "backend/Outbox.h"
#include "backend/Secrets.h"
#include "backend/Server.h"
#include "backend/Templates.h"
#include "backend/Throttle.h"

namespace velko::backend {

/// What an account holds besides its password and its training records.
struct Account {
    int64_t id = 0;
    std::string email;
    std::string nickname;
    std::string installDate;  ///< "YYYYMMDD"
    std::string startDate;    ///< "YYYYMMDD"
    int64_t period = 1;
    std::string curriculum;  ///< Its id only, so that the weeks follow the catalogue.
    int64_t dotori = 0;
    /// "YYYYMMDD" of the server's clock; empty for an account made before that was kept.
    std::string created;
};

/// How long a session lasts after its last use. A device signs in again at every start and uses its session
/// after every play, so only one left unused, on a device lost or given away, runs out.
inline constexpr std::chrono::seconds SESSION_LIFE = std::chrono::days(90);

/// The accounts and their passwords. E-mail addresses are compared without regard to letter case.
class Accounts {
public:
    Accounts(Database& database, const Options& options, std::string baseUrl);

    std::optional<Account> find(const std::string& email);
    /// Failed guesses at one e-mail address, whether it has an account or not, hold the next ones at it back
    /// for a while, and so do failed guesses from one sender unless the server's address is secret: then this
    /// throws `Held` without looking at the password. A device that holds a session of the account is held
    /// back by its own failures only, so that nobody else's guesses keep it out.
    bool checkPassword(const std::string& email, const std::optional<Account>& account,
                       const std::string& password, const std::string& address,
                       const std::string& session = "");
    /// For a request whose answer tells whether an e-mail address has an account, held back as a guess at it.
    void checkHeld(const std::string& email, const std::string& address);
    void failGuess(const std::string& email, const std::string& address);
    /// A request for a reset link, held back after a few at one e-mail address; throws `Held`.
    void askForReset(const std::string& email);
    /// A new account, held back after a few from one sender unless the server's address is secret; throws
    /// `Held`.
    void admitSignUp(const std::string& address);

    /// Returns the account with its id.
    Account add(Account account, const std::string& password);
    void update(const Account& account);
    /// Removes all that is kept about the account.
    void remove(const Account& account);

    /// A new credential for the account's later requests. Only its digest is kept; it lasts `SESSION_LIFE`
    /// after its last use, and a new password or the account's deletion ends it.
    std::string openSession(const Account& account);
    /// Whether the credential was given to this account and still lasts; if so, it lasts longer.
    bool holdsSession(const Account& account, const std::string& token);

    /// Puts a link that sets a new password in the outbox. It works once, for an hour; while an earlier link
    /// still works, that one stays, so that asking again, from anywhere, voids no link already sent.
    void sendResetLink(const Account& account, Language language);
    /// The account whose reset link carries this token, while the link works.
    std::optional<Account> findByResetToken(const std::string& token);
    /// Also lifts the holds that guesses put on the account and on the sender of the new password: whoever
    /// reads the account's messages is its owner.
    void resetPassword(const Account& account, const std::string& password, const std::string& address);

private:
    int64_t secondsNow() const;
    std::string today() const;

    Database& _database;
    std::string _baseUrl;
    Outbox _outbox;
    Clock _now;
    HashCost _hashCost;
    Throttle _guessesAtAccounts;  ///< By e-mail address, in lower case.
    Throttle _guessesFromAddresses;
    Throttle _guessesOnDevices;  ///< By the digest of the session that the device holds.
    Throttle _logInsAtAccounts;  ///< Right passwords, by account.
    Throttle _resetsAsked;
    Throttle _signUpsFromAddresses;
    /// Only the application knows a secret address, and its own requests are not held back by sender.
    bool _holdsSenders;
};

}  // namespace velko::backend
