/*
 * Puts a card with a 200 by 200 block on each face on the stage, turns it, and checks which face
 * shows and where a touch lands.
 */
#include "engine/EngineFixture.h"
#include "engine/display/FlipCard.h"

namespace velko {
namespace {

class FlipCardTest : public EngineFixture {
protected:
    Ptr<FlipCard> card = stage.add<FlipCard>({.at = {500, 300}});
    Ptr<Block> picture = card->front().add<Block>({.anchor = CENTER}, Size{200, 200});
    Ptr<Block> cover = card->back().add<Block>({.anchor = CENTER}, Size{200, 200});
};

TEST_F(FlipCardTest, ChangesFacesWhenEdgeOnAndCanTurnBackHalfWay) {
    // The linear ease puts the card edge-on at 0.5 s, between the checks at 0.4 s and 0.6 s.
    card->flip(1s).ease(ease::linear);
    engine.advance(0.4s);
    EXPECT_TRUE(picture->showing() && !cover->showing());
    engine.advance(0.2s);
    EXPECT_TRUE(cover->showing() && !picture->showing());

    card->flip();
    engine.advance(1s);
    EXPECT_EQ(card->side(), FlipCard::Side::front);
    EXPECT_EQ(stage.hitTest({590, 300}), picture.get());
}

TEST_F(FlipCardTest, IsHitWhereItIsSeen) {
    card->setTurn(radians(60));
    // At 60 degrees the half width of 100 narrows to about 100 * cos 60 = 50, so 40 from the
    // middle hits and 60 misses.
    EXPECT_EQ(stage.hitTest({540, 300}), picture.get());
    EXPECT_EQ(stage.hitTest({560, 300}), nullptr);
    EXPECT_EQ(stage.hitTest({452, 404}), picture.get()) << "the near side is taller";
    EXPECT_EQ(stage.hitTest({544, 397}), nullptr) << "the far side is shorter";
}

}  // namespace
}  // namespace velko
