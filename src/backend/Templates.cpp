/*
 * Holds the site's files in the program and fills their placeholders. render takes a file through
 * siteFile and replaces each name in double braces by the caller's value or, failing that, by the
 * site text of that name.
 */
#include "backend/Templates.h"

#include <nlohmann/json.hpp>
#include <string_view>

namespace velko::backend {
namespace {

constexpr std::string_view OPENING = "{{";
constexpr std::string_view CLOSING = "}}";

std::string_view siteFile(Language language, const std::string& name) {
    static const std::map<std::string_view, std::string_view> FILES = {
#include "SiteFiles.inc"
    };
    // A file shared by both languages is listed under its bare name and found first; others need a
    // "ko/" or "en/" entry, and a name with neither throws.
    if (const auto shared = FILES.find(name); shared != FILES.end()) return shared->second;
    return FILES.at((language == Language::korean ? "ko/" : "en/") + name);
}

}  // namespace

Language preferredLanguage(const std::string& acceptLanguage) {
    // Only the first language counts, without its region: "ko-KR,en;q=0.8" gives "ko", while
    // "en-US,ko" gives "en". Anything but "ko" falls back to English.
    const std::string first = acceptLanguage.substr(0, acceptLanguage.find_first_of("-,;"));
    return first == "ko" ? Language::korean : Language::english;
}

std::string siteText(Language language, const std::string& key) {
    // Parsed once, at the first call.
    static const auto ENGLISH = nlohmann::json::parse(siteFile(Language::english, "texts.json"));
    static const auto KOREAN = nlohmann::json::parse(siteFile(Language::korean, "texts.json"));
    return (language == Language::korean ? KOREAN : ENGLISH).at(key);
}

std::string render(Language language, const std::string& file, const Values& values) {
    std::string_view rest = siteFile(language, file);
    std::string result;
    // With "Hi {{name}}!", "Hi " is copied, "name" looked up and "!" left as the rest. Inserted
    // values are not searched again, so braces in them stay plain text. In a template, every
    // opening needs its closing.
    for (size_t start = 0; (start = rest.find(OPENING)) != std::string_view::npos;) {
        result += rest.substr(0, start);
        rest.remove_prefix(start + OPENING.size());
        const std::string name(rest.substr(0, rest.find(CLOSING)));
        rest.remove_prefix(name.size() + CLOSING.size());
        const auto value = values.find(name);
        result += value != values.end() ? value->second : siteText(language, name);
    }
    return result.append(rest);
}

std::string escapeHtml(const std::string& text) {
    std::string escaped;
    // Each character is read once, so the ampersands added here are not escaped again; a second
    // call on the result would do that.
    for (const char character : text) {
        switch (character) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            case '\'': escaped += "&#39;"; break;
            default: escaped += character;
        }
    }
    return escaped;
}

}  // namespace velko::backend
