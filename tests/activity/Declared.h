#pragma once

#include <map>
#include <stdexcept>
#include <string_view>

namespace velko {

/// What a game declares to the shared tests, in a source file of its own test folder, so that adding a game
/// touches no shared file. The shared tests look it up by the class name of the game's main class, which `T`
/// holds as `game`:
///
///     const Declared<LevelShownRow> levelShown{{.game = "ArrowSwipe", .when = NewLevel::never}};
template <class T>
class Declared {
public:
    explicit Declared(T value) {
        const std::string_view game = value.game;
        if (!registry().emplace(game, std::move(value)).second)
            throw std::logic_error("a game declares the same thing twice");
    }
    Declared(const Declared&) = delete;
    Declared& operator=(const Declared&) = delete;

    /// A game's, or none.
    static const T* of(std::string_view game) {
        const auto found = registry().find(game);
        return found == registry().end() ? nullptr : &found->second;
    }

    /// Those of every game of this build that declares one, by game.
    static const std::map<std::string_view, T>& all() { return registry(); }

private:
    static std::map<std::string_view, T>& registry() {
        static std::map<std::string_view, T> games;
        return games;
    }
};

}  // namespace velko
