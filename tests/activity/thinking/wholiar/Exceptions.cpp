#include "activity/Exceptions.h"

namespace velko::wholiar {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "WhoLiar", .titleAnswers = "its tags speak when tapped, as in play; its own test shows it"}};

}  // namespace
}  // namespace velko::wholiar
