#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/view/menu/HomeItem.h"
#include "engine/assets/Json.h"
#include "engine/display/Node.h"

namespace velko {

class SceneRoot;

class Shape;
class Text;

/// The coach marks: slides that darken the home screen but for the items they explain. Closing them counts
/// towards the number of times that they open by themselves.
class UserManual : public Node {
public:
    /// Gives an item's rectangles in stage space.
    using Locator = std::function<std::vector<Rect>(HomeItem)>;

    /// Its texts, its voice and its count of showings are those of `root`.
    UserManual(SceneRoot& root, Locator getItemBounds);

protected:
    void build() override;

private:
    Ptr<Node> addStepButton(std::string_view icon, const std::string& label, int step);
    void goTo(int slide);
    void drawSlide(const std::string& counter);
    void placeTexts(Anchor cell, const std::vector<Rect>& holes);
    void speak() const;
    void close();
    Json slideTexts() const;

    SceneRoot& _root;
    Locator _getItemBounds;
    Json _texts;
    int _slide = 0;
    Ptr<Shape> _veil;
    Ptr<Node> _textGroup;
    Ptr<Text> _title;
    Ptr<Text> _desc;
    Ptr<Node> _btnClose;
    Ptr<Node> _btnPrev;
    Ptr<Node> _btnNext;
};

}  // namespace velko
