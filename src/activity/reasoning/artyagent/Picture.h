#pragma once

#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/Random.h"
#include "engine/assets/XmlNode.h"

namespace velko::artyagent {

/// One piece of a picture as the data file places it in the frame of 480 units, border included.
struct SubTexture {
    std::string name;
    Point at;
    /// Lies behind the body.
    bool behind = false;
};

/// A picture of the data file: its background and where each of its pieces lies. Its textures are named after
/// it: the picture's name, an underscore and the piece's name ("ghost_base_2").
struct Asset {
    static constexpr const char* BASE_IMAGE = "source";

    std::string name;
    Color bgcolor = 0;
    std::vector<SubTexture> pieces;

    /// The data file's `Asset` element of that name; throws a `DataError` when there is none or it is
    /// unusable.
    static Asset read(XmlNode data, const std::string& name);
    /// Throws a `DataError` when the data file does not place it.
    const SubTexture& piece(const std::string& name) const;
    std::string textureName(const std::string& piece) const { return name + "_" + piece; }
};

/// The picture names of the data file's `candidates`.
std::vector<std::string> readCandidates(XmlNode data);

/// Which of a picture's parts a deal forges, and how a frame of it is composed. Each board makes its own.
struct PictureSetup {
    /// `pieceNames` are the picture's textures without the picture's prefix ("source", "base_1", "clip1_1",
    /// ...). Throws a `DataError` when the picture lacks its body, two parts or a variant of each part.
    PictureSetup(Asset asset, const std::vector<std::string>& pieceNames, Random& random);

    /// The pieces from the bottom up: the body, and each part or, where its place in `randomList` is one of
    /// `wrongList` (0 for part A, 1 for part B), a variant of it chosen at random.
    std::vector<const SubTexture*> compose(const std::vector<int>& wrongList, Random& random) const;
    /// Of a part ("base_2"): its variants ("clip2_1", ...), and never those of part 20.
    const std::vector<std::string>& variants(const std::string& part) const;

    Asset asset;
    /// The part names, sorted as text.
    std::vector<std::string> baseList;
    /// The same, shuffled: its first two are the parts that the forgeries change.
    std::vector<std::string> randomList;

private:
    std::vector<std::vector<std::string>> _variants;  ///< in the order of `baseList`
};

}  // namespace velko::artyagent
