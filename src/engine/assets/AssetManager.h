#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Json.h"
#include "engine/audio/Sound.h"
#include "engine/display/Texture.h"

namespace pugi {
class xml_node;
}

namespace velko {

struct Rig;

/// The contents of baked asset folders, by name; a file's name counts without its extension. Pictures and
/// sounds are decoded at first use. A missing picture or sound is reported to the engine and comes back
/// empty; missing or malformed data throws a `DataError`.
class AssetManager {
public:
    /// Names that are not found here are looked up in `fallback`, which must outlive this manager.
    explicit AssetManager(const AssetManager* fallback = nullptr);
    ~AssetManager();

    /// Reads the indexes of a folder. A folder that does not exist adds nothing.
    void load(const std::filesystem::path& folder);

    /// The bitmaps of its own pictures, fallback aside.
    std::vector<std::shared_ptr<Bitmap>> pages() const;

    bool hasTexture(std::string_view name) const;
    Texture texture(std::string_view name) const;
    /// All whose names begin with `prefix`, in name order; those of the fallback only when there is none
    /// here.
    std::vector<Texture> textures(std::string_view prefix) const;
    std::vector<std::string> textureNames(std::string_view prefix) const;

    bool hasSound(std::string_view name) const;
    Sound sound(std::string_view name) const;
    std::vector<std::string> soundNames(std::string_view prefix) const;

    std::shared_ptr<const Rig> rig(std::string_view name) const;

    /// The root element; it lives as long as the manager.
    pugi::xml_node xml(std::string_view name) const;
    Json json(std::string_view name) const;
    std::string text(std::string_view name) const;

private:
    struct Contents;

    template <class Table>
    const typename Table::mapped_type* find(Table Contents::*table, std::string_view name) const;
    template <class Table>
    std::vector<std::string> names(Table Contents::*table, std::string_view prefix) const;
    template <class Table>
    const std::filesystem::path& dataFile(Table Contents::*table, std::string_view name,
                                          std::string_view extension) const;

    const AssetManager* _fallback;
    std::unique_ptr<Contents> _contents;
};

/// The assets in which names are looked up: those of the running game, with the application's behind them.
const AssetManager& assets();

inline Texture texture(std::string_view name) {
    return assets().texture(name);
}
inline std::vector<Texture> textures(std::string_view prefix) {
    return assets().textures(prefix);
}

}  // namespace velko
