#pragma once

#include <string>

#include "engine/display/Node.h"

namespace velko::zizavida2 {

/// The word on show: one tile a letter, in capitals, with its pivot at its centre.
class WordBlock : public Node {
public:
    static constexpr double BLOCK_SIZE = 64;

    void init(std::string word);
    const std::string& word() const { return _word; }
    double width() const;

private:
    std::string _word;
};

}  // namespace velko::zizavida2
