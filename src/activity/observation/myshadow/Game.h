#pragma once

#include <array>
#include <string>
#include <vector>

#include "Item.h"
#include "app/view/base/BaseGame.h"
#include "engine/Random.h"

namespace velko::myshadow {

/// What one `level` element of the data file asks for.
struct LevelParams {
    int target = 1;  ///< figures on the stage
    int shadow = 2;  ///< silhouettes on the ring, with `type` the pictures of each category
    int type = 1;    ///< categories in the level
    int color = 1;   ///< distinct colours over the silhouettes

    int perType() const { return shadow / type; }
    static std::vector<LevelParams> readAll(XmlNode data);
};

/// One to three figures on a stage have lost their shadows; a pinwheel of silhouettes holds theirs among
/// decoys of the same categories. Each drop is reported at once, and the level 1 s after the stage has been
/// cleared.
class Game : public BaseGame {
public:
    static constexpr double THRESHOLD = 64;
    /// Six silhouettes at their full size would lie over one another and past the screen's right edge, so
    /// the ring is wider and shows them smaller; one grows to its figure's size as it settles on it.
    static constexpr double RING_RADIUS = 160;
    static constexpr double RING_SCALE = 0.7;
    static constexpr std::array<Color, 5> TINT_COLORS{0xFF8040, 0x008000, 0x0080FF, 0xFF80C0, 0x800040};
    /// From the stage's top-left corner to a figure's feet: one group for each number of figures.
    static constexpr std::array<Point, 6> SEAT_POSITIONS{
        {{320, 126}, {188, 91}, {459, 91}, {105, 82}, {320, 173}, {534, 82}}};

    using BaseGame::BaseGame;

    void prepare(int level) override;
    void stop() override;
    void clearGame() override;

    const std::vector<Ptr<Item>>& targets() const { return _targets; }
    /// In ring order, once laid out.
    const std::vector<Ptr<Item>>& shadows() const { return _shadows; }
    const LevelParams& params() const { return _params; }
    /// The categories still to come before the cycle starts over, the next first.
    const std::vector<std::string>& candidates() const { return _candidates; }
    Point ringCenter() const;
    const Image& stage() const { return *_stage; }
    /// Whether every figure and silhouette has arrived and the board waits for a drag.
    bool isReady() const;
    /// Where a silhouette's middle is judged to be, as the board judges it.
    static Point centerOf(const Item& item);

private:
    void build() override;
    void init(int level) override;
    const std::string& nextCategory();
    std::vector<std::string> shuffledPictures(const std::string& category);
    void addShadow(const std::string& id);
    void listenToDrag(Item& shadow);
    void checkCorrectShadow(Item& shadow);
    void checkForLevelEnd();
    void continueGame();
    void slideAway();

    std::vector<LevelParams> _levels;
    std::vector<std::string> _candidates;
    LevelParams _params;
    std::vector<Ptr<Item>> _targets;
    std::vector<Ptr<Item>> _shadows;
    Item* _currItem = nullptr;
    Point _startPosition;
    Ptr<Image> _stage;
    Ptr<Node> _itemLayer;
    int _arriving = 0;
};

}  // namespace velko::myshadow
