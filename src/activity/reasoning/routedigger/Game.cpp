#include "Game.h"

#include "activity/common/Areas.h"

namespace velko::routedigger {

void Game::build() {
    for (const XmlNode level : dataXML().children("level")) {
        _levels.push_back(Level::parse(Json::parse(level.text(), "a level")));
    }
    if (_levels.empty()) throw DataError("the data file has no level");
    addTouchCatcher(*this);
    const auto items = add<Node>();
    _playGround = items->add<PlayGround>(
        {.touchable = false}, PlayGround::Listeners{.reached = [this] { _btnRetry->setTouchable(false); },
                                                    .cleared = [this] { report(SUCCESS); }});
    const auto face = make<Image>("retry");
    _btnRetry = items->add<Button>({.at = {0, std::trunc((scaledHeight() - face->height()) / 2)}}, face);
    _btnRetry->setTouchable(false);
    listen(*_btnRetry, TRIGGERED, [this] { retry(); });
}

void Game::prepare(int level) {
    _level = level;
    _btnRetry->setTouchable(false);
    _playGround->setTouchable(false);
    _playGround->init(plan());
}

void Game::init(int /*level*/) {
    // The Game's own touchability is the activity's: a level started late must not unlock a play that has
    // ended.
    _playGround->setTouchable(true);
    _btnRetry->setTouchable(true);
}

void Game::retry() {
    // From a result until the next start, Retry is locked: after a goal it would cost points for a level won,
    // and between the rebuild and the start it would give up a level not yet begun.
    _btnRetry->setTouchable(false);
    if (_playGround->levelComplete()) return;
    _playGround->clearGame();
    report(FAIL);
}

}  // namespace velko::routedigger
