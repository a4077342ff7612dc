#include "Game.h"

#include <algorithm>

#include "activity/common/Areas.h"
#include "engine/input/Touch.h"

namespace velko::zizavida {
namespace {

constexpr double GRAVITY = 600;
constexpr physics::Material BOUNCY{.elasticity = 0.5};
constexpr int NO_COLS = 8;
constexpr double COL_WIDTH = 2 * LetterBall::BALL_RADIUS;
/// From the bottom of the screen to the top of the box's floor.
constexpr double FLOOR_HEIGHT = Game::BOARD_SIZE + Game::WALL_THICKNESS;
constexpr double INPUT_WIDTH = 512;
constexpr double BUTTON_WIDTH = 256;
constexpr double INPUT_X = 64;
constexpr double SUBMIT_X = 672;
constexpr double CLEAR_X = 992;
constexpr Seconds VANISH_TIME = 0.2s;
constexpr TextStyle INPUT_STYLE{
    .font = Font::label, .size = 48, .color = WHITE, .box = {INPUT_WIDTH, Game::BUTTON_HEIGHT}};

std::vector<int> dropColumns() {
    std::vector<int> cols;
    for (int col = 1; col <= NO_COLS; ++col) cols.push_back(col);
    return cols;
}

}  // namespace

void Game::build() {
    _cols = Ring<int>(rng().shuffled(dropColumns()));
    add<Quad>({.alpha = 0, .tint = 0xC1F2DE}, stageRect().size());
    _ballLayer = add<Node>();
    buildControls();
    eachFrame([this] {
        if (!_space.atRest()) _space.step();
    });
}

void Game::buildControls() {
    const double top = scaledHeight() - BOARD_SIZE;
    const auto controls = add<Node>({.at = {0, top}});
    controls->add<Image>("texture_board")->tile({stageRect().width, BOARD_SIZE});
    const double y = (BOARD_SIZE - BUTTON_HEIGHT) / 2;
    controls->add<Image>({.at = {INPUT_X, y}}, "input_line")->setSize({INPUT_WIDTH, BUTTON_HEIGHT});
    _inputtext = controls->add<Text>({.at = {INPUT_X, y}}, "", INPUT_STYLE);
    const auto button = [&](double x, Color color, std::string label, std::string_view icon) {
        return controls->add<Button>({.at = {x, y}}, ButtonStyle{.size = {BUTTON_WIDTH, BUTTON_HEIGHT},
                                                                 .color = color,
                                                                 .cornerRadius = BUTTON_ROUNDNESS,
                                                                 .label = std::move(label),
                                                                 .icon = texture(icon)});
    };
    _submit = button(SUBMIT_X, 0x77942B, "확인", "icon_submit");
    _clear = button(CLEAR_X, 0xD9471F, "지우기", "icon_clear");
    listen(*_submit, TRIGGERED, [this] { onSubmit(); });
    listen(*_clear, TRIGGERED, [this] { onClear(); });
}

double Game::floorY() const {
    return scaledHeight() - FLOOR_HEIGHT;
}

void Game::prepare(int /*level*/) {
    removeBalls();
    _ballLayer->removeChildren();
    _space = physics::World({.gravity = {0, GRAVITY}});
    _noBalls = 0;

    const double wallHeight = floorY();
    const double right = stageRect().width - WALL_THICKNESS;
    _ballLayer->add<Image>("frame_texture")->nineSlice({WALL_THICKNESS, wallHeight}, {.top = 8, .bottom = 8});
    _ballLayer->add<Image>({.at = {right, 0}}, "frame_texture")
        ->nineSlice({WALL_THICKNESS, wallHeight}, {.top = 8, .bottom = 8});
    _ballLayer->add<Image>({.at = {0, wallHeight}}, "frame_texture2")
        ->nineSlice({stageRect().width, WALL_THICKNESS}, {.left = 8, .right = 8});
    const auto walls = _space.add(physics::BodyKind::fixed);
    walls->addBox({0, 0, WALL_THICKNESS, wallHeight}, BOUNCY);
    walls->addBox({right, 0, WALL_THICKNESS, wallHeight}, BOUNCY);
    walls->addBox({0, wallHeight, stageRect().width, WALL_THICKNESS}, BOUNCY);
}

void Game::init(int /*level*/) {
    createCadidates();
    _createTimer = every(CREATION_TIME, [this] { createLetterBall(); });
}

void Game::stop() {
    BaseGame::stop();
    _createTimer.cancel();
}

void Game::clearGame() {
    stop();
    _round.cancel();
    _selectedballs.clear();
    showInput();
    removeBalls();
    _ballLayer->removeChildren();
    _space.clear();
}

void Game::removeBalls() {
    for (const auto& ball : std::exchange(_balls, {})) {
        if (ball->body) _space.remove(*std::exchange(ball->body, nullptr));
        ball->removeFromParent();
    }
    _selectedballs.clear();
}

// A batch of words, each of its letters a ball in turn, and each ball of the next colour.
void Game::createCadidates() {
    for (int i = 0; i < NO_CADIDATES; ++i) {
        for (const std::string& letter : lettersOf(_words.next())) {
            const auto ball = make<LetterBall>();
            ball->init(letter, ITEM_COLORS[_noBalls++ % ITEM_COLORS.size()]);
            _candidates.push_back(ball);
        }
    }
}

void Game::createLetterBall() {
    if (_candidates.empty()) createCadidates();
    if (WALL_PICTURES + std::ssize(_balls) >= MIN_BALLS) return;
    const Ptr<LetterBall> ball = _candidates.front();
    _candidates.pop_front();
    const double x = WALL_THICKNESS + COL_WIDTH * _cols.next() + LetterBall::BALL_RADIUS +
                     rng().uniform(0, LetterBall::BALL_RADIUS);
    ball->setSelected(false);
    _ballLayer->addChild(ball);
    _balls.push_back(ball);
    ball->body = _space.add(physics::BodyKind::dynamic, {x, 0});
    ball->body->addCircle(LetterBall::BALL_RADIUS, BOUNCY).carry(*ball);
    ball->listen(TOUCH_ENDED, [this, &tapped = *ball] { onTapBall(tapped); });
}

void Game::onTapBall(LetterBall& ball) {
    if (!isPlaying()) return;
    playSound(SOUND_SELECT);
    const auto picked = std::ranges::find(_selectedballs, &ball, &Ptr<LetterBall>::get);
    if (picked == _selectedballs.end()) {
        ball.setSelected(true);
        _selectedballs.push_back(std::static_pointer_cast<LetterBall>(ball.shared_from_this()));
    } else {
        ball.setSelected(false);
        _selectedballs.erase(picked);
    }
    showInput();
}

std::string Game::inputText() const {
    std::string text;
    for (const auto& ball : _selectedballs) text += ball->letter();
    return text;
}

// The line always spells the selection, so that unselecting one of two equal letters keeps the order right.
void Game::showInput() {
    _inputtext->setText(upperCase(inputText()));
}

void Game::onSubmit() {
    if (!isPlaying() || std::ssize(_selectedballs) < Dictionary::MIN_WORDS_LENGTH) return;
    if (!_words.contains(lowerCase(inputText()))) {
        _round.after(REFUSAL_TIME, [this] { dropSelection(); });
        return;
    }
    const int letters = std::ssize(_selectedballs);
    for (const auto& ball : std::exchange(_selectedballs, {})) {
        _space.remove(*std::exchange(ball->body, nullptr));
        std::erase(_balls, ball);
        ball->setTouchable(false);
        _round.tween(*ball, VANISH_TIME).scaleTo(1.3).to(ALPHA, 0).then([&gone = *ball] {
            gone.removeFromParent();
        });
    }
    showInput();
    emit(UPDATE_SCORE, {.result = SUCCESS, .score = letters});
}

void Game::onClear() {
    if (!isPlaying() || _selectedballs.empty()) return;
    dropSelection();
}

void Game::dropSelection() {
    for (auto ball = _selectedballs.rbegin(); ball != _selectedballs.rend(); ++ball)
        (*ball)->setSelected(false);
    _selectedballs.clear();
    showInput();
}

}  // namespace velko::zizavida
