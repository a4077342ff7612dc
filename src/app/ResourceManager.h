#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/Catalogue.h"
#include "app/SettingsStore.h"
#include "app/model/NormalTable.h"
#include "app/util/Dates.h"
#include "app/util/SingleInstance.h"
#include "engine/Scope.h"
#include "engine/assets/Json.h"

namespace velko {

class Cloud;
struct CloudReply;

/// The cloud no longer accepts the stored user, who has been forgotten.
inline constexpr Event<> LOGIN_REFUSED{"login_refused"};

/// From 0 to 3.
int starsFor(int score, int fullscore);

/// The application's data: its language, the catalogue, the settings with the signed-in user, and the rules
/// that turn a score into stars and a BPI. A game number must have an entry in the catalogue.
class ResourceManager : public SingleInstance<ResourceManager>, public EventSource {
public:
    /// Throws a `DataError` that names the file when the catalogue or a table is missing or malformed.
    ResourceManager(std::filesystem::path applicationFolder, std::filesystem::path storageFolder,
                    std::string language);

    static ResourceManager& getInstance() { return instance(); }

    /// Signs a stored user in again with `cloud`, in the background.
    void init(const Cloud& cloud);

    const std::filesystem::path& applicationFolder() const { return _applicationFolder; }
    const std::filesystem::path& storageFolder() const { return _storageFolder; }
    const std::string& language() const { return _language; }
    const Catalogue& catalogue() const { return _catalogue; }
    const NormalTable& ndTable() const { return _ndTable; }
    SettingsStore& appSO() { return _appSO; }
    /// The texts of config/NAME.json in the current language, else in English.
    Json textSet(std::string_view name) const;
    /// In the current language, by two-letter code in either case; empty for an unknown one.
    std::string countryName(std::string_view code) const;

    // The user

    bool hasUser() const { return _appSO->user.has_value(); }
    /// An empty record while nobody is stored.
    const User& user() const;
    /// Changes the stored record, if there is one, and writes it out.
    void editUser(const std::function<void(User&)>& edit);
    /// Stores a record that the cloud sent. What only this device knows of the same account is kept.
    void storeUser(User fresh);
    /// Removes the stored record, the saved password and the session.
    void forgetUser();
    std::optional<std::string> savedPassword() const;
    void setSavedPassword(const std::string& password);
    /// What the cloud gave at the last log-in or sign-up to prove the account with, kept beside the password.
    std::optional<std::string> savedSession() const;
    /// None removes it: a cloud that gives none asks for none.
    void setSavedSession(const std::optional<std::string>& session);

    /// The game numbers of a programme week, counted from 1. A number without an entry is given as 0. There
    /// may be fewer than eight, or none.
    std::vector<int> getCurriculum(int period) const;
    /// The two-digit picture number for a new badge; the type's pictures come in turn.
    std::string getBadgeNumber(BadgeType type);
    /// Which of a level's `numLevels` variants to play; they come in turn, across plays.
    int getGameLevel(int gameNo, int level, int numLevels);

    // Scores

    /// The name by which the cloud knows the game.
    std::string getGameName(int gameNo) const;
    const std::string& getGameNickName(int gameNo) const { return _catalogue.games.at(gameNo).nickname; }
    /// Against the catalogue's full score.
    int getStar(int gameNo, int score) const;
    /// As downloaded. Its deviation may be 0.
    std::optional<Reference> storedReference(int gameNo) const;
    /// The stored reference, else one derived from the full score.
    Reference getMeanStddev(int gameNo) const;
    /// From 1, the best, to 10.
    int getBPI(int gameNo, double score) const;

    bool soundEffectState = true;
    bool musicState = true;
    bool voiceState = true;

private:
    void onRelogin(const CloudReply& reply, const User& before);

    std::filesystem::path _applicationFolder;
    std::filesystem::path _storageFolder;
    std::string _language;
    Catalogue _catalogue;
    std::map<std::string, std::string> _countryCodes;
    NormalTable _ndTable;
    SettingsStore _appSO;
    Scope _relogin;
};

}  // namespace velko
