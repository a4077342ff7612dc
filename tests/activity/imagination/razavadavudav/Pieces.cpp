/*
 * Declares the picture patterns of RazavadaVudav's pieces: roads, cars, homes and the school.
 */
#include "activity/Pieces.h"

namespace velko::razavadavudav {
namespace {

const Declared<PiecesRow> pieces{
    {.game = "RazavadaVudav", .pictures = {"road_*", "iso_car_*", "iso_home_*", "iso_school"}}};

}  // namespace
}  // namespace velko::razavadavudav
