#pragma once

#include <map>
#include <string>

namespace velko::backend {

enum class Language { english, korean };

/// The language that an Accept-Language header puts first; English for any that the site lacks.
Language preferredLanguage(const std::string& acceptLanguage);

/// What takes the place of each {{name}} of a template.
using Values = std::map<std::string, std::string>;

/// An entry of the language's texts.json.
std::string siteText(Language language, const std::string& key);

/// A file of site/, or else of the language's folder there, with each {{name}} replaced by the value of that
/// name, or else by the text of that name. Values go in as they are: escape whatever a user typed.
std::string render(Language language, const std::string& file, const Values& values = {});

std::string escapeHtml(const std::string& text);

}  // namespace velko::backend
