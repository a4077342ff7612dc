#pragma once

#include "engine/display/Image.h"

namespace velko::samesymbol {

/// A white card with a tinted symbol on it, turned about its middle. Two cards are alike when they show the
/// same picture, whatever its tint.
class SymbolCard : public Node {
public:
    static constexpr double BG_SIZE = 400;

    void update(const Texture& picture, Color color);
    const Texture& texture() const { return _symbol->texture(); }

private:
    void build() override;

    Ptr<Image> _symbol;
};

}  // namespace velko::samesymbol
