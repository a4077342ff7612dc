/*
 * Runs the play frame by frame: onFrame() releases and moves the food, moves the giraffe, then
 * tests what she reaches and whether the goal is met. Bites lead to questions, and a question or
 * an answer pauses the frames by clearing _isPlaying until a timer or the end of a tween calls
 * resume(). _isStopped marks a halt from outside or at the goal, which resume() respects. init()
 * must come before startGame(), as it clears the field and fills the pool of waiting food.
 */
#include "PlayGround.h"

#include <algorithm>
#include <cmath>

#include "activity/common/Areas.h"
#include "app/view/base/BaseDashBoard.h"
#include "app/view/base/BaseGame.h"
#include "app/view/base/GameFolder.h"
#include "engine/Engine.h"
#include "engine/assets/AssetManager.h"
#include "engine/assets/Json.h"
#include "engine/input/Touch.h"

namespace velko::vudodozorivuv {
namespace {

constexpr std::string_view SOUND_FIND = "sound_find";
/// Of the way the giraffe closes on the finger, each frame.
constexpr double FOLLOW = 0.1;
/// Balloons stand this share of their height apart.
constexpr double BALLOON_SPACING = 1.2;
/// Between the balloons and the end of the score board, the dashboard's boxes and the bottom edge.
constexpr double BALLOON_GAP = 8;
/// Far clouds pass at this share of the giraffe's pace.
constexpr double CLOUD_PACE = 0.1;
// The balloons leave at 0, 0.05 and 0.1 seconds after a right answer.
constexpr Seconds RIGHT_STAGGER = 0.05s;
constexpr Seconds WRONG_LAST_DELAY = 0.1s;
/// Its rays end below the dashboard.
constexpr Point SUN_AT{1150, 190};

// Each kind's name, with an underscore after it, is also the prefix of its pictures' names.
std::vector<std::string> candidateTypes() {
    const Json data = Json::parse(dataXML().text("candidates"), "the candidates");
    return data["types"].as<std::vector<std::string>>();
}

/// Half a size, as a whole number.
int half(double size) {
    // The fraction goes before the halving: 75.9 becomes 75 and then 37.
    return static_cast<int>(size) >> 1;
}

}  // namespace

void PlayGround::build() {
    const double middle = scaledHeight() >> 1;
    // The giraffe starts at this height too, so she hovers until the first touch.
    _location = {0, middle};
    _foodPictures = textures("item_");
    const std::vector<std::string> types = candidateTypes();
    // Every kind needs two pictures, since a pair may swap its kinds and either can then be the
    // one shown twice.
    for (const std::string& type : types) {
        if (textures(type + "_").size() < 2)
            throw DataError("a question needs two pictures of \"" + type + "\"");
    }
    _candidates.emplace(types, rng());
    // The same three balloons serve every question. They have no parent between questions, and
    // that is how the other methods tell that they are out of play.
    for (auto& balloon : _answers) balloon = make<AnswerBalloon>();

    setClipRect(stageRect());
    addBackground();
    _itemLayer = add<Node>({.touchable = false});
    _questionLayer = add<Node>({.touchable = false});
    // It hangs under the dashboard, whose boxes would cover its ends, and under the giraffe, who would
    // otherwise fly behind it near the top.
    _scoreBoard = add<ScoreBoard>({.at = {stageRect().width / 2, BaseDashBoard::BOARD_HEIGHT}});
    _hero = add<Hero>();
    _hero->setAnchor(CENTER_RIGHT);
    _hero->setPosition({HERO_X, middle});

    // Needs the giraffe built and scaled, as her height sets how far the food may swing. A middle
    // of 400 and a height of 150 give 250.
    _amplitude = static_cast<int>(middle - _hero->height());
    _food.emplace(static_cast<int>(_foodPictures.size()), static_cast<int>(middle), _amplitude);
    // The target stays where the last touch left it, so she goes on gliding there after the finger
    // lifts.
    for (const auto& phase : {&TOUCH_BEGAN, &TOUCH_MOVED, &TOUCH_ENDED}) {
        listen(*phase, [this](const Touch& touch) { _location = touch.in(*this); });
    }
    eachFrame([this] { onFrame(); });
}

void PlayGround::addBackground() {
    const Rect stage = stageRect();
    add<Quad>(stage.size(), Corners::vertical({SKY_TOP}, {SKY_BOTTOM}));
    add<Image>({.at = SUN_AT, .anchor = CENTER, .touchable = false}, "sun");
    _clouds = add<ScrollingBelt>({.touchable = false}, stage.width);
    _ground = add<ScrollingBelt>({.touchable = false}, stage.width);
    for (int section = 0; section < 2; ++section) {
        _clouds->addSection<Image>("cloud_band");
        _ground->addSection<Image>("ground_tile")->tile({stage.width, texture("ground_tile").height()});
    }
    _ground->setY(stage.height - texture("ground_tile").height());
}

// Food still waiting in the pool is kept and only topped up. The score board is left as it is;
// clearGame() resets it.
void PlayGround::init(int level) {
    _level = level;
    _eatItems = 0;
    _hero->setSpeedFor(level);
    _releaseCounter = RELEASE_TIME;
    for (const auto& item : _itemsToAnimate) item->removeFromParent();
    _itemsToAnimate.clear();
    _hero->setY(scaledHeight() >> 1);
    initItemsPool();
    // A question that the last play left on its way must not be answered in this one.
    _showTimer.cancel();
    removeBalloons();
    _isProblemMode = false;
    _hero->fly();
}

void PlayGround::startGame() {
    _isPlaying = true;
    _isStopped = false;
}

void PlayGround::stopGame() {
    _isPlaying = false;
    _isStopped = true;
}

// Called when a question has been shown long enough or the balloons have flown off. Either may
// happen after stopGame(), and play must then stay halted.
void PlayGround::resume() {
    if (!_isStopped) _isPlaying = true;
}

Point PlayGround::heroPoint() const {
    // She is anchored at her right edge, so her middle lies half a width to the left: with a width
    // of 240, at x 300.
    return {_hero->x() - half(_hero->width()), _hero->y()};
}

int PlayGround::reach(const Node& thing) const {
    // Treats both as circles as wide as they are: widths of 240 and 60 meet at a distance of 150.
    return half(_hero->width() + thing.width());
}

// Compares plain positions, so a thing must have its origin in its middle and its layer must not
// be shifted.
bool PlayGround::hits(const Node& thing) const {
    const Point offset = thing.position() - heroPoint();
    return std::hypot(offset.x, offset.y) <= reach(thing);
}

// Collisions come after all movement, so they are judged on the places that this frame shows. The
// goal is checked last, even when a collision has just paused play, because that bite or answer
// may be the one that completes it.
void PlayGround::onFrame() {
    if (!_isPlaying) return;
    releaseItemIfPossible();
    _ground->scroll(_hero->speed());
    _clouds->scroll(_hero->speed() * CLOUD_PACE);
    moveHero();
    updateItems();
    updateAnswerBalloons();
    checkCollisions();
    checkLevelEnd();
}

void PlayGround::initItemsPool() {
    // Sets are added whole: an empty pool gets two and holds 40, while one with 39 left grows to
    // 59.
    while (_itemsPool.size() < MAX_ITEMS) {
        for (const Food& food : _food->nextSet(rng())) {
            auto item = make<Image>(_foodPictures.at(food.picture));
            item->place({.anchor = CENTER, .touchable = false});
            // One unit beyond the right edge, so that an item enters from out of sight.
            item->setPosition({stageRect().width + half(item->width()) + 1, food.y});
            _itemsPool.push_back(std::move(item));
        }
    }
}

void PlayGround::releaseItemIfPossible() {
    // Counts playing frames only, so a pause does not bunch the food up. After a reset to 10 the
    // tenth frame releases an item.
    if (--_releaseCounter > 0) return;
    if (_itemsPool.empty()) initItemsPool();
    // Added to the layer before the pointer is moved out of the queue, which leaves the front
    // entry empty for pop_front().
    _itemLayer->addChild(_itemsPool.front());
    _itemsToAnimate.push_back(std::move(_itemsPool.front()));
    _itemsPool.pop_front();
    _releaseCounter = RELEASE_TIME;
}

void PlayGround::moveHero() {
    const double height = scaledHeight();
    const int margin = half(_hero->height());
    // A tenth of what is left each frame: from 400 towards 200 she goes to 380, then 362, slowing
    // as she nears.
    const double y = _hero->y() - (_hero->y() - _location.y) * FOLLOW;
    // Keeps her whole outline on the screen, however near its edge the finger is.
    _hero->setY(std::clamp(y, static_cast<double>(margin), height - margin));
}

void PlayGround::updateItems() {
    // Walks backwards, so that erasing an entry does not shift those still to be visited.
    for (std::size_t i = _itemsToAnimate.size(); i-- > 0;) {
        Image& item = *_itemsToAnimate[i];
        item.setX(item.x() - _hero->speed());
        if (item.x() < half(item.width())) {
            item.removeFromParent();
            _itemsToAnimate.erase(_itemsToAnimate.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void PlayGround::updateAnswerBalloons() {
    for (const auto& balloon : _answers) {
        if (!balloon->parent()) continue;
        balloon->setX(balloon->x() - _hero->speed());
        // A question that she flies past ends here without an answer: no step is reported and the
        // lock stays.
        if (balloon->x() < half(balloon->width())) {
            balloon->removeFromParent();
            _isProblemMode = false;
        }
    }
}

void PlayGround::checkCollisions() {
    // Backwards because eat() erases the entry. Several items may be eaten in one frame, and each
    // counts.
    for (std::size_t i = _itemsToAnimate.size(); i-- > 0;) {
        if (hits(*_itemsToAnimate[i])) eat(i);
    }
    if (!_isProblemMode) return;
    for (const auto& balloon : _answers) {
        if (!balloon->parent() || !hits(*balloon)) continue;
        // Both flags fall before the answer is handled, so one question gets one answer even if
        // she touches two balloons at once.
        _isPlaying = false;
        _isProblemMode = false;
        checkAnswer(*balloon);
        return;
    }
}

void PlayGround::eat(std::size_t index) {
    playSound(SOUND_SELECT);
    // Set before the event goes out, so that a listener asking lastStep() learns which kind of
    // step this was.
    _lastStep = Step::fruit;
    bubble(UPDATE_SCORE, {SUCCESS});
    _itemsToAnimate[index]->removeFromParent();
    _itemsToAnimate.erase(_itemsToAnimate.begin() + static_cast<std::ptrdiff_t>(index));
    ++_eatItems;
    _scoreBoard->update(static_cast<double>(_eatItems) / FOOD_GOAL);
    // Questions come at 40, 80, 120, 160 and 200 bites, one more than the four needed; after
    // further misses they go on at 240 and so on.
    if (_eatItems % QUESTION_EVERY == 0) showProblemIfPossible();
}

void PlayGround::showProblemIfPossible() {
    if (_scoreBoard->correctAnswers() >= ANSWER_GOAL) return;
    const Pair pair = _candidates->next(rng());
    const std::vector<Texture> odd = rng().shuffled(textures(pair.odd + "_"));
    const std::vector<Texture> others = rng().shuffled(textures(pair.other + "_"));
    _answers[0]->init(odd.front());
    _answers[1]->init(others[0]);
    _answers[2]->init(others[1]);
    // Marked before the shuffle, while the odd picture is still known to be in the first balloon.
    // Afterwards the index means the place on the screen.
    for (std::size_t i = 0; i < _answers.size(); ++i) _answers[i]->setAnswer(i == 0);
    rng().shuffle(_answers);

    const double width = stageRect().width;
    // The three stand about the middle, but on a low screen they close up and move down enough to show
    // whole below the dashboard, clear of its boxes and of the bottom edge.
    const double height = _answers.front()->height();
    const Rect room = belowDashboard().inflated(0, -BALLOON_GAP);
    // Three balloons take up two steps and one height. With a height of 200 and room for 600 the
    // step is 200 rather than 240, which fills the room exactly.
    const double step = std::min(height * BALLOON_SPACING, (room.height - height) / 2);
    // The inner maximum keeps the upper bound from falling below the lower one, which std::clamp
    // does not allow.
    const double middle = std::clamp(static_cast<double>(scaledHeight() >> 1), room.y + step + height / 2,
                                     std::max(room.y + step + height / 2, room.bottom() - step - height / 2));
    // The highest reaches up beside the score board, so they all halt clear of its end.
    const double halt =
        std::max(width - _answers.front()->width(),
                 _scoreBoard->boundsIn(*this).right() + _answers.front()->width() / 2 + BALLOON_GAP);
    for (int place = 0; place < NUM_ANSWERS; ++place) {
        AnswerBalloon& balloon = *_answers[place];
        // Place 0 is the lowest, one step below the middle, and place 2 the highest.
        balloon.setPosition({width + balloon.width(), middle + (1 - place) * step});
        _questionLayer->addChild(_answers[place]);
        tween(balloon, ANIM_TIME).to(X, halt);
    }
    playSound(SOUND_FIND);
    // The balloons take half a second to come in and then hang still for the rest of the five,
    // giving the player time to compare them. The task is kept so that init() can cancel it.
    _showTimer = after(SHOW_TIME, [this] { resume(); });
    _isProblemMode = true;
    _isPlaying = false;
}

void PlayGround::checkAnswer(AnswerBalloon& balloon) {
    const bool right = balloon.isAnswer();
    _lastStep = Step::problem;
    if (right) {
        _hero->correct();
        bubble(UPDATE_SCORE, {SUCCESS});
    } else {
        playSound(SOUND_WRONG);
        _hero->wrong();
        bubble(UPDATE_SCORE, {FAIL});
    }
    // Flying off towards the top, they pass over the score board rather than behind it.
    _questionLayer->bringToFront();
    // They fan out to the left corner, the middle and the right corner of the top, the outer two
    // turning once in opposite directions.
    for (int place = 0; place < NUM_ANSWERS; ++place) {
        AnswerBalloon& flown = *_answers[place];
        const Seconds delay =
            right ? RIGHT_STAGGER * place : (place == NUM_ANSWERS - 1 ? WRONG_LAST_DELAY : 0s);
        Tween& away = tween(flown, ANIM_TIME)
                          .delay(delay)
                          .moveTo({stageRect().width / 2 * place, -flown.height()})
                          .scaleTo(0.1)
                          .to(ROTATION, (place - 1) * FULL_TURN);
        // The last place has the longest delay in both cases, so when its tween ends all three are
        // gone.
        if (place == NUM_ANSWERS - 1) away.then([this, right] { onAnimationFinish(right); });
    }
    if (right) {
        playSound(SOUND_CORRECT);
        // The board counts the answer at once, before its sign lands, so checkLevelEnd() can see
        // it in this same frame.
        _scoreBoard->setCorrect(balloon.toStage());
    }
}

void PlayGround::onAnimationFinish(bool success) {
    _hero->fly();
    removeBalloons();
    _hero->setSpeedFor(_level);
    // Does nothing if that answer reached the goal, since checkLevelEnd() has then set _isStopped.
    resume();
    if (success) bubble(INSTRUCTION_ACTION);
}

void PlayGround::removeBalloons() {
    // Back under the giraffe and the score board.
    _questionLayer->removeFromParent();
    // The layer has been taken out first, so the index found here is already right for putting it
    // back directly beneath the giraffe.
    const auto hero = std::ranges::find(children(), _hero);
    addChildAt(_questionLayer, static_cast<std::size_t>(hero - children().begin()));
    for (const auto& balloon : _answers) {
        // init() may call this in mid-flight; a tween left running would go on moving and
        // shrinking a balloon that the next question uses again.
        balloon->killTweens();
        balloon->removeFromParent();
        balloon->setScale(1);
        balloon->setRotation(0);
    }
}

void PlayGround::checkLevelEnd() {
    // Either half may be reached first. With four right answers but 190 bites, play goes on
    // without further questions until the 200th.
    if (_scoreBoard->correctAnswers() < ANSWER_GOAL || _eatItems < FOOD_GOAL) return;
    _isPlaying = false;
    // Keeps the end of the last answer's flight from setting play going again.
    _isStopped = true;
    bubble(LEVEL_COMPLETE, {SUCCESS});
}

}  // namespace velko::vudodozorivuv
