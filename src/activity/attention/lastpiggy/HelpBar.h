#pragma once

#include "Piggy.h"

namespace velko::lastpiggy {

/// A band across the middle of the screen that introduces a kind of piggy. Its button takes it away.
class HelpBar : public Node {
public:
    explicit HelpBar(const Help& help);
};

}  // namespace velko::lastpiggy
