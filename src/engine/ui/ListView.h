#pragma once

#include <algorithm>
#include <map>

#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

namespace velko {

/// A scrolling list of any length that holds `Item` nodes only for the rows in view, and hands them new
/// entries as it scrolls. An item is made without arguments, and its origin is its cell's top left.
template <std::derived_from<Node> Item>
class ListView : public ScrollView {
public:
    /// Makes an item show the entry with that index, in place of whatever it showed.
    using Filler = std::function<void(Item&, int index)>;

    ListView(Size size, const TileLayout& layout, Filler fill)
        : ScrollView(size), _layout(layout), _fill(std::move(fill)) {}

    /// Shows so many entries, all filled anew.
    void setCount(int count) {
        _count = count;
        recycleOutside(0, 0);
        scrollTo(offset());
    }
    /// Fills the items in view again.
    void refresh() {
        for (const auto& [index, item] : _shown) _fill(*item, index);
    }

private:
    double bodyHeight() const override { return _layout.heightOf(_count); }

    void onScrolled() override {
        const int first = std::max(0, _layout.rowAt(offset()) * _layout.columns);
        const int end = std::min(_count, (_layout.rowAt(offset() + size().height) + 1) * _layout.columns);
        recycleOutside(first, end);
        for (int index = first; index < end; ++index) {
            if (!_shown.contains(index)) show(index);
        }
    }

    void recycleOutside(int first, int end) {
        std::erase_if(_shown, [&](const auto& entry) {
            const auto& [index, item] = entry;
            if (index >= first && index < end) return false;
            item->removeFromParent();
            _spare.push_back(item);
            return true;
        });
    }

    void show(int index) {
        if (_spare.empty()) _spare.push_back(make<Item>());
        const Ptr<Item> item = _shown[index] = _spare.back();
        _spare.pop_back();
        item->setPosition(_layout.cellAt(index).origin());
        body().addChild(item);
        _fill(*item, index);
    }

    TileLayout _layout;
    Filler _fill;
    int _count = 0;
    std::map<int, Ptr<Item>> _shown;
    std::vector<Ptr<Item>> _spare;
};

}  // namespace velko
