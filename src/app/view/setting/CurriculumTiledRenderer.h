#pragma once

#include "app/model/User.h"
#include "engine/display/Image.h"
#include "engine/display/Text.h"

namespace velko {

/// A curriculum's tile was tapped; the `order` of its record. Bubbles.
inline constexpr Event<int> CURRICULUM_PICKED{"curriculum_picked"};

/// The place of a curriculum's target group in the list: d, m, s, n, and then all others.
std::size_t groupRank(const CurriculumRecord& curriculum);

/// One tile of the curriculum list, coloured by target group.
class CurriculumTiledRenderer : public Node {
public:
    static constexpr Size SIZE{280, 192};

    void show(const CurriculumRecord& curriculum, bool selected);

private:
    void build() override;

    Ptr<Quad> _bg;
    Ptr<Quad> _band;
    Ptr<Text> _txtNickname;
    Ptr<Text> _txtId;
    Ptr<Text> _txtDesc;
    int _order = 0;
};

}  // namespace velko
