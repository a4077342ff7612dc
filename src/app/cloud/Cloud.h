#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/cloud/HostSettings.h"
#include "app/model/PlayRecord.h"
#include "app/model/Reference.h"
#include "app/model/User.h"
#include "app/util/SingleInstance.h"
#include "engine/Scope.h"

namespace velko {

struct CloudReply {
    enum class Result {
        succeeded,
        fail,
        duplicated,  ///< sign-up: the e-mail has an account already
        none,        ///< log-in: no account has this e-mail
        other,       ///< a word that the function is not known to say
        garbled,     ///< a reply that cannot be understood
        lost,        ///< a failure in transport
    };

    bool succeeded() const { return result == Result::succeeded; }
    bool garbled() const { return result == Result::garbled; }
    bool lost() const { return result == Result::lost; }

    Result result = Result::lost;
    // Each is there after the success of the functions that say so.
    User user;
    /// What later calls prove the account with, when the cloud gives one.
    std::optional<std::string> session;
    std::vector<CurriculumRecord> records;
    References bpiData;
};

/// The client of the cloud's functions. Each call is one request, never repeated. Its handler is called once,
/// later, unless `owner` has ended by then. Every call carries the saved session, if there is one.
class Cloud : public SingleInstance<Cloud> {
public:
    using Handler = std::function<void(const CloudReply&)>;

    struct Enrolment {
        std::string email;
        std::string password;
        std::string nickname;
        std::string clientId;
        std::string deviceId;
    };

    /// Where every call finds the session that proves the account, when one is saved.
    using Session = std::function<std::optional<std::string>()>;

    /// The mark that the device made when it was set up. It stays across sign-outs, so that the cloud knows
    /// the device that has signed in before, and a guesser elsewhere holds it back not.
    using ClientId = std::function<std::string()>;

    explicit Cloud(Hosts hosts, Session session = {}, ClientId clientId = {})
        : _hosts(std::move(hosts)), _session(std::move(session)), _clientId(std::move(clientId)) {}

    const Hosts& hosts() const { return _hosts; }
    std::optional<std::string> session() const { return _session ? _session() : std::nullopt; }
    std::string clientId() const { return _clientId ? _clientId() : ""; }
    /// The analysis page's address for an account. It holds the password, so it must never be logged.
    std::string analysisPage(const std::string& email, const std::string& password) const;

    /// Gives `user` and `session`; what the reply leaves out is taken from `known`, of which only the e-mail
    /// is needed.
    void appLoginUser(Scope& owner, const User& known, const std::optional<std::string>& password,
                      Handler onReply) const;
    /// Gives `user`, whose programme starts today, and `session`.
    void appEnrollUser(Scope& owner, const Enrolment& enrolment, Handler onReply) const;
    void appRequestPasswordReset(Scope& owner, const std::string& email, Handler onReply) const;
    void Delete_Account(Scope& owner, const std::string& email, const std::string& password,
                        Handler onReply) const;

    // The forms of "appUpdateUser"

    void updateHoney(Scope& owner, const std::string& email, int dotori, Handler onReply) const;
    void updateNickname(Scope& owner, const std::string& email, const std::string& nickname,
                        Handler onReply) const;
    /// Gives `user`, back in the first week.
    void updateStartDate(Scope& owner, const User& known, const std::string& startDate,
                         Handler onReply) const;
    /// The new course starts today.
    void updateCurriculum(Scope& owner, const std::string& email, const CurriculumRecord& curriculum,
                          Handler onReply) const;

    void appUpdateGameData(Scope& owner, const std::string& email, const std::vector<PlayRecord>& plays,
                           Handler onReply) const;
    void appPutBadges(Scope& owner, const std::string& email, const std::vector<BadgeRecord>& badges,
                      Handler onReply) const;
    /// Tells the leaderboard of a personal best; `activity` is the game's name. Nobody waits for the reply.
    void appUpdateScore(const User& user, const std::string& activity, int score) const;

    void Get_Manager(Scope& owner, const std::string& id, const std::string& pin, Handler onReply) const;
    /// Gives `records`.
    void Get_Curriculums(Scope& owner, Handler onReply) const;
    /// Gives `bpiData`.
    void Get_BPIData(Scope& owner, Handler onReply) const;

private:
    Hosts _hosts;
    Session _session;
    ClientId _clientId;
};

}  // namespace velko
