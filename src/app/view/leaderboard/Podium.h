#pragma once

#include <vector>

#include "app/model/PlayRecord.h"
#include "engine/display/Node.h"

namespace velko {

class AssetManager;
class Text;

/// The player's three best scores of a game, on steps under their medals.
class Podium : public Node {
public:
    /// Its stand and medals come from `pictures`.
    explicit Podium(const AssetManager& pictures);

    /// Best first. A step without a record keeps what it showed.
    void update(const std::vector<PlayRecord>& records);

private:
    std::vector<Ptr<Text>> _scores;
};

}  // namespace velko
