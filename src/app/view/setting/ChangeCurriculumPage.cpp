/*
 * Lets the user pick a curriculum from a list, see its games beside it, and switch to it. Each
 * showing requests the records; the reply is sorted and numbered, and that number links a tile, a
 * pick and a record. onSubmit() checks the pick and asks for confirmation, then change() sends it
 * to the cloud. The stored user is edited only after the cloud has accepted, and the page then
 * leaves the screen.
 */
#include "app/view/setting/ChangeCurriculumPage.h"

#include <algorithm>

#include "app/SceneRoot.h"
#include "app/util/Strings.h"
#include "engine/Engine.h"
#include "engine/assets/AssetManager.h"
#include "engine/ui/Spinner.h"

namespace velko {
namespace {

constexpr Point LABEL_POSITION{128, 16};
constexpr Point SUBMIT_POSITION{768, 16};
constexpr Point LIST_POSITION{32, 96};
constexpr Point GRID_POSITION{672, 96};
constexpr double LIST_WIDTH = 576;
constexpr TileLayout LIST_LAYOUT{.columns = 2, .cell = CurriculumTiledRenderer::SIZE, .gap = 12};
// Four cells of 135, three gaps of 8 and two margins of 6 add up to 576, the width of the list,
// whose size the grid shares.
constexpr TileLayout GRID_LAYOUT{.columns = 4, .cell = {135, 76}, .gap = 8, .margin = {6, 6}};

/// A game without a picture is shown by its number.
Ptr<Node> makeGamePicture(int gameNo) {
    const std::string number = std::to_string(gameNo);
    const std::string name = "screenshot_" + number;
    if (!assets().hasTexture(name)) {
        return make<Text>(number, TextStyle{Font::label, forms::FONT_SIZE, WHITE, GRID_LAYOUT.cell});
    }
    auto picture = make<Image>(name);
    picture->setSize(GRID_LAYOUT.cell);
    return picture;
}

}  // namespace

void ChangeCurriculumPage::initContainer() {
    // The base version is not called, so there is no panel or column, and the controls are placed
    // by fixed positions.
    _veil->setAlpha(1);
}

void ChangeCurriculumPage::initInputs() {
    _txtCurrent =
        add<Text>({.at = LABEL_POSITION}, "",
                  TextStyle{Font::label, forms::FONT_SIZE, WHITE, forms::CONTROL_SIZE, CENTER_LEFT});
    const auto submit = makeSubmitButton(_texts[1]);
    submit->setPosition(SUBMIT_POSITION);
    addChild(submit);

    // From the top of the list down to the foot of the screen: 720 - 96 = 624 on a height of 720.
    const Size size{LIST_WIDTH, scaledHeight() - LIST_POSITION.y};
    const auto fill = [this](CurriculumTiledRenderer& tile, int i) {
        // With nothing selected the comparison is false for every tile, so none is marked.
        tile.show(_records[i], i == _selected);
    };
    _list = add<ListView<CurriculumTiledRenderer>>({.at = LIST_POSITION}, size, LIST_LAYOUT, fill);
    // Made once but not added yet: update() puts it on the page and the reply takes it off.
    _spinner = make<Spinner>("loader");
    _spinner->setPosition(Rect{LIST_POSITION, size}.center());
    _games = add<ScrollView>({.at = GRID_POSITION}, size, GRID_LAYOUT.margin.y);
    listen(CURRICULUM_PICKED, [this](int order) { select(order); });
}

void ChangeCurriculumPage::update() {
    _txtCurrent->setText(currentUser().curriculum.nickname);
    addChild(_spinner);
    _root.cloud().Get_Curriculums(*this,
                                  [this](const CloudReply& reply) { onGetCurriculumsComplete(reply); });
}

void ChangeCurriculumPage::onGetCurriculumsComplete(const CloudReply& reply) {
    _spinner->removeFromParent();
    // After a failed or empty reply, the records and the selection of an earlier showing stay as
    // they were.
    if (!reply.succeeded() || reply.records.empty()) return;
    _records = reply.records;
    // Records of equal rank keep the order of the reply: A, B, C, D with ranks 2, 1, 2, 1 become
    // B, D, A, C, numbered 0 to 3.
    std::ranges::stable_sort(_records, {}, groupRank);
    // The number must equal the index in the sorted list, since select() uses a picked order to
    // index the records.
    for (int order = 0; CurriculumRecord & record : _records) record.order = order++;
    _list->setCount(static_cast<int>(_records.size()));
    // An old selection could now point at a different record, so it is dropped and the games are
    // cleared.
    select(std::nullopt);
}

void ChangeCurriculumPage::select(std::optional<int> order) {
    _selected = order;
    _list->refresh();
    // No selection gives an empty list, which empties the grid.
    showGames(order ? _records[*order].list : std::vector<std::string>{});
}

void ChangeCurriculumPage::showGames(const std::vector<std::string>& weeks) {
    _games->body().removeChildren();
    for (const std::string& week : weeks) {
        // The weeks run on without a break, and a game listed in two of them appears twice.
        for (const int gameNo : splitNumbers(week)) _games->body().addChild(makeGamePicture(gameNo));
    }
    // Tiling needs the complete set of pictures. The scroll then returns to the top, as the
    // previous curriculum may have been scrolled far down.
    tile(_games->body(), GRID_LAYOUT);
    _games->scrollTo(0);
}

void ChangeCurriculumPage::onSubmit() {
    if (!_selected) return;
    const CurriculumRecord& curriculum = _records[*_selected];
    // The current curriculum is turned away before any request, since a change would set the start
    // date and period back.
    if (curriculum.id == currentUser().curriculum.id) return forms::warn(_root, _texts[5], _texts[1]);
    // The record is captured by value, because a new reply could replace the list before the
    // question is answered.
    forms::ask(_root, _question, _texts[2], _texts[1], [this, curriculum] { change(curriculum); });
}

void ChangeCurriculumPage::change(const CurriculumRecord& curriculum) {
    // The date is taken when the request is sent: one sent at 23:59 and answered at 00:01 still
    // stores the earlier day.
    const auto onReply = [this, curriculum, startDate = getDateString(today())](const CloudReply& reply) {
        if (!reply.succeeded()) return forms::warn(_root, _texts[8], _texts[1]);
        _root.resources().editUser([&](User& user) {
            user.curriculum = curriculum;
            user.startDate = startDate;
            user.period = 1;
        });
        // Comes after the edit, so that a reset which reads the stored user finds the new
        // curriculum there.
        _root.resetCurriculum();
        // The page goes at once, without the slide of onCloseWindow(), and the message follows its
        // removal.
        removeFromParent();
        forms::tell(_root, _texts[7].text(), _texts[1]);
    };
    _root.cloud().updateCurriculum(*this, currentUser().email, curriculum,
                                   forms::whileLoading(_root, _texts[6], onReply));
}

}  // namespace velko
