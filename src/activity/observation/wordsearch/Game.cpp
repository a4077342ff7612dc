/*
 * Joins the word grid, the board and the word cards into one level. prepare deals the letters and
 * removes the old cards; init, which must come after it, lists the dealt words on new cards and
 * opens the board to touch. From then on each stroke arrives in checkAnswer, which asks the grid
 * for a verdict, shows and reports it, and either unlocks the board or ends the level.
 */
#include "Game.h"

#include <algorithm>

#include "activity/common/Areas.h"
#include "app/util/Strings.h"
#include "app/view/base/GameFolder.h"
#include "engine/Engine.h"
#include "text/Utf8.h"

namespace velko::wordsearch {
namespace {

constexpr int TOP = DASHBOARD_BAND;
constexpr double CARD_STEP = 84;

/// The first vocabulary of the data file is English, the second Korean.
std::vector<std::u32string> readVocabulary() {
    const std::vector<XmlNode> vocabularies = dataXML().children("vocabulary");
    if (vocabularies.size() < 2) throw DataError("the data file needs an English and a Korean vocabulary");
    const XmlNode vocabulary = vocabularies[isKorean() ? 1 : 0];
    std::vector<std::u32string> words;
    for (const XmlNode list : vocabulary.children("words")) {
        for (const std::string& entry : splitTrimmed(list.text())) {
            const std::u32string word = text::codePoints(entry);
            // The grid asks for no word shorter than three letters, so shorter entries could never
            // be dealt.
            if (word.size() < 3 || std::ranges::find(words, word) != words.end()) continue;
            words.push_back(word);
        }
    }
    return words;
}

}  // namespace

void Game::build() {
    _grid.emplace(readVocabulary(), isKorean() ? Script::hangul : Script::latin, rng());
    _board = add<Board>([this](Cell from, Cell to) { checkAnswer(from, to); });
    const double room = scaledHeight() - TOP;
    const double height = WordGrid::ROWS * Board::TILE_SIZE;
    // The board shrinks to fit but never grows: with 448 units of room for its 560 the scale is
    // 0.8.
    _board->place(
        {.at = {Board::TILE_SIZE, std::floor(TOP + room / 2)}, .scale = std::min(1.0, room / height)});
    _cardLayer = add<Node>({.touchable = false});
}

void Game::prepare(int /*level*/) {
    _grid->deal(rng());
    _board->init(*_grid);
    _cardLayer->removeChildren();
    _cards.clear();
}

void Game::init(int /*level*/) {
    const std::vector<std::u32string>& words = _grid->words();
    const double right = _board->x() + WordGrid::COLS * Board::TILE_SIZE * _board->scaleX();
    // Seven cards take 6 * 84 + 56 = 560 units. The size is unsigned, so an empty list would wrap
    // round in the subtraction; init needs a fresh deal.
    const double column = (words.size() - 1) * CARD_STEP + TextCard::SIZE.height;
    const double top = std::floor(TOP + (scaledHeight() - TOP - column) / 2);
    for (std::size_t i = 0; i < words.size(); ++i) {
        _cards.push_back(
            _cardLayer->add<TextCard>({.at = {right + Board::TILE_SIZE, top + CARD_STEP * i}}, words[i]));
    }
    // The stroke that ended the last level left the board locked.
    _board->setTouchable(true);
    setTouchable(true);
}

void Game::checkAnswer(Cell from, Cell to) {
    // Read without a check because the board passes on only straight strokes of two or more cells
    // inside the grid, the ones that spell answers.
    const std::u32string text = *_grid->spell(from, to);
    // A hit also takes the word off the list, so a second stroke over the same word counts as
    // wrong.
    if (!_grid->find(text)) {
        _board->update(from, to, false);
        playSound(SOUND_WRONG);
        reportStep(FAIL);
        _board->setTouchable(true);
        return;
    }
    playSound(SOUND_CORRECT);
    _board->update(from, to, true);
    const auto card = std::ranges::find_if(_cards, [&](const Ptr<TextCard>& card) {
        return !card->isFound() && upperCase(card->word()) == upperCase(text);
    });
    if (card != _cards.end()) (*card)->update();
    reportStep(SUCCESS);
    if (_grid->words().empty()) return report(SUCCESS);
    _board->setTouchable(true);
}

}  // namespace velko::wordsearch
