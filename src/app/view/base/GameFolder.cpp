/*
 * Loads a game's assets and data file, binds its sounds and then makes itself the current folder,
 * through which the free functions find texts, sounds and pictures. The constructor publishes the
 * folder to the engine and to `currentFolder`, and the destructor withdraws it from both. Texts
 * are picked by the host's language, with a fallback where there is none.
 */
#include "app/view/base/GameFolder.h"

#include <pugixml.hpp>

#include "app/Constants.h"
#include "engine/Engine.h"

namespace velko {
namespace {

constexpr std::string_view VOICE_PREFIX = "voice_";
constexpr std::string_view SUFFIX_KR = "_kr";
constexpr std::string_view SUFFIX_EN = "_en";

GameFolder* currentFolder = nullptr;

pugi::xml_node childInLanguage(pugi::xml_node parent, const char* name, std::string_view tag) {
    // The copy supplies the terminating null that pugixml needs and a `string_view` may lack.
    // Without a match the node returned is null.
    return parent.find_child_by_attribute(name, "language", std::string(tag).c_str());
}

}  // namespace

bool isKorean() {
    return language() == Constants::KO_KR;
}

XmlNode localizedChild(XmlNode parent, const char* name) {
    return GameFolder::current().localized(parent, name);
}

// The host is kept by reference, also in the sound callback, so it must outlive the folder.
GameFolder::GameFolder(const GameData& gameData, const ActivityHost& host)
    : _host(host),
      _gameNo(gameData.gameNo),
      _appAssets(host.appAssets()),
      _assets(&_appAssets),
      _soundManager([&host](SoundType type) { return host.isSwitchedOn(type); }) {
    _assets.load(host.gameFolder(gameData));
    _dataXML = _assets.xml(gameData.data);
    if (!_dataXML.child("activity")) throw DataError(gameData.data + ": there is no activity element");
    // This runs before `currentFolder` is set, so it must use the members and not the free
    // functions of the same names.
    bindSounds();
    // Publishing comes last: if an earlier step throws, the destructor does not run, and nothing
    // may point to the dead folder.
    engine().setAssets(&_assets);
    currentFolder = this;
}

// The next game may have been launched within the frame in which this one ended.
GameFolder::~GameFolder() {
    if (engine().assets() == &_assets) engine().setAssets(&_appAssets);
    if (currentFolder == this) currentFolder = nullptr;
}

GameFolder& GameFolder::current() {
    if (!currentFolder) throw std::logic_error("no game is running");
    return *currentFolder;
}

void GameFolder::bindSounds() {
    for (const pugi::xml_node binding : _dataXML.pugi().children("sound")) {
        // The presence of `exclusive` decides, not its value.
        const AssetManager& source = binding.attribute("exclusive") ? _assets : _appAssets;
        _soundManager.addSound(binding.attribute("type").value(),
                               source.sound(binding.attribute("id").value()));
    }
    for (int scene = 1; scene <= std::ssize(messages()); ++scene) {
        const std::string voice = voiceKey(scene);
        if (_assets.hasSound(voice)) _soundManager.addSound(voice, _assets.sound(voice));
    }
}

XmlNode GameFolder::localized(XmlNode parent, const char* name) const {
    const pugi::xml_node own = childInLanguage(parent.pugi(), name, language());
    return own ? own : childInLanguage(parent.pugi(), name, Constants::DEFAULT_LANGUAGE);
}

std::string GameFolder::localName(const char* attribute) const {
    const pugi::xml_node names = _dataXML.pugi().child("activity");
    // Unlike `localized`, this falls back to the attribute on `activity` itself.
    return childInLanguage(names, "locale", language())
        .attribute(attribute)
        .as_string(names.attribute(attribute).value());
}

std::string GameFolder::nickname() const {
    return localName("nickname");
}

std::string GameFolder::category() const {
    return localName("category");
}

std::vector<std::string> GameFolder::messages() const {
    std::vector<std::string> texts;
    for (const XmlNode message : localized(_dataXML, "instruction").children("message")) {
        texts.emplace_back(message.text());
    }
    return texts;
}

int GameFolder::fullscore() const {
    return _dataXML.pugi().child("fullscore").text().as_int();
}

std::string GameFolder::voiceKey(int scene) const {
    // The language is that of the instruction found, not the host's, so voice and text agree: if
    // scene 2 falls back to English, its key is "voice_2_en".
    const bool korean = localized(_dataXML, "instruction").attribute("language") == Constants::KO_KR;
    return std::string(VOICE_PREFIX) + std::to_string(scene) + std::string(korean ? SUFFIX_KR : SUFFIX_EN);
}

}  // namespace velko
