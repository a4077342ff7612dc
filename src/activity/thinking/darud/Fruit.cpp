/*
 * Keeps a fruit's picture in step with its type; types count from 1.
 */
#include "Fruit.h"

namespace velko::darud {

Fruit::Fruit(const std::vector<Texture>& pictures, int type)
    : Image(pictures.at(type - 1)), _pictures(pictures), _type(type) {
    setAnchor(CENTER);
}

void Fruit::upgrade() {
    ++_type;
    setTexture(_pictures.at(_type - 1));
}

}  // namespace velko::darud
