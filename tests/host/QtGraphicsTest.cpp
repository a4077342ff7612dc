/*
 * Saves small pictures into a temporary folder, reads them back through QtGraphics::decode and
 * compares the pixels with expected values or with another reading. The pictures are written with
 * straight colours, while the decoded cells are multiplied by their opacity. decode gives either
 * the whole picture or, when a bands callback is set, only the size, with the pixels going to the
 * callback from top to bottom. A reading that fails or is stopped gives empty Pixels.
 */
#include <gmock/gmock.h>

#include <QImage>

#include "TemporaryFolder.h"
#include "host/graphics/QtGraphics.h"

namespace velko::host {
namespace {

class QtGraphicsTest : public testing::Test {
protected:
    /// Straight colours, as picture files hold them.
    std::filesystem::path save(const char* name, int width, int height,
                               const std::function<QColor(int, int)>& colorAt) const {
        QImage image(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) image.setPixelColor(x, y, colorAt(x, y));
        }
        const std::filesystem::path file = folder.path() / name;
        EXPECT_TRUE(image.save(QString::fromStdString(file.string())));
        return file;
    }

    TemporaryFolder folder;
    QtGraphics graphics;
};

TEST_F(QtGraphicsTest, AReducedPictureHoldsTheMeanOfWhatEachPixelCovers) {
    // Red grows to the right and green downward; a third of the way in, a pixel of the result covers one
    // whole pixel of the picture and half of the next.
    const auto ramp = [](int x, int y) { return QColor(90 * x, 90 * y, 0); };
    for (const char* name : {"ramp.png", "ramp.bmp"}) {
        SCOPED_TRACE(name);
        // Each pixel of the result covers 1.5 of the picture. In red the first is (0 * 1 + 90 *
        // 0.5) / 1.5 = 30 and the second (90 * 0.5 + 180 * 1) / 1.5 = 150; green does the same
        // downward.
        const Pixels reduced = graphics.decode(save(name, 3, 3, ramp), {.scale = 2.0 / 3});
        ASSERT_EQ(std::pair(reduced.width, reduced.height), std::pair(2, 2));
        EXPECT_THAT(reduced.cells, testing::ElementsAre(Rgba{30, 30, 0, 255}, Rgba{150, 30, 0, 255},
                                                        Rgba{30, 150, 0, 255}, Rgba{150, 150, 0, 255}));
        EXPECT_EQ(graphics.decode(folder.path() / name, {}).at(2, 1), (Rgba{180, 90, 0, 255}));
    }
}

TEST_F(QtGraphicsTest, ColoursAreMixedByTheirOpacity) {
    // Half-transparent red beside nothing: a mean of straight colours would darken the red.
    const auto half = [](int x, int) { return x == 0 ? QColor(255, 0, 0, 128) : QColor(0, 0, 255, 0); };
    // The red is held as 128, 0, 0, 128 and the clear blue as four zeros, so their mean is 64, 0,
    // 0, 64.
    const Pixels reduced = graphics.decode(save("half.png", 2, 1, half), {.scale = 0.5});
    EXPECT_THAT(reduced.cells, testing::ElementsAre(Rgba{64, 0, 0, 64}));
}

TEST_F(QtGraphicsTest, APictureReadInBandsComesOverWholeABandAtATime) {
    const auto rows = [](int x, int y) { return QColor(x * 100, y % 256, 0, y % 2 == 0 ? 255 : 128); };
    struct Case {
        const char* name;
        double scale;
        // The first row of each band expected. Bands are 64 rows high: 150 rows start at 0, 64 and
        // 128, and the 100 rows left at two thirds at 0 and 64. The BMP comes as one band.
        std::vector<int> tops;
    };
    // A file read a row at a time never has more than a band of it held, reduced or not.
    for (const auto& [name, scale, tops] :
         {Case{"tall.png", 1, {0, 64, 128}}, Case{"tall.bmp", 1, {0}}, Case{"tall.png", 2.0 / 3, {0, 64}},
          Case{"tall.bmp", 2.0 / 3, {0}}}) {
        SCOPED_TRACE(testing::Message() << name << " at " << scale);
        const std::filesystem::path file = folder.path() / name;
        if (!std::filesystem::exists(file)) save(name, 3, 150, rows);
        const Pixels read = graphics.decode(file, {.scale = scale});
        Pixels joined(read.width, read.height);
        std::vector<int> seen;
        const Pixels size = graphics.decode(file, {.scale = scale, .bands = [&](const Pixels& band, int top) {
                                                       seen.push_back(top);
                                                       ASSERT_EQ(band.width, read.width);
                                                       ASSERT_LE(top + band.height, read.height);
                                                       // The band is as wide as the picture, so its rows
                                                       // follow each other in memory as in joined and one
                                                       // copy places them all. A failed check above leaves
                                                       // the callback before anything is written past the
                                                       // end.
                                                       std::ranges::copy(band.cells, &joined.at(0, top));
                                                   }});
        EXPECT_EQ(std::pair(size.width, size.height), std::pair(read.width, read.height));
        EXPECT_TRUE(size.cells.empty());
        EXPECT_EQ(joined.cells, read.cells);
        EXPECT_EQ(seen, tops);
    }

    const std::filesystem::path file = folder.path() / "tall.png";
    const std::filesystem::path cut = folder.write("cut.png", [&] {
        std::ifstream whole(file, std::ios::binary);
        std::string bytes(std::istreambuf_iterator<char>(whole), {});
        return bytes.substr(0, bytes.size() / 2);
    }());
    // Bands may have been handed over before the file breaks off; the width of 0 tells that they
    // are not a whole picture.
    EXPECT_EQ(graphics.decode(cut, {.bands = [](const Pixels&, int) {}}).width, 0);
    EXPECT_EQ(graphics.decode(cut, {.scale = 0.5, .bands = [](const Pixels&, int) {}}).width, 0);
}

TEST_F(QtGraphicsTest, AReadingThatIsStoppedOrOfABadFileGivesNothing) {
    const std::filesystem::path file = save("plain.png", 64, 64, [](int, int) { return QColor(Qt::red); });
    const std::atomic<bool> stop = true;
    EXPECT_TRUE(graphics.decode(file, {.scale = 0.5, .stop = &stop}).cells.empty());
    // The same call without the flag succeeds, so the empty result above comes from stop alone.
    EXPECT_EQ(graphics.decode(file, {.scale = 0.5}).width, 32);

    const std::filesystem::path cut = folder.write("cut.png", [&] {
        std::ifstream whole(file, std::ios::binary);
        std::string bytes(std::istreambuf_iterator<char>(whole), {});
        return bytes.substr(0, bytes.size() / 2);
    }());
    EXPECT_TRUE(graphics.decode(cut, {.scale = 0.5}).cells.empty());
    EXPECT_TRUE(graphics.decode(folder.path() / "absent.png", {.scale = 0.5}).cells.empty());
}

}  // namespace
}  // namespace velko::host
