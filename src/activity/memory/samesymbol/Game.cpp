/*
 * Runs a memory game with two cards that take turns: the judged card falls to the centre, is
 * answered and leaves, then becomes the one to compare with while the other is dealt anew. The
 * list of answers decides whether _currSymbol moves on, but the verdict compares the textures on
 * the cards. prepare sets up the cards, init animates them, and showButtons opens the answer once
 * the card has landed. The animations run in _card, so cancelling it stops a round halfway.
 */
#include "Game.h"

#include "activity/common/Areas.h"
#include "app/view/base/GameFolder.h"
#include "engine/display/Text.h"

namespace velko::samesymbol {
namespace {

constexpr Color COLOR_YES = 0x1B5E20;
constexpr Color COLOR_NO = 0xE65100;
constexpr double FONT_SIZE = 72;
constexpr Seconds ANIM_TIME = 0.5s;
constexpr double BUTTON_SIDE = 256;
constexpr double BUTTON_MARGIN = 92;
constexpr double BUTTON_ROUNDNESS = 10;
constexpr int TOP = DASHBOARD_BAND;
// The first card starts to leave after 1 second and is gone at 1.5, just when FIRST_FALLS lets the
// second one start; it lands at 2 seconds.
constexpr Seconds FIRST_LEAVES = 1s;
constexpr Seconds FIRST_FALLS = 1.5s;
constexpr Seconds SIGN_TIME = 1s;
constexpr double SIGN_RISE = 200;

Point cardHome() {
    return {stageRect().width / 2, scaledHeight() / 2.0};
}

Ptr<Button> answerButton(Node& layer, const char* label, Color color, double x) {
    const auto button = layer.add<Button>(ButtonStyle{.size = {BUTTON_SIDE, BUTTON_SIDE},
                                                      .color = color,
                                                      .cornerRadius = BUTTON_ROUNDNESS,
                                                      .label = label,
                                                      .font = Font::bitmap,
                                                      .fontSize = FONT_SIZE});
    // Centres the button in the space below the dashboard, rounded down to a whole unit: a space
    // of 801 leaves (801 - 256) / 2 = 272.5, which becomes 272.
    button->setPosition({x, TOP + std::floor((scaledHeight() - TOP - BUTTON_SIDE) / 2)});
    return button;
}

}  // namespace

std::vector<bool> samenessList(Random& random) {
    std::vector<std::array<bool, 3>> triples;
    // Each number's three bits make one triple, so 5 gives true, false, true. The longest run
    // comes from 3, 7 and 6 side by side: two, three and two trues make seven.
    for (int bits = 0; bits < 8; ++bits)
        triples.push_back({(bits & 4) != 0, (bits & 2) != 0, (bits & 1) != 0});
    random.shuffle(triples);
    std::vector<bool> flags;
    for (const auto& triple : triples) flags.insert(flags.end(), triple.begin(), triple.end());
    return flags;
}

void Game::build() {
    // Symbols are dealt by index in order, so this shuffle is what varies them. The list is shared
    // within the activity, so the new order holds for its other users too.
    rng().shuffle(sharedByActivity<Symbols>().textures);
    const std::vector<bool> sameness = samenessList(rng());
    _sameness = Ring{std::vector<char>(sameness.begin(), sameness.end())};

    _items = add<Node>({.touchable = false});
    _currCard = _items->add<SymbolCard>();
    _nextCard = _items->add<SymbolCard>();
    Node& signs = *add<Node>();
    _btnYes = answerButton(signs, "예", COLOR_YES, BUTTON_MARGIN);
    _btnNo = answerButton(signs, "아니요", COLOR_NO, stageRect().width - BUTTON_SIDE - BUTTON_MARGIN);
    listen(*_btnYes, TRIGGERED, [this] { onSelectButton(true); });
    listen(*_btnNo, TRIGGERED, [this] { onSelectButton(false); });
    _right = signs.add<Image>({.anchor = CENTER, .visible = false, .touchable = false}, "icon_correct");
    _wrong = signs.add<Image>({.anchor = CENTER, .visible = false, .touchable = false}, "icon_wrong");
    _notice = signs.add<Text>(
        {.touchable = false}, "이전 카드와 같은 카드인가요?",
        TextStyle{
            .font = Font::label, .size = FONT_SIZE, .color = WHITE, .box = {stageRect().width, FONT_SIZE}});
    _notice->setFilter(Filter::dropShadow());
    // Needs the text to exist already, since noticeAway measures its letters.
    _notice->setY(noticeAway());
    _notice->setVisible(!isInstruction());
}

void Game::prepare(int level) {
    _answerOpen = false;
    // Later levels leave _card running and reuse the cards on hand; level 1 stops everything and
    // starts from a fresh pair.
    if (level > 1) return nextCard();
    _card.cancel();
    initCards();
}

void Game::dealSymbol(SymbolCard& card) {
    const std::vector<Texture>& symbols = sharedByActivity<Symbols>().textures;
    // The index picks both picture and tint, so a symbol keeps its colour: index 7 takes tint 7 %
    // 6 = 1. An empty symbol list throws at at().
    card.update(symbols.at(_currSymbol), CARD_COLORS[_currSymbol % CARD_COLORS.size()]);
}

void Game::initCards() {
    _currSymbol = 0;
    const bool same = _sameness.next();
    for (SymbolCard* card : {_currCard.get(), _nextCard.get()}) {
        card->killTweens();
        card->place({.alpha = 1, .visible = true});
    }
    dealSymbol(*_currCard);
    _currCard->setPosition(cardHome());
    // The second card takes symbol 1, or symbol 0 again if the list holds just one; the verdict
    // still holds then, because it compares textures.
    if (!same) _currSymbol = 1 % std::ssize(sharedByActivity<Symbols>().textures);
    dealSymbol(*_nextCard);
    _nextCard->place({.at = {cardHome().x, -SymbolCard::BG_SIZE}, .visible = false});
    _btnYes->setVisible(false);
    _btnNo->setVisible(false);
}

void Game::nextCard() {
    _btnYes->setVisible(true);
    _btnNo->setVisible(true);
    // _currSymbol is still the symbol of the card just judged. Keeping it repeats that symbol;
    // otherwise it moves on by one and wraps to 0 after the last.
    if (!_sameness.next()) _currSymbol = (_currSymbol + 1) % std::ssize(sharedByActivity<Symbols>().textures);
    // The judged card becomes the one to compare with and stays off screen, so the player has to
    // remember it. The older card is given the new symbol and waits above the screen.
    std::swap(_currCard, _nextCard);
    dealSymbol(*_nextCard);
    _nextCard->killTweens();
    _nextCard->place({.at = {cardHome().x, -SymbolCard::BG_SIZE}, .alpha = 1, .visible = true});
    _currCard->setAlpha(1);
    _nextCard->bringToFront();
}

void Game::init(int level) {
    // Play stays off while cards move; showButtons turns it on again when the card lands.
    setPlaying(false);
    if (level == 1) {
        // initCards left this card hidden, so it must be shown before it falls.
        _nextCard->setVisible(true);
        _card.tween(*_currCard, ANIM_TIME).to(X, -SymbolCard::BG_SIZE).to(ALPHA, 0).delay(FIRST_LEAVES);
        _card.tween(*_nextCard, ANIM_TIME).moveTo(cardHome()).delay(FIRST_FALLS).then([this] {
            showButtons();
        });
        return;
    }
    _card.tween(*_nextCard, ANIM_TIME).moveTo(cardHome()).delay(ANIM_TIME).then([this] { showButtons(); });
}

// Just below the screen, where its letters, which reach a little above its box, show no sliver.
double Game::noticeAway() const {
    // Letters that start at y = -6 push the waiting place 6 units further down; letters that start
    // inside the box add nothing.
    return scaledHeight() + std::max(0.0, -_notice->textBounds().y);
}

void Game::showButtons() {
    playSound(SOUND_SHUFFLE);
    _btnYes->setVisible(true);
    _btnNo->setVisible(true);
    _card.tween(*_notice, ANIM_TIME).to(Y, scaledHeight() - 1.5 * FONT_SIZE);
    // Buttons may be visible before this, as nextCard shows them early, but presses are ignored
    // until this flag is set.
    _answerOpen = true;
    setPlaying(true);
}

void Game::onSelectButton(bool same) {
    // Takes one answer for each card; a second press finds the flag cleared and does nothing.
    if (!_answerOpen || !isPlaying()) return;
    _answerOpen = false;
    _card.tween(*_notice, ANIM_TIME).to(Y, noticeAway());

    const bool isSame = _nextCard->texture() == _currCard->texture();
    const Result result = resultOf(same == isSame);
    playSound(result == SUCCESS ? SOUND_CORRECT : SOUND_WRONG);
    Image& sign = result == SUCCESS ? *_right : *_wrong;
    sign.place({.at = cardHome(), .alpha = 1, .visible = true});
    // The level's result waits for the sign to finish, so cancelling _card before then also drops
    // the report.
    _card.tween(sign, SIGN_TIME).by(Y, -SIGN_RISE).to(ALPHA, 0).then([this, result] {
        _right->setVisible(false);
        _wrong->setVisible(false);
        report(result);
    });
    reportStep(result);

    // A card that matched leaves to the left and one that differed to the right, whatever the
    // player answered.
    const double away = isSame ? -SymbolCard::BG_SIZE : stageRect().width + SymbolCard::BG_SIZE;
    // Delay and move together last 1 second, as long as SIGN_TIME. A longer exit would still be
    // running when the report brings on nextCard, which swaps the cards.
    _card.tween(*_nextCard, ANIM_TIME).to(X, away).to(ALPHA, 0).delay(ANIM_TIME);
}

void Game::clearGame() {
    // Comes first so that no pending step can show the buttons or report a result after the reset
    // below.
    _card.cancel();
    _answerOpen = false;
    _btnYes->setVisible(false);
    _btnNo->setVisible(false);
    _notice->setY(noticeAway());
    _right->setVisible(false);
    _wrong->setVisible(false);
    _currCard->setVisible(false);
    _nextCard->setVisible(false);
}

}  // namespace velko::samesymbol
