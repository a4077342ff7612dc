#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "engine/Engine.h"
#include "engine/display/Bitmap.h"
#include "engine/ports/Graphics.h"

namespace velko {
namespace {

constexpr Rgba PAINT{10, 20, 30, 255};

/// Pictures as large as their names say, such as "4x2.png"; any other name is missing. Each takes a while to
/// read, so that reads side by side overlap.
class SlowPictures : public Graphics {
public:
    double advance(Font, char32_t) override { return 1; }
    Path outline(Font, char32_t, double) override { return {}; }
    Pixels decode(const std::filesystem::path& file) override {
        const int atOnce = ++_reading;
        for (int most = mostAtOnce; atOnce > most && !mostAtOnce.compare_exchange_weak(most, atOnce);)
            continue;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        --_reading;
        ++reads;
        int width = 0, height = 0;
        if (std::sscanf(file.stem().c_str(), "%dx%d", &width, &height) != 2) return {};
        return {width, height, PAINT};
    }

    std::atomic<int> reads = 0;
    std::atomic<int> mostAtOnce = 0;

private:
    std::atomic<int> _reading = 0;
};

class BitmapTest : public testing::Test {
protected:
    static Pixels borrowed(const Bitmap& bitmap) {
        Pixels copy;
        bitmap.lend([&](const Pixels& pixels) { copy = pixels; });
        return copy;
    }

    SlowPictures pictures;
    std::vector<std::string> missing;
    Engine engine{{.onMissingAsset = [this](std::string_view name) { missing.emplace_back(name); },
                   .graphics = &pictures},
                  {1280, 720}};
};

TEST_F(BitmapTest, PicturesReadAheadTogetherAreEachReadOnceAndNotKept) {
    const auto wide = std::make_shared<Bitmap>(4, 2, "4x2.png");
    const auto square = std::make_shared<Bitmap>(3, 3, "3x3.png");
    const auto lost = std::make_shared<Bitmap>(5, 5, "lost.png");
    Bitmap::readAhead({wide.get(), square.get(), wide.get(), lost.get()});
    EXPECT_EQ(pictures.reads, 3);
    EXPECT_GE(pictures.mostAtOnce, 2);
    EXPECT_THAT(missing, testing::ElementsAre("lost.png"));

    EXPECT_THAT(borrowed(*wide).cells, testing::Each(PAINT));
    EXPECT_EQ(square->pixels().width, 3);
    const Pixels blank = borrowed(*lost);
    EXPECT_EQ(blank.cells.size(), 25U);
    EXPECT_THAT(blank.cells, testing::Each(Rgba{}));
    EXPECT_EQ(pictures.reads, 3);

    // Lent pixels were let go, and kept ones are not read again.
    EXPECT_EQ(borrowed(*wide).width, 4);
    Bitmap::readAhead({square.get(), wide.get(), lost.get()});
    EXPECT_EQ(pictures.reads, 6);
    EXPECT_EQ(square->pixels().height, 3);
}

}  // namespace
}  // namespace velko
