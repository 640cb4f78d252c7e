// Pictures read pixel by pixel. The contractile ring, cut through, must read at a glance as what it is: a plain red
// bundle under the membrane at each tip of the furrow, with the neck between them clear. A bead too small to see,
// or red from membrane to membrane, which reads as a wall that the cell builds, teaches the wrong thing.

#include "host/desktop/drawing/resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace sporivex {
namespace {

/// The pictures are read at four pixels to a unit.
constexpr int perUnit = 4;

class Picture {
public:
    explicit Picture(const std::string& name)
        : surface_(Resources(Resources::besideExecutable(), [](std::string_view line) {
                       ADD_FAILURE() << line;
                   }).decodePicture(name + "@4x.png")) {}

    bool isLoaded() const { return static_cast<bool>(surface_); }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }

    int alphaAt(int x, int y) const {
        return static_cast<const std::uint8_t*>(surface_->pixels)[y * surface_->pitch + 4 * x + 3];
    }

    /// The ring's red, and its darker rim and specks: red far above green, green and blue alike. The membrane's
    /// orange, its dark edge and the chromosomes' pinks and reds all have far more green than blue, or the reverse.
    bool isRingRed(int x, int y) const {
        const auto* pixel = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch + 4 * x;
        const int red = pixel[0];
        const int green = pixel[1];
        const int blue = pixel[2];
        return pixel[3] > 200 && red > 100 && red > 1.8 * green && std::abs(green - blue) < 30;
    }

    /// The runs of the ring's red along the column at `x`, from top to bottom, as pixel rows from and to; runs
    /// parted by a gleam or a speck no longer than `join` pixels are one.
    std::vector<std::pair<int, int>> redDown(int x, int join = 3 * perUnit) const {
        std::vector<std::pair<int, int>> runs;
        for (int y = 0; y < height(); ++y) {
            if (!isRingRed(x, y)) continue;
            if (!runs.empty() && y - runs.back().second <= join)
                runs.back().second = y;
            else
                runs.emplace_back(y, y);
        }
        return runs;
    }

    /// A centromere's gold, light or shaded: the cytoplasm has far more blue, the membrane far less green.
    bool isCentromereGold(int x, int y) const {
        const auto* pixel = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch + 4 * x;
        const int red = pixel[0];
        return pixel[3] > 200 && red > 200 && pixel[1] > 0.72 * red && pixel[2] < 0.45 * red;
    }

    /// How wide the red is along the row at `y` about the column at `x`, over gaps no longer than `join` pixels: a
    /// bundle's gleam lies across some of its rows.
    int redAcross(int x, int y, int join = 8 * perUnit) const {
        int left = x;
        int right = x;
        for (int gap = 0, at = x - 1; at >= 0 && gap <= join; --at) {
            gap = isRingRed(at, y) ? 0 : gap + 1;
            if (gap == 0) left = at;
        }
        for (int gap = 0, at = x + 1; at < width() && gap <= join; ++at) {
            gap = isRingRed(at, y) ? 0 : gap + 1;
            if (gap == 0) right = at;
        }
        return right - left + 1;
    }

private:
    Surface surface_;
};

TEST(RingPictures, EachFurrowShowsABundleAtBothTipsAndAClearNeck) {
    // Every frame of the furrow in the lessons and activities, in which the ring has formed, the test picture and
    // a frame of the flip-book; each is drawn about its own middle.
    for (const char* name :
         {"class/img_2_1/27c", "class/img_2_1/27c2", "class/img_2_1/27d forming 4", "class/img_2_1/27d",
          "class/img_2_1/27e forming 4", "class/img_2_1/27e", "class/img_2_1/27f forming 2",
          "class/img_2_1/27c from anaphase II 8", "class/img_2_1/46f", "class/img_1_3/Telophase"}) {
        const Picture picture(name);
        ASSERT_TRUE(picture.isLoaded()) << name;
        const int middle = picture.width() / 2;
        const auto runs = picture.redDown(middle);
        ASSERT_EQ(runs.size(), 2U) << name;
        for (const auto& [from, to] : runs) {
            // Deep and wide enough to see on a phone, and wider along the membrane than it is deep.
            EXPECT_GE(to - from + 1, 4 * perUnit) << name;
            EXPECT_GE(picture.redAcross(middle, (from + to) / 2), 10 * perUnit) << name;
            EXPECT_GT(picture.redAcross(middle, (from + to) / 2), to - from + 1) << name;
        }
        // The neck between the two is clear over at least a third of the way from one to the other.
        const int clear = runs[1].first - runs[0].second;
        EXPECT_GE(3 * clear, runs[1].second - runs[0].first) << name;
    }
}

// The strips that stand on the first furrow's middle add only a faint haze of filaments beside the bundles: never
// a line of solid red across the neck.
TEST(RingPictures, TheStripsOnTheFurrowAreOnlyAFaintHaze) {
    for (const char* name :
         {"class/img_2_1/cellMembrane1", "class/img_2_1/cellMembrane2", "class/img_2_1/cellMembrane3"}) {
        const Picture picture(name);
        ASSERT_TRUE(picture.isLoaded()) << name;
        int strongest = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) strongest = std::max(strongest, picture.alphaAt(x, y));
        EXPECT_LE(strongest, 128) << name;
    }
}

// In the flip-book of an unequal division, each frame fades out over the next while it is cut to the next one's
// mask. Its chromosomes move a little from frame to frame, and the stuck sisters draw apart: wherever either frame
// has a centromere, the mask must let nothing of the frame before through, or the fade shows each chromosome twice.
TEST(RingPictures, NoFlipBookFadeShowsAChromosomeTwice) {
    for (char incoming = 'c'; incoming <= 'm'; ++incoming) {
        const std::string name = std::string("class/img_2_1/46") + incoming;
        const Picture within(name + " within");
        ASSERT_TRUE(within.isLoaded()) << name;
        for (const std::string& frame : {std::string("class/img_2_1/46") + static_cast<char>(incoming - 1), name}) {
            const Picture picture(frame);
            ASSERT_TRUE(picture.isLoaded()) << frame;
            ASSERT_EQ(picture.width(), within.width()) << frame;
            ASSERT_EQ(picture.height(), within.height()) << frame;
            int gold = 0;
            for (int y = 0; y < picture.height(); ++y) {
                for (int x = 0; x < picture.width(); ++x) {
                    if (!picture.isCentromereGold(x, y)) continue;
                    ++gold;
                    ASSERT_LT(within.alphaAt(x, y), 10)
                        << frame << " shows through " << name << " within at " << x << ", " << y;
                }
            }
            EXPECT_GT(gold, 0) << frame;
        }
    }
}

} // namespace
} // namespace sporivex
