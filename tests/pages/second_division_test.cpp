// The second meiotic division: what must stay in sight, and what an opening must not undo.

#include "globals/globals.h"
#include "pages/shown_pictures.h"
#include "platform/leaves.h"
#include "probe/run.h"
#include "probe/sighting.h"
#include "walkthroughs/walkthrough.h"

#include <gmock/gmock.h>

#include <map>

#include <algorithm>
#include <array>
#include <cmath>
#include <regex>

namespace sporivex::probe {
namespace {

TEST(SecondDivision, TheCytoplasmLiesUnderTheNucleiAndTheChromatin) {
    for (const char* page : {"c_2_1_31", "c_2_1_31_2"}) {
        PageRun run(pageNamed(page));
        const std::vector<Sighting> seen = sightings(run.subject());

        std::vector<std::string> pictures;
        for (const Sighting& one : seen) {
            if (!one.file.empty()) pictures.push_back(one.file);
        }
        ASSERT_GE(pictures.size(), 2U) << page;
        pictures.resize(2);
        EXPECT_THAT(pictures, testing::Each(testing::EndsWith("/27f.png"))) << page;
    }
}

// While the cells glide apart, each pole's old aster fades into a new centrosome: the two must lie on each other,
// or the pole shows two centrosomes. Its rays, laid beneath it, go with it.
TEST(SecondDivision, EachPoleShowsOneCentrosomeWhileTheSpindlesFormAround) {
    PageRun run(pageNamed("c_2_2_23"));
    for (Millis moment{}; moment <= 300ms; moment += 25ms) {
        std::vector<Point> asters;
        std::vector<Point> centrosomes;
        for (const Sighting& seen : sightings(run.subject())) {
            if (seen.alpha <= 0) continue;
            const bool isNewPlace = std::none_of(asters.begin(), asters.end(), [&](Point aster) {
                return std::hypot(seen.centre.x - aster.x, seen.centre.y - aster.y) < 0.5;
            });
            if (seen.file.find("/microtubule") != std::string::npos && seen.size.width < 40 && isNewPlace)
                asters.push_back(seen.centre);
            if (seen.file.ends_with("/centrioles A1.png")) centrosomes.push_back(seen.centre);
        }
        if (moment > 0ms && moment < 300ms) {
            EXPECT_EQ(asters.size(), 4U) << moment.count() << " ms";
        }
        for (const Point aster : asters) {
            const bool isCovered = std::any_of(centrosomes.begin(), centrosomes.end(), [&](Point centrosome) {
                return std::hypot(centrosome.x - aster.x, centrosome.y - aster.y) < 0.5;
            });
            EXPECT_TRUE(isCovered || moment == 0ms)
                << "an aster at " << aster.x << ", " << aster.y << " at " << moment.count() << " ms";
        }
        run.execute(wait(25ms));
    }
}

// A light blinking over a pole must not show a second pair of centrioles beside the pole's own: over each light
// lies the pole's own centrosome, lit, in the same place and way round, and at least as opaque.
TEST(SecondDivision, ALitCentrosomeKeepsItsOwnCentrioles) {
    PageRun run(pageNamed("c_2_1_32"));
    int lights = 0;
    for (Millis moment{}; moment <= 2000ms; moment += 50ms) {
        const std::vector<Sighting> seen = sightings(run.subject());
        for (auto light = seen.begin(); light != seen.end(); ++light) {
            if (light->alpha <= 0 || !light->file.ends_with("/centriole grey higlited.png")) continue;
            ++lights;
            const bool isCovered = std::any_of(light + 1, seen.end(), [&](const Sighting& over) {
                return over.file.ends_with("/centrioles A1 lit.png") && over.alpha >= light->alpha - 1e-6 &&
                       std::hypot(over.centre.x - light->centre.x, over.centre.y - light->centre.y) < 0.5 &&
                       std::abs(std::remainder(over.rotation - light->rotation, 360.0)) < 0.5;
            });
            EXPECT_TRUE(isCovered) << "a light at " << light->centre.x << ", " << light->centre.y << " at "
                                   << moment.count() << " ms";
        }
        run.execute(wait(50ms));
    }
    EXPECT_GT(lights, 0);
}

// The chromosomes reach the spindles at the size that the page before left them, each seen once, and only then
// coil up to their size on the spindle.
TEST(SecondDivision, TheChromosomesKeepTheirSizeAsTheyTravelToTheSpindles) {
    PageRun run(pageNamed("c_2_2_23"));
    const auto chromosomesShown = [&run] {
        std::map<std::string, Size> shown;
        for (const Sighting& seen : sightings(run.subject())) {
            if (seen.alpha <= 0 || seen.file.find("/crossedover ch") == std::string::npos) continue;
            EXPECT_TRUE(shown.emplace(seen.file, seen.size).second) << seen.file << " is seen twice";
        }
        return shown;
    };
    const auto before = chromosomesShown();
    ASSERT_EQ(before.size(), 4U);
    for (Millis moment{}; moment <= 300ms; moment += 25ms) {
        for (const auto& [file, size] : chromosomesShown())
            EXPECT_NEAR(size.height, before.at(file).height, 0.01) << file << " at " << moment.count() << " ms";
        run.execute(wait(25ms));
    }
    run.execute(wait(2s));
    for (const auto& [file, size] : chromosomesShown())
        EXPECT_NEAR(size.height, before.at(file).height * 0.794, 0.01) << file;
}

TEST(SecondDivision, ACellDividedDuringTheOpeningStaysDivided) {
    PageRun run(pageNamed("c_2_2_28"));
    run.execute(wait(100ms) + dragBy(at(-130, -88), {0, 40}) + wait(1s));

    std::vector<std::string> outlines;
    for (const Sighting& seen : sightings(run.subject())) {
        const bool isOutline =
            seen.file.find("/27") != std::string::npos || seen.file.find("/cellMembrane") != std::string::npos;
        if (isOutline && seen.alpha > 0) outlines.push_back(seen.file.substr(seen.file.rfind('/') + 1));
    }
    // The left cell's two daughters; the right cell's furrow and ring.
    EXPECT_THAT(outlines, testing::UnorderedElementsAre("27f.png", "27f.png", "27c2.png", "cellMembrane1.png"));
}

// Where one picture gives way to another of the same thing, in another shape, the two must never show at once:
// through the fade, pictures between show it moving from the one shape to the other.
TEST(SecondDivision, ThingsThatChangeShapeShowOnceThroughTheirFades) {
    struct Case {
        const char* page;
        Gestures before;
        Millis through;
        /// Patterns of the pictures' files.
        std::string from, to;
    };
    const std::vector<Case> cases{
        {"c_2_1_35_2", wait(1s), 1500ms, "/crossedover ch", "/chromatid "},
        {"c_2_2_25", wait(1500ms) + tap(at(-126, -67)), 200ms, "/crossedover ch4", "/chromatid "},
        {"c_2_2_25", wait(1250ms), 600ms, "/27f[.]png", "/cellMembrane[.]png"},
        {"c_2_2_28", {}, 600ms, "/cellMembrane.png", "/27c2.png"},
        {"c_2_1_37_3", wait(1s), 1s, "/27e.png", "/27f.png"},
        {"c_2_1_35_3", wait(1s), 1s, "/chromatid ", "/anaphase2 c[0-9]( trailing)?[.]png"},
        {"c_2_2_27", wait(1s) + tap(at(-174, -28)), 600ms, "/chromatid [17][.]png", "/chromatin[67][.]png"},
        {"c_2_1_31_2", {}, 3s, "/chromatin[0-9][.]png", "/crossedover ch[0-9][.]png"},
        {"c_2_1_36", {}, 1500ms, "/anaphase2 c[0-9]( trailing)?[.]png", "/chromatid [0-9][.]png"},
        // The activities show the daughters as the lessons do: the two at the left cell's left pole leave their
        // plate and straighten there.
        {"c_2_2_25_2", tap(at(-212, -31)), 600ms, "/chromatid [17][.]png",
         "/anaphase2 c[17]( trailing( [0-9])?)?[.]png"},
        {"c_2_2_26", wait(1s) + tap(at(-212, -31)), 900ms, "/anaphase2 c[17]( trailing)?[.]png",
         "/chromatid [17][.]png"},
        {"c_2_1_36", {}, 8s, "/chromatid [0-9][.]png", "/chromatin[0-9][.]png"},
        // Each pole's thin old rays go before its dense new aster comes.
        {"c_2_2_23", {}, 1500ms, "/microtubule[AB] rays[.]png", "/microtubule astral"},
    };
    for (const Case& each : cases) {
        PageRun run(pageNamed(each.page));
        run.execute(each.before);
        for (Millis moment{}; moment < each.through; moment += 10ms) {
            const auto shown = shownPictures(run.subject());
            const auto shows = [&](const std::string& part) {
                const std::regex pattern(part);
                return std::ranges::any_of(
                    shown, [&](const std::string& file) { return std::regex_search(file, pattern); });
            };
            EXPECT_FALSE(shows(each.from) && shows(each.to)) << each.page << " at " << moment.count() << " ms";
            run.execute(wait(10ms));
        }
    }
}

// The orange chromosome's two fibers, hidden while it is carried, come back only once it has come to rest, on
// its plate or, after a miss, at home: they must never point at a place where it is not.
// The four cells that meiosis II leaves must each show whole: inside the screen, left of the stage columns,
// and above the narration's panel, which reaches a little above its words.
TEST(SecondDivision, TheFourDaughterCellsKeepClearOfTheColumnsAndTheNarration) {
    constexpr double margin = 2;
    constexpr double panelAboveWords = 6;
    for (const char* shape : {"3:2", "16:9", "4:3"}) {
        for (const auto& [page, end] :
             {std::pair("c_2_1_37_3", 3s), std::pair("c_2_2_28_2", 2s), std::pair("c_2_1_38", 3s)}) {
            PageRun run(pageNamed(page), deviceShaped(shape));
            run.execute(wait(end));

            std::vector<Rect> cells;
            double columns = _RHT;
            for (const Sighting& seen : sightings(run.subject())) {
                const Rect box = Rect::around(seen.centre, seen.size);
                if (seen.file.ends_with("/27f.png") && seen.alpha > 0) cells.push_back(box);
                if (seen.file.find("/obj/") != std::string::npos) columns = std::min(columns, box.left);
            }
            ASSERT_EQ(cells.size(), 4U) << page << " " << shape;
            const Text& narration = *run.frame().narration();
            const double panelTop = narration.position.y + narration.bounds().top - panelAboveWords;
            for (const Rect& cell : cells) {
                EXPECT_GE(cell.left, _LFT + margin) << page << " " << shape;
                EXPECT_LE(cell.right, columns - margin) << page << " " << shape;
                EXPECT_LE(cell.bottom, panelTop) << page << " " << shape;
            }
        }
    }
}

// Between the divisions each chromosome is two sister threads of chromatin. They must read as one chromosome: the
// two touch, level with each other, and a clear gap parts them from the other chromosome of their cell, or the
// student counts four chromosomes in a haploid cell.
TEST(SecondDivision, SisterThreadsLieTogetherApartFromTheOtherChromosome) {
    // Blue and purple in the right cell, pink and orange in the left, by their pictures' numbers.
    constexpr std::array<std::array<std::array<int, 2>, 2>, 2> cells{{{{{4, 7}, {2, 6}}}, {{{1, 5}, {3, 8}}}}};
    for (const auto& [page, done] : {std::pair("c_2_1_29", wait(2750ms)), std::pair("c_2_1_31", Gestures{}),
                                     std::pair("c_2_1_31_2", wait(900ms)), std::pair("c_2_2_19", Gestures{}),
                                     std::pair("c_2_2_20", Gestures{})}) {
        SCOPED_TRACE(page);
        PageRun run(pageNamed(page));
        run.execute(done);
        std::map<int, Rect> threads;
        for (const Sighting& one : sightings(run.subject())) {
            static const std::regex thread("/chromatin([1-8])[.]png$");
            std::smatch number;
            if (one.alpha > 0.5 && std::regex_search(one.file, number, thread)) {
                EXPECT_FALSE(threads.contains(std::stoi(number[1]))) << one.file;
                threads[std::stoi(number[1])] = Rect::around(one.centre, one.size);
            }
        }
        ASSERT_EQ(threads.size(), 8U);
        for (const auto& pairs : cells) {
            for (const auto& [one, other] : pairs) {
                const Rect& a = threads.at(one);
                const Rect& b = threads.at(other);
                EXPECT_NEAR(a.centre().y, b.centre().y, 0.5) << one << " and " << other;
                // The coils fill nearly all of their boxes' width: boxes that overlap hold coils that touch.
                EXPECT_LT(std::abs(a.centre().x - b.centre().x), (a.width() + b.width()) / 2) << one;
            }
            const auto span = [&](const std::array<int, 2>& pair) {
                return std::pair(std::min(threads.at(pair[0]).left, threads.at(pair[1]).left),
                                 std::max(threads.at(pair[0]).right, threads.at(pair[1]).right));
            };
            const auto [firstLeft, firstRight] = span(pairs[0]);
            const auto [secondLeft, secondRight] = span(pairs[1]);
            EXPECT_GE(std::max(secondLeft - firstRight, firstLeft - secondRight), 4);
        }
    }
}

// As the chromatids of each pole gather side by side, the two that stood one above the other pass beside each
// other: were their pictures ever to overlap, the two would read as one chromosome.
TEST(SecondDivision, GatheringChromatidsNeverLieOverEachOther) {
    struct Case {
        const char* page;
        Millis from;
    };
    for (const Case& gathering : {Case{"c_2_1_36", 2000ms}, Case{"c_2_2_26_2", 0ms}}) {
        PageRun run(pageNamed(gathering.page));
        run.execute(wait(gathering.from));
        for (Millis moment = gathering.from; moment <= gathering.from + 550ms; moment += 10ms) {
            std::vector<Sighting> shown;
            for (const Sighting& seen : sightings(run.subject())) {
                if (seen.alpha > 0 && std::regex_search(seen.file, std::regex("/chromatid [0-9][.]png$")))
                    shown.push_back(seen);
            }
            ASSERT_EQ(shown.size(), 8U) << gathering.page << " at " << moment.count() << " ms";
            for (auto one = shown.begin(); one != shown.end(); ++one) {
                for (auto other = one + 1; other != shown.end(); ++other) {
                    // Upright: the pictures' own width runs down the screen.
                    const bool overlap = std::abs(one->centre.x - other->centre.x) < one->size.height &&
                                         std::abs(one->centre.y - other->centre.y) < one->size.width;
                    EXPECT_FALSE(overlap) << gathering.page << ": " << one->file << " and " << other->file << " at "
                                          << moment.count() << " ms";
                }
            }
            run.execute(wait(10ms));
        }
    }
}

// The cytoplasm veils what lies beneath it, so a plate drawn only there looks unlike one drawn over the cell: the
// second division's plates show over their cells wherever they are seen.
TEST(SecondDivision, ThePlatesShowOverTheirCellsOnEveryPage) {
    const std::vector<std::pair<const char*, Millis>> moments{
        {"c_2_1_34_2", 1500ms}, {"c_2_1_34_3", 0ms}, {"c_2_2_24_2", 600ms}};
    for (const auto& [page, moment] : moments) {
        PageRun run(pageNamed(page));
        run.execute(wait(moment));
        int cells = 0;
        int platesOverCells = 0;
        for (const Sighting& seen : sightings(run.subject())) {
            if (seen.file.ends_with("/27f.png")) ++cells;
            if (seen.file.ends_with("/metaphase plate.png") && seen.alpha > 0.99 && cells == 2) ++platesOverCells;
        }
        EXPECT_EQ(platesOverCells, 2) << page;
    }
}

} // namespace
} // namespace sporivex::probe
