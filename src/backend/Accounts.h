#pragma once

#include <map>
#include <optional>
#include <string>

#include "backend/Database.h"
#include "backend/Options.h"
#include "backend/Outbox.h"
#include "backend/Secrets.h"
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
    /// for a while: then this throws `Held` without looking at the password. A device that has signed in to
    /// the account, and the sender that set its password through the reset link, are held back by their own
    /// failures only, so that nobody else's guesses keep them out. A device is known by a session that it was
    /// given, or by `clientId`, the mark that it made when it was set up and keeps when it signs out. Failed
    /// guesses from one sender, unless the server's address is secret, hold back what it is told: while they
    /// do, a wrong password, or an address without an account, throws `Held`, so that a guesser learns
    /// nothing, and a right password gets in, so that the families who share the sender are kept out by
    /// nobody's failures but their own.
    bool checkPassword(const std::string& email, const std::optional<Account>& account,
                       const std::string& password, const std::string& address,
                       const std::string& session = "", const std::string& clientId = "");
    /// For a request whose answer tells whether an e-mail address has an account, held back as a guess at it.
    void checkHeld(const std::string& email);
    /// A request that found an account where a guess would find none. Throws `Held` while the sender is held,
    /// so that the answer tells nothing.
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
    /// `previous` is the credential that the device sent, if any, and `clientId` its own mark, which stays
    /// known to the account.
    std::string openSession(const Account& account, const std::string& previous = "",
                            const std::string& clientId = "");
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
    /// What the device's own failures are counted under, when it has signed in to the account before: with a
    /// session given to it, even one that has ended since, or with its own mark. Empty for a stranger.
    std::string knownDevice(const Account& account, const std::string& session, const std::string& clientId);

    int64_t secondsNow() const;
    std::string today() const;

    Database& _database;
    std::string _baseUrl;
    Outbox _outbox;
    Clock _now;
    HashCost _hashCost;
    Throttle _guessesAtAccounts;  ///< By e-mail address, in lower case.
    Throttle _guessesFromAddresses;
    /// By the digest of the session that the device holds, or by the e-mail address and the sender that set
    /// its password through the link.
    Throttle _guessesOnDevices;
    Throttle _logInsAtAccounts;  ///< Right passwords, by account.
    Throttle _resetsAsked;
    Throttle _signUpsFromAddresses;
    /// Where each password set through the link was set from, by e-mail address in lower case, and until when
    /// a log-in from there is its owner's.
    std::map<std::string, std::pair<std::string, std::chrono::system_clock::time_point>> _resetFrom;
    /// What a wrong password costs, for an address without an account while its sender is held.
    std::string _hashOfNothing;
    /// Only the application knows a secret address, and its own requests are not held back by sender.
    bool _holdsSenders;
};

}  // namespace velko::backend
