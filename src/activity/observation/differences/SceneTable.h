#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"
#include "engine/assets/XmlNode.h"

namespace velko::differences {

/// Names of a scene's pictures, as the data file's rows give them: "source" lies under all, "base_4" is
/// piece 4 as drawn and "clip4_2" its second variant.
inline constexpr std::string_view BASE_IMAGE = "source";
inline constexpr std::string_view BASE_PREFIX = "base";
inline constexpr std::string_view TARGET_PREFIX = "clip";

/// The number of a piece or variant name: what follows its first "_" ("base_4", "clip_4"), or for a variant
/// ("clip4_2") what lies between the prefix and that "_".
int pieceNumber(std::string_view name);
std::string baseName(int piece);
std::string variantName(int piece, int variant);
/// A scene's picture in the game's folder, whose names are kept apart by the scene's.
std::string textureName(std::string_view scene, std::string_view picture);

/// The data file's comma list of scene names, white space ignored.
std::vector<std::string> sceneNames(std::string_view candidates);

/// One scene's position table: where each piece and each variant lies on the 640 × 720 picture, in picture
/// units from its top-left corner. Every piece has a variant or more, and a scene has enough pieces for the
/// last level.
class SceneTable {
public:
    static constexpr int MIN_PIECES = 6;

    /// Reads an `Asset` element; throws a `DataError` at a row that does not fit.
    explicit SceneTable(XmlNode asset);

    const std::string& name() const { return _name; }
    /// Of "base_" + n or "clip" + n + "_" + k; throws a `DataError` for a name without a row.
    Point positionOf(std::string_view picture) const;
    /// The numbers of its pieces, ascending.
    std::vector<int> pieces() const;
    /// How many variants piece `n` has.
    int variantCount(int piece) const;

private:
    std::string _name;
    std::map<std::string, Point, std::less<>> _positions;
};

/// The position tables of every scene of the data file, by scene name.
class SceneTables {
public:
    /// From the data file's root: one `Asset` for each name of `candidates`.
    explicit SceneTables(XmlNode data);

    const std::vector<std::string>& names() const { return _names; }
    const SceneTable& at(std::string_view scene) const;

private:
    std::vector<std::string> _names;
    std::vector<SceneTable> _tables;
};

}  // namespace velko::differences
