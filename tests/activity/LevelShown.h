#pragma once

#include <string_view>
#include <vector>

#include "app/view/base/BaseDashBoard.h"
#include "engine/Time.h"

namespace velko {

/// When the dashboard shows the level that a play goes on to.
enum class NewLevel {
    /// In the frame of the result.
    atOnce,
    /// With the next board's deal, the row's seconds after the result.
    withBoard,
    /// As the next board starts, the row's seconds after the result.
    withStart,
    /// The row's seconds after the result, with no board of its own.
    later,
    /// With the countdown's next second.
    withTick,
    /// As the screen between levels comes.
    withLevelOut,
    /// The row's seconds after the screen between levels has gone, as the next board starts.
    afterLevelOut,
    /// The dashboard has no level box, or the level never changes.
    never,
};

/// Each game's rule for its new level: what shows it and when.
struct LevelShownRow {
    std::string_view game;
    NewLevel when;
    Seconds after{};
    /// The box that shows the level.
    Label box = Label::level;
};

/// One row for every game, by name.
inline const std::vector<LevelShownRow> LEVEL_SHOWN{
    {"ArrowSwipe", NewLevel::never},
    {"ArtyAgent", NewLevel::withStart, 1s},
    {"Battleship", NewLevel::never},
    {"BonteWinter", NewLevel::withBoard, 1s},
    {"BrainPatterns", NewLevel::atOnce},
    {"BrokenCalculator", NewLevel::atOnce},
    {"BunnyHop", NewLevel::never},
    {"BunnyHop2", NewLevel::never},
    {"ButtonsScissors", NewLevel::later, 1s},
    {"CandyPool", NewLevel::withBoard, 1s},
    {"CaptureAndTurn", NewLevel::never},
    {"ChefSlash", NewLevel::atOnce},
    {"ClearGoods", NewLevel::withTick},
    {"Collapse", NewLevel::atOnce},
    {"ColorMatch", NewLevel::withStart, 2s},
    {"CookieTrail", NewLevel::withTick},
    {"DaroZuvAri", NewLevel::never},
    {"Darud", NewLevel::never},
    {"DazuvAreRoze", NewLevel::withBoard, 1s},
    {"DedaziRere", NewLevel::withTick},
    {"DevurUrez", NewLevel::atOnce},
    {"DidoRivuz", NewLevel::withStart, 1s},
    {"Differences", NewLevel::withBoard, 1s},
    {"DirevEdevid", NewLevel::withBoard, 1s},
    {"DonutSlamDunk", NewLevel::withBoard, 1s},
    {"Dot2Dot", NewLevel::withBoard, 1s},
    {"DotsBoxes", NewLevel::never},
    {"DoviduRuvavizi", NewLevel::withStart, 3s},
    {"DozuRerizi", NewLevel::never},
    {"DuDuvuziDuzi", NewLevel::atOnce},
    {"DungeonEscape", NewLevel::withBoard, 1s},
    {"EightSquare", NewLevel::never},
    {"EyeSpy", NewLevel::never},
    {"FastClick", NewLevel::never},
    {"FeedingBee", NewLevel::atOnce},
    {"FillIt", NewLevel::withTick},
    {"FindingNemo", NewLevel::atOnce},
    {"FindMe", NewLevel::withTick},
    {"FindThePug", NewLevel::withTick},
    {"FindTwins", NewLevel::withBoard, 1s},
    {"FishRace", NewLevel::afterLevelOut, 1s},
    {"FluffyCuddlies", NewLevel::withStart, 2s},
    {"FoodTruck", NewLevel::withTick},
    {"FourDiscs", NewLevel::atOnce, 0s, Label::game},
    {"FruitParty", NewLevel::withBoard, 1s},
    {"GalaxyPals", NewLevel::atOnce},
    {"GardenerDilemma", NewLevel::withBoard, 2s},
    {"GrowVelko", NewLevel::never},
    {"HighwayPatrol", NewLevel::never},
    {"IceRink", NewLevel::atOnce},
    {"ImpossibleLine", NewLevel::withBoard, 1s},
    {"InsectCatcher", NewLevel::atOnce},
    {"InsectFriends", NewLevel::withStart, 2.5s},
    {"Jigsaw", NewLevel::withTick},
    {"KoreanOmok", NewLevel::withBoard, 1s},
    {"LastEgg", NewLevel::later, 0.5s},
    {"LastPiggy", NewLevel::atOnce},
    {"LonelyGhost", NewLevel::atOnce},
    {"LowestValue", NewLevel::withStart, 2s},
    {"Make13", NewLevel::never},
    {"MakingNumber", NewLevel::withBoard, 1s},
    {"MemoryArtist", NewLevel::never},
    {"MissingBlock", NewLevel::withBoard, 1s},
    {"MosaicArtist", NewLevel::atOnce},
    {"Musician", NewLevel::atOnce},
    {"MyShadow", NewLevel::withTick},
    {"NumberPyramid", NewLevel::atOnce},
    {"OneLiner", NewLevel::never},
    {"ParkingLot", NewLevel::withBoard, 0.5s},
    {"PictureBlock", NewLevel::withTick},
    {"PinCracker", NewLevel::withTick},
    {"RadirEva", NewLevel::withStart, 2s},
    {"RailroadTycoon", NewLevel::atOnce},
    {"RazavadaVudav", NewLevel::withLevelOut},
    {"RireZevuro", NewLevel::later, 0.5s},
    {"RizidIzador", NewLevel::withBoard, 1s},
    {"RocketLauncher", NewLevel::withBoard, 1s},
    {"RouteDigger", NewLevel::withBoard, 1s},
    {"Rovaridad", NewLevel::never},
    {"Rovaridad2", NewLevel::never},
    {"RuvaVuru", NewLevel::withBoard, 1s, Label::hole},
    {"SameSymbol", NewLevel::never},
    {"ScratchSniff", NewLevel::withBoard, 1.5s},
    {"Snake", NewLevel::never},
    {"SortingSpheres", NewLevel::withBoard, 1s},
    {"SpaceTraveler", NewLevel::atOnce},
    {"SpeedyBoats", NewLevel::atOnce},
    {"Suitcase", NewLevel::atOnce},
    {"TileMaster", NewLevel::withTick},
    {"TwinkleStar", NewLevel::atOnce},
    {"VareRarev", NewLevel::withTick},
    {"VavezoVedovo", NewLevel::withBoard, 1s},
    {"Verurire", NewLevel::later, 0.5s},
    {"VeviRadezar", NewLevel::atOnce},
    {"Videzazo", NewLevel::withTick},
    {"VizAd", NewLevel::withBoard, 1s},
    {"VizuzeRiva", NewLevel::later, 1s},
    {"VoduDazUvozu", NewLevel::withBoard, 1s},
    {"VororoDuderoz", NewLevel::afterLevelOut, 1s},
    {"VovedIdoRodare", NewLevel::withBoard, 1s},
    {"VovivIzizi", NewLevel::later, 0.5s},
    {"VudodoZorivuv", NewLevel::never},
    {"VuzeVadovaz", NewLevel::afterLevelOut, 1s},
    {"WareHouse", NewLevel::withBoard, 1s},
    {"WatchMaster", NewLevel::withBoard, 1s},
    {"WhoLiar", NewLevel::withStart, 2s},
    {"WhoseShadow", NewLevel::withTick},
    {"WordSearch", NewLevel::never},
    {"Zadiz", NewLevel::never},
    {"ZaviDarid", NewLevel::withBoard, 1s},
    {"Zazovazevoda", NewLevel::withTick},
    {"ZeroNumbers", NewLevel::atOnce},
    {"ZevAdaVudo", NewLevel::withTick},
    {"ZideviZadeda", NewLevel::atOnce},
    {"ZidozAduDavire", NewLevel::atOnce},
    {"ZiradUvEzuzado", NewLevel::atOnce},
    {"ZizAvida", NewLevel::never},
    {"ZizAvida2", NewLevel::never},
    {"ZoruRizu", NewLevel::withBoard, 1s},
    {"Zudavozi", NewLevel::never},
    {"ZuruzUduvazudiv", NewLevel::withBoard, 1s},
};

}  // namespace velko
