#pragma once

#include <map>
#include <string>

#include "engine/display/Image.h"
#include "engine/display/Text.h"

namespace velko::vovedidorodare {

/// A falling piece: its picture hangs from the middle of its lower edge, so its y is where it would touch.
class Item : public Node {
public:
    void init(const std::string& type);

    const std::string& type() const { return _type; }

    /// It can still be caught.
    bool useable = true;
    /// 0 while it falls straight; 1 or -1, the way it spins, once it has glanced off the burger.
    int angle = 0;

private:
    void build() override;

    std::string _type;
    Ptr<Image> _image;
};

/// The bottom bun and the pieces caught on it. Its origin is the middle of the bun's upper edge.
class Burger : public Node {
public:
    using Node::add;
    /// Puts a piece on top, overlapping the one below by as much as its kind lets show.
    void add(const std::string& type);
    /// Pieces on the bun, the bun not counted.
    int ingredients() const { return static_cast<int>(_stack->children().size()); }
    /// A top bun lies on the stack.
    bool completed() const { return _completed; }
    void reset();

private:
    void build() override;

    Ptr<Node> _stack;
    double _top = 0;
    bool _completed = false;
};

/// The recipe at the left edge, the full height of the screen: each ingredient with the number still wanted.
class RecipeBoard : public Node {
public:
    static constexpr double WIDTH = 256;

    void init(const std::vector<std::string>& itemNames, const std::vector<int>& quantities);
    void update(const std::string& type, int quantity);
    void reset();

    /// The count shown for an ingredient of the recipe.
    std::string countOf(const std::string& type) const;

private:
    void build() override;

    Ptr<Node> _entries;
    std::map<std::string, Ptr<Text>, std::less<>> _counts;
};

}  // namespace velko::vovedidorodare
