// Pictures read pixel by pixel. The contractile ring, cut through, must read at a glance as what it is: a plain red
// bundle under the membrane at each tip of the furrow, with the neck between them clear. A bead too small to see,
// or red from membrane to membrane, which reads as a wall that the cell builds, teaches the wrong thing.

#include "globals/globals.h"
#include "host/desktop/drawing/resources.h"
#include "pages/shown_pictures.h"
#include "probe/run.h"
#include "probe/sighting.h"
#include "walkthroughs/walkthrough.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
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

// The lessons pinch the cell through the last furrow and three pictures to the neck closed to a point, where the
// two bundles have met in one knot: at each step the red is no wider than at the one before. The pictures are all
// drawn at one scale.
TEST(RingPictures, TheRingNeverGrowsAsTheNeckCloses) {
    int before = 0;
    for (const char* name : {"class/img_2_1/27e", "class/img_2_1/27f forming 2", "class/img_2_1/27f forming 3",
                             "class/img_2_1/27f forming 4"}) {
        const Picture picture(name);
        ASSERT_TRUE(picture.isLoaded()) << name;
        const int middle = picture.width() / 2;
        const auto runs = picture.redDown(middle, perUnit);
        ASSERT_FALSE(runs.empty()) << name;
        const int across = picture.redAcross(middle, (runs[0].first + runs[0].second) / 2);
        if (before > 0) {
            EXPECT_LE(across, before) << name;
        }
        before = across;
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

// The drag that tightens the ring parts the cell only once it has gone more than 75 units. Short of that, a finger
// lifted springs the cell back, so no picture it shows may look pinched through: the neck stays open, with the ring
// in two bundles, and it narrows, bundles and all, by about the same at every step rather than in a few jumps.
TEST(RingPictures, TheTighteningRingLeavesTheNeckOpenUntilTheDragPartsTheCell) {
    using probe::move;
    using probe::press;
    using probe::wait;
    constexpr double parts = 75;
    const Point handle = at(-22, -124);
    probe::PageRun run(probe::pageNamed("c_1_2_16_2"));
    run.execute(wait(700ms) + press(handle));
    std::map<std::string, Picture> pictures;
    struct Neck {
        double distance;
        double open;
        double bundle;
        double height;
    };
    std::vector<Neck> necks;
    // The furrow's outline that shows with its place on the screen: the two daughters are not one.
    const auto outlineShown = [&run](double distance) {
        std::vector<probe::Sighting> outlines;
        const auto shown = probe::shownPictures(run.subject());
        for (const probe::Sighting& one : probe::sightings(run.subject())) {
            const std::string name = one.file.substr(one.file.rfind('/') + 1);
            if (one.alpha <= 0 || !name.starts_with("27") || name == "27f.png" || name.starts_with("27f forming 8"))
                continue;
            if (std::ranges::find(shown, one.file) != shown.end()) outlines.push_back(one);
        }
        EXPECT_EQ(outlines.size(), 1U) << "at " << distance;
        return outlines;
    };
    for (double distance = 0; distance <= parts; distance += 0.5) {
        run.execute(move(handle + Point{0, distance}));
        for (const probe::Sighting& outline : outlineShown(distance)) {
            const std::string name = outline.file.substr(0, outline.file.rfind('.'));
            const Picture& picture = pictures.try_emplace(name, name).first->second;
            ASSERT_TRUE(picture.isLoaded()) << name;
            const int middle = picture.width() / 2;
            // The last bundles are small, and so is the gap between them: a gleam joins no runs so short.
            const auto runs = picture.redDown(middle, perUnit);
            ASSERT_EQ(runs.size(), 2U) << name << " at " << distance << ": the ring must be two bundles";
            const double down = outline.size.height / picture.height();
            const double across = outline.size.width / picture.width();
            const double open = (runs[1].first - runs[0].second) * down;
            EXPECT_GE(open, 2) << name << " at " << distance << ": the neck must be open";
            if (distance > 50 && (necks.empty() || necks.back().open != open))
                necks.push_back({distance, open,
                                 picture.redAcross(middle, (runs[0].first + runs[0].second) / 2) * across,
                                 (runs[0].second - runs[0].first + 1) * down});
        }
    }
    // From the last frame on, at least five steps, each narrowing the neck and the bundles by no more than half as
    // much again as the average step.
    ASSERT_GE(necks.size(), 6U);
    const double neckStep = (necks.front().open - necks.back().open) / static_cast<double>(necks.size() - 1);
    const double bundleStep = (necks.front().bundle - necks.back().bundle) / static_cast<double>(necks.size() - 1);
    for (std::size_t i = 1; i < necks.size(); ++i) {
        EXPECT_GT(necks[i - 1].open, necks[i].open) << "at " << necks[i].distance;
        EXPECT_LE(necks[i - 1].open - necks[i].open, 1.5 * neckStep) << "at " << necks[i].distance;
        EXPECT_GE(necks[i - 1].bundle, necks[i].bundle) << "at " << necks[i].distance;
        EXPECT_LE(necks[i - 1].bundle - necks[i].bundle, 1.5 * bundleStep) << "at " << necks[i].distance;
    }
    // Just past the line, the neck shows closed, its two bundles met in one knot: no wider on the screen than each
    // of them was just before, and no taller than the two of them with the gap between, so the red never grows.
    run.execute(move(handle + Point{0, parts + 0.5}));
    for (const probe::Sighting& outline : outlineShown(parts + 0.5)) {
        const std::string name = outline.file.substr(0, outline.file.rfind('.'));
        const Picture picture(name);
        const int middle = picture.width() / 2;
        const auto runs = picture.redDown(middle, perUnit);
        ASSERT_EQ(runs.size(), 1U) << name;
        const auto [from, to] = runs.front();
        EXPECT_LE(picture.redAcross(middle, (from + to) / 2) * outline.size.width / picture.width(),
                  necks.back().bundle)
            << name;
        EXPECT_LE((to - from + 1) * outline.size.height / picture.height(),
                  2 * necks.back().height + necks.back().open)
            << name;
    }
    run.execute(probe::release(handle + Point{0, parts + 0.5}) + wait(1s));
    EXPECT_EQ(run.ends().size(), 1U);
}

} // namespace
} // namespace sporivex
