/*
 * Turns the word text into a lookup set and a shuffled ring of the same words, and keeps one such
 * list for the running activity.
 */
#include "Dictionary.h"

#include <algorithm>
#include <optional>

#include "activity/common/Words.h"
#include "app/view/base/GameFolder.h"
#include "engine/assets/AssetManager.h"
#include "engine/assets/DataError.h"
#include "text/Utf8.h"

namespace velko::zizavida {

Dictionary Dictionary::parse(const std::string& text, Random& random) {
    std::vector<std::string> list;
    for (const std::u32string& word : splitWords(text, U'\n')) {
        // The length counts code points, not bytes, so a word of two Korean syllables passes with
        // length 2 although it takes six bytes in UTF-8.
        if (std::ssize(word) >= MIN_WORDS_LENGTH) list.push_back(text::utf8(word));
    }
    if (list.empty()) throw DataError("the dictionary holds no word of two letters or more");
    Dictionary words;
    // The set is filled first, since the move below gives the list away.
    words._all = {list.begin(), list.end()};
    random.shuffle(list);
    words._ring = Ring<std::string>(std::move(list));
    return words;
}

Dictionary& Dictionary::ofActivity() {
    struct Held {
        std::optional<Dictionary> words;
    };
    Held& held = sharedByActivity<Held>();
    if (!held.words) held.words = parse(assets().text("dictionary"), rng());
    return *held.words;
}

}  // namespace velko::zizavida
