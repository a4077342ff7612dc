#pragma once

#include <vector>

#include "app/Catalogue.h"
#include "engine/display/Node.h"

namespace velko {

class Text;

/// The play count beside an animal: three marks that fill one by one, and the number.
class Achievement : public Node {
public:
    explicit Achievement(const Catalogue::Place& place) : _place(place) {}

    void upate(std::size_t numPlay);

protected:
    void build() override;

private:
    const Catalogue::Place& _place;
    std::vector<Ptr<Node>> _fullMarks;
    Ptr<Text> _number;
};

}  // namespace velko
