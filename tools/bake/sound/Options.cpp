/*
 * Finding an option removes it from the list, so what is left when rejectTheRest runs was unknown,
 * given twice or not of the form `name=value`, and the first such word is the one rejected.
 */
#include "bake/sound/Options.h"

namespace velko::bake {

std::optional<Word> Options::take(std::string_view name) {
    for (auto word = _words.begin(); word != _words.end(); ++word) {
        const Words parts = word->split("=");
        if (parts.size() == 2 && parts.front().text == name) {
            _words.erase(word);
            return parts.back();
        }
    }
    return std::nullopt;
}

double Options::number(std::string_view name, Range range) {
    const std::optional<Word> value = take(name);
    return value ? value->number(range.lowest, range.highest) : range.usual;
}

void Options::rejectTheRest() const {
    if (!_words.empty()) _words.front().reject("is not an option here");
}

}  // namespace velko::bake
