/*
 * Reads a picture's layout from the data file, checks it against the textures at hand, and stacks
 * its pieces into a true or forged picture. The `PictureSetup` constructor does the checking, so
 * that `compose` can look up its pieces without meeting a missing one. `baseList` and `_variants`
 * run in parallel and share their indices, while `randomList` alone decides which parts a forgery
 * touches.
 */
#include "Picture.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/DataError.h"

namespace velko::artyagent {
namespace {

constexpr std::string_view PART_PREFIX = "base_";
constexpr std::string_view VARIANT_PREFIX = "clip";

// `stoul` throws on text that does not start with a hex number and on one too large; both become a
// `DataError` that quotes the text.
Color readColor(const std::string& text) {
    try {
        return static_cast<Color>(std::stoul(text, nullptr, 16));
    } catch (const std::exception&) {
        throw DataError("artyagent: bgcolor \"" + text + "\" is no colour");
    }
}

// A text shorter than the prefix compares as unequal and does not throw.
bool startsWith(const std::string& text, std::string_view prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

Asset Asset::read(XmlNode data, const std::string& name) {
    for (const XmlNode& element : data.children("Asset")) {
        if (element.attribute("name") != name) continue;
        Asset asset{.name = name, .bgcolor = readColor(element.attribute("bgcolor"))};
        for (const XmlNode& piece : element.children("SubTexture")) {
            // The mere presence of `depth` puts a piece behind the body; its value is not read.
            asset.pieces.push_back({.name = piece.attribute("name"),
                                    .at = {static_cast<double>(piece.intAttribute("left")),
                                           static_cast<double>(piece.intAttribute("top"))},
                                    .behind = piece.hasAttribute("depth")});
        }
        return asset;
    }
    throw DataError("artyagent: no Asset named \"" + name + "\"");
}

const SubTexture& Asset::piece(const std::string& pieceName) const {
    const auto found = std::ranges::find(pieces, pieceName, &SubTexture::name);
    if (found == pieces.end()) throw DataError("artyagent: " + name + " does not place " + pieceName);
    return *found;
}

std::vector<std::string> readCandidates(XmlNode data) {
    std::string text = data.text("candidates");
    std::erase_if(text, [](unsigned char c) { return std::isspace(c); });
    std::vector<std::string> names;
    // Empty entries are skipped: "a, b,,c" gives a, b and c. At the last name `comma` is the
    // text's length, so `start` passes the end and the loop stops.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        if (comma > start) names.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    if (names.empty()) throw DataError("artyagent: no candidates");
    return names;
}

PictureSetup::PictureSetup(Asset picture, const std::vector<std::string>& pieceNames, Random& random)
    : asset(std::move(picture)) {
    // Called only for its throw when the body is missing.
    asset.piece(Asset::BASE_IMAGE);
    for (const std::string& name : pieceNames) {
        if (startsWith(name, "base")) baseList.push_back(name);
    }
    // Text order puts "base_10" before "base_2". It is also the order in which `compose` stacks
    // the parts.
    std::ranges::sort(baseList);
    if (baseList.size() < 2) throw DataError("artyagent: " + asset.name + " has fewer than two parts");
    for (const std::string& part : baseList) {
        asset.piece(part);
        // The number must end at the underscore, or part 1 would take the variants of part 10.
        const std::string prefix = std::string(VARIANT_PREFIX) + part.substr(PART_PREFIX.size()) + "_";
        std::vector<std::string>& variants = _variants.emplace_back();
        for (const std::string& name : pieceNames) {
            if (startsWith(name, prefix)) variants.push_back(name);
        }
        std::ranges::sort(variants);
        if (variants.empty()) throw DataError("artyagent: " + part + " of " + asset.name + " has no variant");
        for (const std::string& variant : variants) asset.piece(variant);
    }
    randomList = random.shuffled(baseList);
}

const std::vector<std::string>& PictureSetup::variants(const std::string& part) const {
    const auto found = std::ranges::find(baseList, part);
    if (found == baseList.end()) throw DataError("artyagent: " + asset.name + " has no part " + part);
    return _variants[found - baseList.begin()];
}

// With `randomList` {base_3, base_1, base_2}, a `wrongList` of {0} forges base_3, though it is the
// last in `baseList`. Each call picks its variants anew, so two frames that forge the same part
// may differ.
std::vector<const SubTexture*> PictureSetup::compose(const std::vector<int>& wrongList,
                                                     Random& random) const {
    const SubTexture* body = &asset.piece(Asset::BASE_IMAGE);
    std::vector<const SubTexture*> stack{body};
    bool anyBehind = false;
    for (std::size_t i = 0; i < baseList.size(); ++i) {
        const std::string& part = baseList[i];
        const int k = static_cast<int>(std::ranges::find(randomList, part) - randomList.begin());
        const SubTexture* piece = std::ranges::find(wrongList, k) != wrongList.end()
                                      ? &asset.piece(random.pick(_variants[i]))
                                      : &asset.piece(part);
        // The chosen piece's own flag counts, so a variant may lie on another side of the body
        // than its part.
        if (!piece->behind) {
            stack.push_back(piece);
            continue;
        }
        // The first goes directly behind the body, each later one just below the piece that lies there.
        const auto bodyAt = std::ranges::find(stack, body);
        // Pieces 1, 2 and 3 that lie behind end up as 2, 3, 1, body. The body is searched for each
        // time because an insertion moves it.
        stack.insert(anyBehind ? bodyAt - 1 : bodyAt, piece);
        anyBehind = true;
    }
    return stack;
}

}  // namespace velko::artyagent
