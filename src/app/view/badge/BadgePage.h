#pragma once

#include <string>
#include <vector>

#include "app/model/BadgeRecord.h"
#include "engine/ui/ListView.h"

namespace velko {

class SceneRoot;

/// The album's close button was pressed.
inline constexpr Event<> CLOSE_BADGE_PAGE{"close_badge_page"};

/// The badge album: certificates on the left, gift cards on the right, newest first. A tap on a card presents
/// it on the podium.
class BadgePage : public Node {
public:
    /// The badges are of the root's records, their texts of its catalogue.
    explicit BadgePage(SceneRoot& root) : _root(root) {}

    /// Reads the badges anew.
    void update();

protected:
    void build() override;

private:
    /// A column of the album, and the positions in `_records` of the cards in it.
    struct Panel {
        Ptr<ListView<Node>> list;
        std::vector<int> indices;
        /// A faded card and a line on what will come here, while the column is empty.
        Ptr<Node> empty;
    };

    void addPanel(Panel& panel, const Rect& area, int columns, const std::string& title);
    void addEmptyHint(Panel& panel, const Rect& area, const std::string& card, const std::string& text);
    void showCard(Node& cell, int index);

    SceneRoot& _root;
    std::vector<BadgeRecord> _records;
    Panel _badges;
    Panel _gifts;
};

}  // namespace velko
