/*
 * Declares the pictures of FeedingBee's pieces, by one pattern, bee_*.
 */
#include "activity/Pieces.h"

namespace velko::feedingbee {
namespace {

const Declared<PiecesRow> pieces{{.game = "FeedingBee", .pictures = {"bee_*"}}};

}  // namespace
}  // namespace velko::feedingbee
