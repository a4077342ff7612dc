#pragma once

#include "bake/picture/Bitmap.h"

namespace velko::bake {

/// A named picture, whose pixels stand for a size in design units.
struct Texture {
    std::string name;
    double unitsWide = 0;
    double unitsHigh = 0;
    Bitmap pixels;
};

/// Packs textures into the pages NAME-0.png, NAME-1.png... and describes them in NAME.atlas.
/// Returns the names of the files written: none if there are no textures.
std::vector<std::string> writeAtlas(std::vector<Texture> textures, const fs::path& folder,
                                    const std::string& name);

}  // namespace velko::bake
