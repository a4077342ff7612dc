#pragma once

#include <span>
#include <string>

#include "backend/Accounts.h"
#include "backend/Curricula.h"
#include "backend/Fields.h"

namespace velko::backend {

/// The cloud functions: each takes a request object and gives a reply object.
class Functions {
public:
    enum class Method { get, post };

    struct Request : Fields {
        Language language;
    };

    struct Function {
        const char* name;
        Method method;
        Json (Functions::*answer)(const Request&);
    };

    Functions(Database& database, Accounts& accounts, const Catalogue& catalogue, const Options& options);

    static std::span<const Function> all();
    static Json refusal();

    /// A request that is not as the function expects changes nothing and gets the refusal.
    Json call(const Function& function, const Json& request, Language language);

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

    Account namedAccount(const Request& request);
    const Curriculum& curriculumWithId(const std::string& id) const;
    Json successWithUser(const Account& account, Language language);

    Database& _database;
    Accounts& _accounts;
    const Catalogue& _catalogue;
    std::vector<Curriculum> _curricula;
    std::string _adminId;
    std::string _adminPin;
};

}  // namespace velko::backend
