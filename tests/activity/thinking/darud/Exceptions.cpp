#include "activity/Exceptions.h"

namespace velko::darud {
namespace {

const Declared<Exceptions> exceptions{
    {.game = "Darud",
     .stillCaught = {{"Fruit under the centre box", 720, "116 x 128 at (626, 37) from 107.2 s"}}}};

}  // namespace
}  // namespace velko::darud
