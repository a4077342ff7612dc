/*
 * Looks up the names that scores give to instruments and drums in two fixed tables of General MIDI
 * numbers. An instrument name yields a program or, for the drum kit, a bank; a drum name yields
 * the key to play on that kit. The two sets of names are separate: "tom" is an instrument only,
 * and "low_tom" a drum only. Both lookups match exactly, upper and lower case included, and answer
 * an unknown name with nothing, which leaves the complaint to the caller.
 */
#include "bake/sound/Instruments.h"

#include <map>

namespace velko::bake {
namespace {

// Programs count from 0, so "violin" is 40 where lists that count from 1 have 41. The names are
// views of string literals, which last as long as the process; text built at run time would have
// to be kept alive elsewhere. The table is filled at start-up, so static initializers in other
// source files cannot count on it.
const std::map<std::string_view, int> PROGRAMS = {{"piano", 0},          {"electric_piano", 4},
                                                  {"harpsichord", 6},    {"celesta", 8},
                                                  {"glockenspiel", 9},   {"music_box", 10},
                                                  {"vibraphone", 11},    {"marimba", 12},
                                                  {"xylophone", 13},     {"bells", 14},
                                                  {"dulcimer", 15},      {"organ", 16},
                                                  {"accordion", 21},     {"harmonica", 22},
                                                  {"guitar", 24},        {"steel_guitar", 25},
                                                  {"jazz_guitar", 26},   {"bass", 32},
                                                  {"electric_bass", 33}, {"synth_bass", 38},
                                                  {"violin", 40},        {"cello", 42},
                                                  {"pizzicato", 45},     {"harp", 46},
                                                  {"timpani", 47},       {"strings", 48},
                                                  {"slow_strings", 49},  {"choir", 52},
                                                  {"oohs", 53},          {"trumpet", 56},
                                                  {"trombone", 57},      {"tuba", 58},
                                                  {"muted_trumpet", 59}, {"horn", 60},
                                                  {"brass", 61},         {"saxophone", 65},
                                                  {"oboe", 68},          {"bassoon", 70},
                                                  {"clarinet", 71},      {"piccolo", 72},
                                                  {"flute", 73},         {"recorder", 74},
                                                  {"pan_flute", 75},     {"bottle", 76},
                                                  {"whistle", 78},       {"ocarina", 79},
                                                  {"square_lead", 80},   {"saw_lead", 81},
                                                  {"calliope", 82},      {"fantasia", 88},
                                                  {"warm_pad", 89},      {"crystal", 98},
                                                  {"banjo", 105},        {"koto", 107},
                                                  {"kalimba", 108},      {"tinkle_bell", 112},
                                                  {"agogo", 113},        {"steel_drum", 114},
                                                  {"woodblock", 115},    {"taiko", 116},
                                                  {"tom", 117},          {"reverse_cymbal", 119},
                                                  {"seashore", 122},     {"bird", 123},
                                                  {"telephone", 124},    {"helicopter", 125},
                                                  {"applause", 126},     {"gunshot", 127}};

// Keys up to 81 belong to the first General MIDI drum map; "shaker" to "castanets", 82 to 85, lie
// beyond it and sound only where the sound bank has them.
const std::map<std::string_view, int> DRUM_KEYS = {
    {"kick", 36},   {"stick", 37},      {"snare", 38},    {"clap", 39},      {"low_tom", 41},
    {"hat", 42},    {"mid_tom", 45},    {"open_hat", 46}, {"high_tom", 48},  {"crash", 49},
    {"ride", 51},   {"tambourine", 54}, {"splash", 55},   {"cowbell", 56},   {"vibraslap", 58},
    {"bongo", 60},  {"low_bongo", 61},  {"conga", 63},    {"low_conga", 64}, {"maracas", 70},
    {"guiro", 74},  {"claves", 75},     {"block", 76},    {"low_block", 77}, {"triangle", 81},
    {"shaker", 82}, {"sleigh", 83},     {"chimes", 84},   {"castanets", 85}};

}  // namespace

std::optional<Instrument> instrumentNamed(std::string_view name) {
    // Tested before the table, which has no "drums". Only the bank is given, so the program keeps
    // its default.
    if (name == "drums") return Instrument{.bank = DRUM_BANK};
    if (!PROGRAMS.contains(name)) return std::nullopt;
    return Instrument{.program = PROGRAMS.at(name)};
}

std::optional<int> drumNamed(std::string_view name) {
    if (!DRUM_KEYS.contains(name)) return std::nullopt;
    // `contains` has just found the name, so `at` cannot throw.
    return DRUM_KEYS.at(name);
}

}  // namespace velko::bake
