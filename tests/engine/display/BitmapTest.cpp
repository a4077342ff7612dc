#include <gmock/gmock.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/Engine.h"
#include "engine/display/Bitmap.h"
#include "engine/display/Preload.h"
#include "engine/display/Texture.h"
#include "engine/ports/Graphics.h"

namespace velko {
namespace {

constexpr Rgba PAINT{10, 20, 30, 255};

/// Something that happens once on another thread, which a test can wait for.
class Happening {
public:
    void happen() {
        {
            const std::scoped_lock lock(_mutex);
            _happened = true;
        }
        _changed.notify_all();
    }
    /// Whether it has happened, or does within a minute; only a fault takes that long.
    bool await() {
        std::unique_lock lock(_mutex);
        return _changed.wait_for(lock, std::chrono::minutes(1), [this] { return _happened; });
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _happened = false;
};

/// Pictures as large as their names say, such as "4x2.png", and reduced as asked; any other name is missing.
/// Where `company` is set, a read waits until that many are read at once. "Slow" ones, read where they can
/// be stopped, go on until they are.
class SlowPictures : public Graphics {
public:
    double advance(Font, char32_t) override { return 1; }
    Path outline(Font, char32_t, double) override { return {}; }
    Pixels decode(const std::filesystem::path& file, const Reading& reading) override {
        const int atOnce = ++_reading;
        for (int most = mostAtOnce; atOnce > most && !mostAtOnce.compare_exchange_weak(most, atOnce);)
            continue;
        if (company > 0 && atOnce >= company) enoughCompany.happen();
        if (company > 0) enoughCompany.await();
        if (file.string().starts_with("slow") && reading.stop) {
            slowBegun.happen();
            // The stop is a flag that nobody signals, so it is looked at now and then.
            const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
            while (!*reading.stop && !(slowRanOut = std::chrono::steady_clock::now() > limit))
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        --_reading;
        ++reads;
        if (reading.scale < 1) ++reducedReads;
        int width = 0, height = 0;
        if (std::sscanf(file.stem().c_str(), "%dx%d", &width, &height) != 2 &&
            std::sscanf(file.stem().c_str(), "slow%dx%d", &width, &height) != 2)
            return {};
        Pixels read(reducedLength(width, reading.scale), reducedLength(height, reading.scale), PAINT);
        if (!reading.bands) return read;
        if (bandRows > 0) {
            for (int top = 0; top < read.height; top += bandRows) {
                reading.bands(Pixels(read.width, std::min(bandRows, read.height - top), PAINT), top);
                ++bandsRead;
            }
        } else {
            // In two bands, the second of the rows left.
            const int first = (read.height + 1) / 2;
            for (const auto& [top, rows] : {std::pair(0, first), std::pair(first, read.height - first)})
                reading.bands(Pixels(read.width, rows, PAINT), top);
        }
        Pixels size;
        size.width = read.width;
        size.height = read.height;
        return size;
    }

    /// Where it is set, pictures read in bands come in bands of that many rows.
    int bandRows = 0;
    std::atomic<int> company = 0;
    Happening enoughCompany;
    Happening slowBegun;
    /// A slow read that ended unstopped, after a minute.
    std::atomic<bool> slowRanOut = false;
    std::atomic<int> bandsRead = 0;
    std::atomic<int> reads = 0;
    std::atomic<int> reducedReads = 0;
    std::atomic<int> mostAtOnce = 0;

private:
    std::atomic<int> _reading = 0;
};

class BitmapTest : public testing::Test {
protected:
    ~BitmapTest() override { Bitmap::setScreenPixelsPerUnit(0); }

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

TEST_F(BitmapTest, PicturesReadAheadTogetherAreEachLentOnceAsTheyComeAndNotKept) {
    const auto wide = std::make_shared<Bitmap>(4, 2, "4x2.png");
    const auto square = std::make_shared<Bitmap>(3, 3, "3x3.png");
    const auto lost = std::make_shared<Bitmap>(5, 5, "lost.png");
    const auto blank = std::make_shared<Bitmap>(2, 2);
    std::map<const Bitmap*, Pixels> landed;
    pictures.company = 2;
    Bitmap::readAhead({wide.get(), square.get(), wide.get(), lost.get(), blank.get()},
                      [&](Bitmap& bitmap, const Pixels& pixels) {
                          EXPECT_FALSE(landed.contains(&bitmap));
                          landed[&bitmap] = pixels;
                      });
    EXPECT_EQ(pictures.reads, 3);
    EXPECT_GE(pictures.mostAtOnce, 2) << "read one after another";
    pictures.company = 0;
    EXPECT_THAT(missing, testing::ElementsAre("lost.png"));
    ASSERT_EQ(landed.size(), 3U);
    EXPECT_THAT(landed[wide.get()].cells, testing::Each(PAINT));
    EXPECT_EQ(landed[square.get()].width, 3);
    EXPECT_EQ(landed[lost.get()].cells.size(), 25U);
    EXPECT_THAT(landed[lost.get()].cells, testing::Each(Rgba{}));

    // None was kept, so each is read again; kept ones are not.
    EXPECT_EQ(borrowed(*wide).width, 4);
    EXPECT_EQ(pictures.reads, 4);
    EXPECT_EQ(square->pixels().height, 3);
    Bitmap::readAhead({square.get(), wide.get()}, [](Bitmap&, const Pixels&) {});
    EXPECT_EQ(pictures.reads, 6);
}

TEST_F(BitmapTest, PicturesReadAheadLandInBandsAtTheScaleThatTheScreenNeeds) {
    Bitmap::setScreenPixelsPerUnit(1);
    const auto whole = std::make_shared<Bitmap>(4, 5, "4x5.png", 1);
    const auto reduced = std::make_shared<Bitmap>(30, 12, "30x12.png", 1.5);
    const auto lost = std::make_shared<Bitmap>(3, 3, "lost.png");
    std::map<const Bitmap*, std::vector<std::pair<int, int>>> bands;
    std::map<const Bitmap*, Pixels> landed;
    Bitmap::readAhead(
        {whole.get(), reduced.get(), lost.get()},
        [&](Bitmap& bitmap, const Pixels& pixels) { landed[&bitmap] = pixels; },
        [&](Bitmap& bitmap, const Pixels& band, int top) {
            EXPECT_THAT(band.cells, testing::Each(PAINT));
            bands[&bitmap].emplace_back(top, band.height);
        });
    EXPECT_THAT(bands[whole.get()], testing::ElementsAre(std::pair(0, 3), std::pair(3, 2)));
    EXPECT_FALSE(landed.contains(whole.get()));
    EXPECT_THAT(bands[reduced.get()], testing::ElementsAre(std::pair(0, 4), std::pair(4, 4)));
    EXPECT_FALSE(landed.contains(reduced.get()));
    // One that is never read whole lands blank.
    EXPECT_FALSE(bands.contains(lost.get()));
    EXPECT_EQ(landed[lost.get()].cells.size(), 9U);
    EXPECT_THAT(landed[lost.get()].cells, testing::Each(Rgba{}));
    EXPECT_THAT(missing, testing::ElementsAre("lost.png"));
}

// A landing slower than the reading must not gather the picture in bands that wait; and a landing that
// fails must not leave a reading waiting for it.
TEST_F(BitmapTest, AReadingInBandsKeepsFewAheadOfTheirLanding) {
    pictures.bandRows = 1;
    const auto tall = std::make_shared<Bitmap>(4, 40, "4x40.png");
    int landedBands = 0;
    int mostAhead = 0;
    Bitmap::readAhead(
        {tall.get()}, [](Bitmap&, const Pixels&) {},
        [&](Bitmap&, const Pixels&, int) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            mostAhead = std::max(mostAhead, pictures.bandsRead - ++landedBands);
        });
    EXPECT_EQ(landedBands, 40);
    EXPECT_LE(mostAhead, 4);

