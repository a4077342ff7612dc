/*
 * Plays each game with a scripted player until a good moment, saves a screenshot then, and scales
 * it down to the card picture among the asset sources. The names given are class names; with none,
 * all registered games are taken in turn. The first failure ends the run, and the cards saved
 * before it stay.
 */
#include <QImage>
#include <iostream>

#include "TemporaryFolder.h"
#include "drive/ScriptedPlayer.h"
#include "host/QtRuntime.h"

// Retakes the card pictures of games from the games in play: cards ASSET_SOURCES [CLASS...]

namespace velko {
namespace {

// About 16:9, as 360 * 9 / 16 = 202.5. The scaling ignores the proportions of the shot, so one of
// another shape would come out distorted.
constexpr QSize CARD_PIXELS{360, 203};
constexpr int JPEG_QUALITY = 92;
/// How long to wait for a frame without floating points or ticks in it.
constexpr Seconds PATIENCE = 4s;

bool showsPassingEffect() {
    return std::ranges::any_of(showingNodes(), &Node::isTransient);
}

void takeCard(const std::string& game, const std::filesystem::path& sources) {
    const TemporaryFolder scratch;
    const std::filesystem::path shot = scratch.path() / "shot.png";
    Driver driver({.game = game});
    const auto player = ScriptedPlayer::forRunningGame(driver);
    // Asks the running game for its folder, so the driver must have launched it by now.
    const std::filesystem::path card = sources / runningActivity().gameData().assetPath / "card.jpg";

    player->startPlay();
    const Seconds moment = engineTime() + player->cardMoment();
    // The hook lasts as long as `hooked`, which therefore has to outlive `playUntil`. It runs the
    // frame's logic first, so that the shot shows the finished frame.
    Driver::Hooked hooked = driver.aroundEachFrame([&](const Action& logic) {
        logic();
        // The file itself is the sign that the shot is taken, both here and as the end of play.
        if (engineTime() < moment || exists(shot)) return;
        // Once the patience is used up, a frame with a passing effect is better than none.
        if (!showsPassingEffect() || engineTime() > moment + PATIENCE) driver.shot(shot);
    });
    player->playUntil([&] { return exists(shot); });

    const QImage picture =
        QImage(shot.c_str()).scaled(CARD_PIXELS, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!picture.save(card.c_str(), nullptr, JPEG_QUALITY))
        throw DriveError("could not take " + card.string());
    std::cout << card.string() << '\n';
}

}  // namespace
}  // namespace velko

int main(int argc, char** argv) {
    try {
        if (argc < 2) throw std::invalid_argument("the folder of the asset sources is missing");
        // Needs the check above: with no arguments, `argv + 2` would lie beyond `argv + argc`.
        std::vector<std::string> games(argv + 2, argv + argc);
        if (games.empty()) games = velko::gameClassNames();
        const velko::host::QtRuntime qt(velko::host::QtRuntime::Display::required);
        for (const std::string& game : games) velko::takeCard(game, argv[1]);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "cards: " << error.what() << '\n';
        return 1;
    }
}
