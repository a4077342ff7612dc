#pragma once

#include <functional>
#include <span>
#include <string>

#include "backend/Accounts.h"
#include "backend/Curricula.h"
#include "backend/Fields.h"
#include "backend/ReferenceFigures.h"

namespace velko::backend {

/// The cloud functions: each takes a request object and gives a reply object.
class Functions {
public:
    enum class Method { get, post };

    /// What the request says besides its object.
    struct Caller {
        Language language;
        std::string address;
        /// The session that the `Authorization` header carries; empty without one.
        std::string session;
    };

    struct Request : Fields, Caller {
        /// The mark that the device made when it was set up, if it sends one.
        std::string clientId() const { return has("clientId") ? text("clientId") : ""; }
    };

    /// Work that may wait until the answer is on its way. It needs the same turn as a request.
    using Errand = std::function<void()>;

    struct Function {
        const char* name;
        Method method;
        Json (Functions::*answer)(const Request&);
        /// Answers from what is kept in memory, at once and from any thread: `call` needs no turn.
        bool alone = false;
        /// Whether the request object may come as the form field `data`, as the application sends some.
        bool takesForm = false;
    };

    Functions(Database& database, Accounts& accounts, const Catalogue& catalogue, const Options& options);

    static std::span<const Function> all();
    static Json refusal();

    /// A request that is not as the function expects changes nothing and gets the refusal. One that comes
    /// while guesses are held back throws `Held`.
    Json call(const Function& function, const Json& request, const Caller& caller);
    /// The errands of the calls so far.
    std::vector<Errand> takeErrands() { return std::exchange(_errands, {}); }

private:
    Json logIn(const Request& request);
    Json enroll(const Request& request);
    Json requestPasswordReset(const Request& request);
    Json updateUser(const Request& request);
    Json deleteAccount(const Request& request);
    Json putPlays(const Request& request);
    Json putBadges(const Request& request);
    Json putBestScore(const Request& request);
    Json verifyManager(const Request& request);
    Json listCurricula(const Request& request);
    Json referenceData(const Request& request);

    /// Stores the plays that are new, and counts them in the reference figures.
    void storePlays(const Account& account, const std::vector<Fields>& plays);

    Account namedAccount(const Request& request);
    /// The named account, when the request carries one of its sessions.
    Account ownAccount(const Request& request);
    const Game& gameNumbered(int64_t gameNo) const;
    int64_t score(const Fields& fields, const char* key, const Game& game) const;
    const Curriculum& curriculumWithId(const std::string& id) const;
    Json successWithUser(const Account& account, Language language);
    /// With a new session, which takes over the device's mark from `previous`; the device stays known by
    /// `clientId`.
    Json signedIn(const Account& account, Language language, const std::string& previous = "",
                  const std::string& clientId = "");

    Database& _database;
    Accounts& _accounts;
    const Catalogue& _catalogue;
    std::vector<Curriculum> _curricula;
    std::string _adminId;
    std::string _adminPin;
    Throttle _guessesAtThePin;
    ReferenceFigures _reference;
    Clock _now;
    std::vector<Errand> _errands;
};

}  // namespace velko::backend