    const auto failing = [](Bitmap&, const Pixels&, int) { throw std::runtime_error("no room"); };
    EXPECT_THROW(Bitmap::readAhead(
                     {tall.get()}, [](Bitmap&, const Pixels&) {}, failing),
                 std::runtime_error);
}

TEST_F(BitmapTest, APictureFileIsSentToTheScreenWithNoMorePixelsThanItShows) {
    struct Case {
        double pixelsPerUnit, screen;
        bool hasFile;
        double scale;
    };
    for (const auto& [pixelsPerUnit, screen, hasFile, scale] : {
             Case{1.5, 1, true, 8.0 / 12},     // 1280 by 720
             Case{1.5, 1.01, true, 9.0 / 12},  // a little more rounds up to the next step
             Case{1.5, 0.5, true, 4.0 / 12},
             Case{1.5, 1.5, true, 1},
             Case{1.5, 2, true, 1},  // never more than the file has
             Case{1, 1, true, 1},
             Case{0, 1, true, 1},    // unknown
             Case{1.5, 0, true, 1},  // before any screen
             Case{1.5, 1, false, 1},
         }) {
        SCOPED_TRACE(testing::Message() << pixelsPerUnit << " on " << screen);
        Bitmap::setScreenPixelsPerUnit(screen);
        EXPECT_DOUBLE_EQ(Bitmap(30, 30, hasFile ? "30x30.png" : "", pixelsPerUnit).screenScale(), scale);
    }
}

TEST_F(BitmapTest, TheScreenGetsAReducedCopyWhileReadsOfThePixelsGetThemAll) {
    Bitmap::setScreenPixelsPerUnit(1);
    Bitmap page(30, 12, "30x12.png", 1.5);
    const Pixels shown = borrowed(page);
    EXPECT_EQ(std::pair(shown.width, shown.height), std::pair(20, 8));
    EXPECT_EQ(std::pair(page.pixels().width, page.pixels().height), std::pair(30, 12));
    EXPECT_EQ(pictures.reducedReads, 1);
    EXPECT_EQ(pictures.reads, 2);

    // Edited pixels are the picture now, and go to the screen whole.
    page.edit().at(0, 0) = {};
    EXPECT_EQ(page.screenScale(), 1);
    EXPECT_EQ(borrowed(page).at(0, 0), Rgba{});
    EXPECT_EQ(pictures.reads, 2);
    EXPECT_THAT(missing, testing::IsEmpty());
}

TEST_F(BitmapTest, APictureTouchedWhereItIsOpaqueIsReadOnceAndAnEditCounts) {
    Bitmap page(4, 3, "4x3.png", 1.5);
    EXPECT_EQ(page.opacityAt(3, 2), 255);
    EXPECT_EQ(page.opacityAt(0, 0), 255);
    EXPECT_EQ(page.opacityAt(4, 0), 0);
    EXPECT_EQ(page.opacityAt(0, -1), 0);
    EXPECT_EQ(pictures.reads, 1);

    page.edit().at(1, 1) = {};
    EXPECT_EQ(page.opacityAt(1, 1), 0);
    EXPECT_EQ(page.opacityAt(2, 1), 255);
    EXPECT_EQ(pictures.reads, 2);

    Bitmap lost(2, 2, "lost.png");
    EXPECT_EQ(lost.opacityAt(1, 1), 0);
    EXPECT_THAT(missing, testing::ElementsAre("lost.png"));

    AlphaPixels alphas(2, 1);
    alphas.at(1, 0) = 128;
    Bitmap faint(std::move(alphas));
    EXPECT_EQ(faint.opacityAt(1, 0), 128);
    EXPECT_EQ(faint.opacityAt(0, 0), 0);
    EXPECT_EQ(faint.opacityAt(2, 0), 0);
}

TEST_F(BitmapTest, APreloadIsTakenWithoutReadingAgainAndGivenBackWhenDropped) {
    Bitmap::setScreenPixelsPerUnit(1);
    const auto page = std::make_shared<Bitmap>(30, 12, "30x12.png", 1.5);
    const auto slow = std::make_shared<Bitmap>(6, 6, "slow6x6.png", 1.5);
    const auto drawn = std::make_shared<Bitmap>(3, 3);
    auto preload = std::make_unique<Preload>(std::vector{page, slow, drawn, page});
    EXPECT_THAT(Preload::wanted(), testing::UnorderedElementsAre(page.get(), slow.get()));

    std::vector<std::pair<int, int>> landed;
    const auto land = [&](Bitmap&, const Pixels& pixels) {
        landed.emplace_back(pixels.width, pixels.height);
    };
    Bitmap::readAhead({page.get()}, land);
    EXPECT_THAT(landed, testing::ElementsAre(std::pair(20, 8)));
    EXPECT_EQ(pictures.reads, 1);
    EXPECT_EQ(pictures.reducedReads, 1);
    Preload::landReady(land);
    EXPECT_EQ(landed.size(), 1U);

    // The slow one is stopped once it is under way, and read afresh when it is next needed.
    ASSERT_TRUE(pictures.slowBegun.await());
    preload.reset();
    EXPECT_FALSE(pictures.slowRanOut) << "the preload waited for the reading in place of stopping it";
    EXPECT_THAT(Preload::wanted(), testing::IsEmpty());
    Preload::landReady(land);
    EXPECT_EQ(landed.size(), 1U);
    EXPECT_EQ(pictures.reads, 2);
    EXPECT_EQ(borrowed(*slow).width, 4);
    EXPECT_EQ(pictures.reads, 3);
    EXPECT_THAT(missing, testing::IsEmpty());
}

// 9.8 and 5.5 MB do not fit in the preload's 12 MB together; a small one still does.
TEST_F(BitmapTest, APreloadTakesTheLargestAndWhatFitsBesideIt) {
    Bitmap::setScreenPixelsPerUnit(1);
    const auto largest = std::make_shared<Bitmap>(1600, 1600, "1600x1600.png", 1);
    const auto large = std::make_shared<Bitmap>(1200, 1200, "1200x1200.png", 1);
    const auto small = std::make_shared<Bitmap>(100, 100, "100x100.png", 1);
    const Preload preload({small, large, largest});
    EXPECT_THAT(Preload::wanted(), testing::UnorderedElementsAre(largest.get(), small.get()));

    const auto huge = std::make_shared<Bitmap>(3000, 2000, "3000x2000.png", 1);
    const Preload alone({huge, small});
    EXPECT_THAT(Preload::wanted(), testing::Contains(huge.get()));
}

TEST_F(BitmapTest, APreloadLandsWhatItReadAsItComes) {
    Bitmap::setScreenPixelsPerUnit(1);
    const auto small = std::make_shared<Bitmap>(3, 3, "3x3.png", 1.5);
    const auto large = std::make_shared<Bitmap>(30, 12, "30x12.png", 1.5);
    const Preload preload({small, large});
    std::vector<Bitmap*> landed;
    // Nothing tells of a read that has ended, so the landing is tried again and again, for at most a minute.
    for (const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
         landed.size() < 2 && std::chrono::steady_clock::now() < limit;) {
        Preload::landReady([&](Bitmap& bitmap, const Pixels&) { landed.push_back(&bitmap); });
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The largest goes first, when least else is held.
    EXPECT_THAT(landed, testing::ElementsAre(large.get(), small.get()));
    EXPECT_EQ(pictures.mostAtOnce, 1);
}

TEST_F(BitmapTest, APictureFileIsSharedWhileItLivesUnedited) {
    const auto first = bitmapFromFile("4x2.png", 4, 2, 1.5);
    EXPECT_EQ(bitmapFromFile("4x2.png", 4, 2, 1.5), first);
    EXPECT_NE(bitmapFromFile("4x2.png", 4, 3, 1.5), first);
    first->edit();
    const auto afterEdit = bitmapFromFile("4x2.png", 4, 2, 1.5);
    EXPECT_NE(afterEdit, first);
    EXPECT_FALSE(afterEdit->edited());
}

}  // namespace
}  // namespace velko
