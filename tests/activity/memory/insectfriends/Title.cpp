#include <vector>

#include "activity/GameFixture.h"
#include "activity/SceneryCover.h"
#include "app/view/base/BaseDashBoard.h"
#include "drive/Driver.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"

namespace velko::insectfriends {
namespace {

// The title's picnic on the cloth, with its wide things above the upper row of insects where the screen is
// tall, lays its ink on no insect, however each is turned, nor under the back control.
TEST(InsectFriendsTitle, ItsPicnicKeepsOffEveryInsectAndTheBackControl) {
    for (const double height : {720.0, 960.0}) {
        SCOPED_TRACE(height);
        for (int run = 0; run < 4; ++run) {
            Driver driver({.game = "InsectFriends",
                           .seed = static_cast<std::uint64_t>(run + 1),
                           .size = {1280, height}});
            const Texture picnicPicture = texture(height < 960 ? "title_picnic_cloth" : "title_picnic");
            const std::vector<Texture> insectPictures = textures("insect_");
            const Image* picnic = nullptr;
            std::vector<const Image*> insects;
            for (const Image* image : titlePieces<Image>(driver)) {
                if (image->texture() == picnicPicture) picnic = image;
                if (std::ranges::find(insectPictures, image->texture()) != insectPictures.end())
                    insects.push_back(image);
            }
            ASSERT_NE(picnic, nullptr);
            ASSERT_EQ(insects.size(), insectPictures.size());
            for (const Image* insect : insects) {
                EXPECT_EQ(inkOverDrawings(*picnic, insects, insect->boundsIn(engine().stage())), 0)
                    << insect->x();
            }
            EXPECT_EQ(inkOver(*picnic, BaseDashBoard::backControlBox()), 0);
        }
    }
}

}  // namespace
}  // namespace velko::insectfriends
