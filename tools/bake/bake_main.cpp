/*
 * Turns the command line into bake options and the outcome into an exit status: 0 for success, 1
 * for a failed bake, 2 for wrong usage.
 */
#include <iostream>

#include "bake/Baker.h"
#include "bake/Text.h"

int main(int argc, char** argv) {
    using namespace velko::bake;
    // `atof` gives 0 for text that does not start with a number, which ends here too.
    if (argc < 4 || argc > 5 || std::atof(argv[3]) <= 0) {
        std::cerr << "Usage: bake PROJECT BAKED_FOLDER PIXELS_PER_UNIT [GAME,GAME...]\n";
        return 2;
    }
    const BakeOptions options{.project = argv[1],
                              .baked = argv[2],
                              .pixelsPerUnit = std::atof(argv[3]),
                              .games = split(argc == 5 ? argv[4] : "", ",")};
    return bakeAssets(options, std::cerr) ? 0 : 1;
}
