/*
 * Drives a ListView and a ScrollView with pointer strokes and the wheel, and checks offsets, taps
 * and which rows exist. A stroke moves the pointer once a frame, so the heights it is given set
 * the speed as well as the distance.
 */
#include "engine/EngineFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"

namespace velko {
namespace {

class Row : public Button {
public:
    Row() : Button(make<Block>(Size{100, 50})) {}

    int entry = -1;
    int taps = 0;

private:
    void build() override {
        Button::build();
        listen(TRIGGERED, [this] { ++taps; });
    }
};

/// 1000 entries in two columns: 30,010 units of rows in a view of 300.
class List : public EngineFixture {
protected:
    List() { list->setCount(1000); }

    // Null where the point hits no row, as in a gap.
    Row* rowAt(Point point) { return dynamic_cast<Row*>(stage.hitTest(point)); }
    int taps() {
        int sum = 0;
        for (const auto& row : list->body().children()) sum += static_cast<Row&>(*row).taps;
        return sum;
    }
    void stroke(const std::vector<double>& heights) {
        engine.pointer().press({50, heights.front()});
        for (const double y : heights) {
            engine.pointer().move({50, y});
            engine.step();
        }
        engine.pointer().release({50, heights.back()});
        engine.step();
    }

    Ptr<ListView<Row>> list = stage.add<ListView<Row>>(Size{220, 300}, TileLayout{2, {100, 50}, 10, {0, 10}},
                                                       [](Row& row, int index) { row.entry = index; });
};

TEST_F(List, ADragScrollsInPlaceOfATapWhileASmallSlipStillTaps) {
    stroke({90, 95});
    EXPECT_EQ(taps(), 1);
    // The repeated heights let the pointer rest before its release, so the list stays at 110 - 80
    // = 30 and does not coast.
    stroke({110, 80, 80, 80, 80, 80, 80});
    EXPECT_EQ(taps(), 1);
    EXPECT_NEAR(list->offset(), 30, 1);
    EXPECT_FALSE(list->isScrolling());
}

TEST_F(List, CoastsAfterAFlickAndAPressThenOnlyStopsIt) {
    stroke({280, 220, 160, 100});
    engine.advance(0.2s);
    const double coasted = list->offset();
    EXPECT_GT(coasted, 300);
    // A press without a move: it stops the list and is not counted as a tap.
    stroke({100});
    engine.advance(1s);
    EXPECT_EQ(list->offset(), coasted);
    EXPECT_EQ(taps(), 0);
}

TEST_F(List, TheWheelStopsAtTheEndsAndOnlyRowsInViewExist) {
    engine.pointer().turnWheel({50, 50}, {0, 500});
    engine.step();
    EXPECT_EQ(rowAt({150, 20})->entry, 1);

    engine.pointer().turnWheel({50, 50}, {0, -1e6});
    engine.step();
    // The last row ends 10 units above the view's lower edge, at 290, so 289 hits it and 291 does
    // not.
    EXPECT_EQ(rowAt({150, 289})->entry, 999);
    EXPECT_EQ(rowAt({150, 291}), nullptr);
    // Rows lie 60 apart, so at most six of them, with two entries each, touch a view of 300.
    EXPECT_LE(list->body().children().size(), 12U);

    list->setCount(3);
    EXPECT_EQ(list->offset(), 0);
    EXPECT_EQ(list->body().children().size(), 3U);
}

using Scrolling = EngineFixture;

TEST_F(Scrolling, FollowsABodyThatShrinks) {
    const auto view = stage.add<ScrollView>(Size{100, 200}, 20);
    for (int i = 0; i < 5; ++i) view->body().add<Block>();
    stackDown(view->body(), 10);
    view->scrollTo(1000);
    EXPECT_EQ(view->offset(), 360);

    view->body().children().back()->removeFromParent();
    engine.step();
    // One block of 100 and one gap of 10 are gone: 360 - 110.
    EXPECT_EQ(view->offset(), 250);
}

}  // namespace
}  // namespace velko
