#pragma once

#include "bake/picture/ClipArt.h"

namespace velko::bake {

inline constexpr auto ASSETS_FOLDER = "assets";
inline constexpr auto LIBRARY_FOLDER = "library";

/// All that a sheet can refer to as "prefix:name": the sheets of assets/library/ and the clip art.
class Library {
public:
    explicit Library(const fs::path& project);

    /// Finds "#id" in the given sheet, or "prefix:name" here. Throws std::invalid_argument.
    Element resolve(const std::string& reference, const Sheet& from) const;

    /// "prefix:id" for an element of a library sheet, else nothing.
    std::optional<std::string> referenceTo(const Element& element) const;

    /// "prefix:name" for a picture of the clip art, else nothing.
    std::optional<std::string> clipArtNamed(const Element& element) const;

    /// The source text of such an element; empty if it is gone.
    std::string textOf(const std::string& reference) const;

    /// Changes when the clip art does.
    const std::string& clipArtVersion() const { return _clipArtVersion; }

    /// References to the clip art whose name, prefix included, holds a word.
    std::vector<std::string> searchClipArt(const std::string& word) const;

private:
    std::optional<Element> find(const std::string& reference) const;

    std::map<std::string, Sheet> _sheets;
    std::map<std::string, ClipArt> _clipArt;
    std::string _clipArtVersion;
};

}  // namespace velko::bake
