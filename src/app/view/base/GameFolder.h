#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "app/controller/SoundManager.h"
#include "app/model/GameData.h"
#include "app/view/base/ActivityHost.h"
#include "engine/assets/AssetManager.h"
#include "engine/assets/XmlNode.h"

namespace velko {

/// The running game's asset folder, with the common elements of its data file read and its sounds bound.
/// While it lives, pictures are looked up by name in it first, and in the application's assets after that.
class GameFolder {
public:
    /// Throws a `DataError` when the data file is missing or unusable.
    GameFolder(const GameData& gameData, const ActivityHost& host);
    GameFolder(const GameFolder&) = delete;
    GameFolder& operator=(const GameFolder&) = delete;
    ~GameFolder();

    static GameFolder& current();

    XmlNode dataXML() const { return _dataXML; }
    SoundManager& soundManager() { return _soundManager; }
    /// The application's own, which the game's may hide.
    const AssetManager& appAssets() const { return _appAssets; }
    /// The host's, such as "en-US".
    const std::string& language() const { return _host.language(); }
    /// The child of that name whose `language` is the folder's language, or else English.
    XmlNode localized(XmlNode parent, const char* name) const;

    // In the current language, or else in English.
    std::string nickname() const;
    std::string category() const;
    /// The tutorial's texts, one for each scene.
    std::vector<std::string> messages() const;
    /// The key of the voice that speaks a scene's message, counting from 1; it is unbound if there is none.
    std::string voiceKey(int scene) const;

    int fullscore() const;
    /// For a level that the data file gives in several alternatives: which one the player gets next, from 0.
    int nextAlternative(int level, int count) const { return _host.nextAlternative(_gameNo, level, count); }

    /// See `sharedByActivity`.
    template <typename T>
    T& shared() {
        std::shared_ptr<void>& held = _shared[typeid(T)];
        if (!held) held = std::make_shared<T>();
        return *static_cast<T*>(held.get());
    }

private:
    void bindSounds();
    std::string localName(const char* attribute) const;

    const ActivityHost& _host;
    int _gameNo;
    const AssetManager& _appAssets;
    AssetManager _assets;
    XmlNode _dataXML;
    SoundManager _soundManager;
    std::map<std::type_index, std::shared_ptr<void>> _shared;
};

/// The root element of the running game's data file. Parse what you need of it into structs once, and throw a
/// `DataError` at what does not fit.
inline XmlNode dataXML() {
    return GameFolder::current().dataXML();
}
/// The language that the running game's host lends it, such as "en-US". It may be one for which there are no
/// texts.
inline const std::string& language() {
    return GameFolder::current().language();
}
bool isKorean();
/// See `GameFolder::localized`.
XmlNode localizedChild(XmlNode parent, const char* name);

/// The one `T` of the running activity, made at first use: for a list that title, tutorial, play and replays
/// all deal from in turn.
template <typename T>
T& sharedByActivity() {
    return GameFolder::current().shared<T>();
}

inline SoundManager& soundManager() {
    return GameFolder::current().soundManager();
}
inline void playSound(std::string_view key, const SoundOptions& options = {}) {
    soundManager().playSound(key, options);
}
inline void stopSound(std::string_view key) {
    soundManager().stopSound(key);
}

}  // namespace velko
