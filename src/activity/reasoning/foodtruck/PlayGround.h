#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "activity/common/Customer.h"
#include "engine/display/Clip.h"
#include "engine/display/Image.h"

namespace velko::foodtruck {

/// The speech bubble in which a customer shows, enlarged, a small round detail of the food that it wants.
class Order : public Node {
public:
    static constexpr double RADIUS = 88;
    static constexpr double ZOOM = 3;

    /// Shows the detail of the picture around a point chosen at random, at most (side - 176) / 2 from its
    /// centre across and down: a picture of 176 square always shows its very middle.
    void showOrder(const Texture& food);
    /// The picture whose detail is shown; empty before the first order.
    const Texture& food() const { return _food; }
    /// The point of the picture at the middle of the view circle, in picture units.
    Point focus() const { return _focus; }

private:
    void build() override;

    Ptr<Node> _view;
    Texture _food;
    Point _focus;
};

/// The food truck: the menu of one kind of food, the customer at the counter, the order bubble and the
/// coins paid. It deals and judges the orders and reports each serve and the fifth coin.
class PlayGround : public Node {
public:
    static constexpr int NUM_EXAMPLES = 8;
    static constexpr int NUM_ANSWERS = 5;
    static constexpr int FOODS_PER_ROW = 4;
    static constexpr double FOOD_X = 180;
    static constexpr double FOOD_Y = 203;
    static constexpr double FOOD_X_PAD = 145;
    static constexpr double FOOD_Y_PAD = 200;
    static constexpr std::array<double, NUM_ANSWERS> FLOWER_X{63, 167, 271, 376, 480};
    static constexpr double FLOWER_Y = 45;
    static constexpr Seconds ANIM_TIME = 0.5s;
    static constexpr double DESK_Y = 497;

    /// A food of the current kind, known by the name of its picture.
    struct Food {
        std::string id;
        Ptr<Image> image;
    };

    /// `mayServe` tells whether the game takes input at all; whether an order waits is the playground's own
    /// affair.
    explicit PlayGround(std::function<bool()> mayServe) : _mayServe(std::move(mayServe)) {}

    /// Deals the next kind of food, with an empty counter and money box.
    void init();
    /// Lays the menu out and lets the next customer order the next food.
    void showProblem();
    /// Takes everything off the stage that a play may have left half-way.
    void clear();

    const std::string& target() const { return _target; }
    const std::vector<Food>& foods() const { return _foods; }
    /// The foods of the menu, in their places.
    const std::vector<Food>& candidates() const { return _candidates; }
    /// The food ordered; none between two orders.
    const Food* currFood() const { return _currFood ? &*_currFood : nullptr; }
    const Customer* currCustomer() const { return _currCustomer.get(); }
    const Order& order() const { return *_order; }
    int coinsPaid() const { return _coinsPaid; }
    /// Whether a customer's order is up and no food is on its way.
    bool awaitsServe() const { return _awaitsServe; }
    /// The menu place of food i, in the playground's space.
    Point menuPlace(int i) const;

private:
    void build() override;
    void buildStage();
    void initFoods();
    void initStage();
    void shuffleStuffs();
    void welcomeCustomer();
    void showOrder();
    void press(Image& food);
    void onSelectFood(Image& food);
    void checkAnswer(const Food& food, Point place);
    void payCoin();
    void clearCounter(Seconds foodsAfter, Seconds walkAfter, Seconds walkTime);
    void checkForEndLevel();
    void rotateOrder();
    double moneyTop() const;

    std::function<bool()> _mayServe;
    Scope _round{this};
    std::vector<std::string> _foodTypes;
    std::string _target;
    std::vector<Food> _foods;
    std::vector<Ptr<Customer>> _customers;
    std::vector<Food> _candidates;
    std::optional<Food> _currFood;
    Image* _pressed = nullptr;
    Ptr<Customer> _currCustomer;
    std::vector<Ptr<Clip>> _coins;
    int _coinsPaid = 0;
    bool _awaitsServe = false;

    Ptr<Node> _customerLayer;
    Ptr<Order> _order;
    Ptr<Image> _moneyBox;
    Ptr<Image> _menuBoard;
    Ptr<Node> _foodLayer;
    Ptr<Node> _coinLayer;
};

}  // namespace velko::foodtruck
