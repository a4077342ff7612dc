#pragma once

#include <optional>
#include <span>

#include "bake/sound/Word.h"

namespace velko::bake {

/// The `name=value` words of a line. Each is taken once; what nobody takes is a mistake.
class Options {
public:
    explicit Options(std::span<const Word> words) : _words(words.begin(), words.end()) {}

    std::optional<Word> take(std::string_view name);

    struct Range {
        double usual = 0;  ///< when the option is not given
        double lowest = 0;
        double highest = 0;
    };
    double number(std::string_view name, Range range);

    void rejectTheRest() const;

private:
    Words _words;
};

}  // namespace velko::bake
