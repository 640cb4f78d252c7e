// Where one page hands over to the next, the next starts with what the one before left: no cell changes its
// shape and no aster comes or goes between them.

#include "probe/run.h"
#include "probe/sighting.h"
#include "walkthroughs/walkthrough.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <regex>

namespace sporivex::probe {
namespace {

/// The pictures that show whose files match `pattern`: each file's name and where it stands, to the unit, and
/// with `sized` how large it is too, to a tenth of a unit.
std::vector<std::string> placesShown(PageRun& run, const std::regex& pattern, bool sized = false) {
    std::vector<std::string> places;
    for (const Sighting& seen : sightings(run.subject())) {
        if (seen.alpha <= 0 || !std::regex_search(seen.file, pattern)) continue;
        places.push_back(seen.file.substr(seen.file.rfind('/') + 1) + " at " +
                         std::to_string(std::lround(seen.centre.x)) + "," +
                         std::to_string(std::lround(seen.centre.y)) +
                         (sized ? " sized " + std::to_string(std::lround(seen.size.width * 10)) + "x" +
                                      std::to_string(std::lround(seen.size.height * 10))
                                : ""));
    }
    std::ranges::sort(places);
    return places;
}

TEST(Handover, TheNextPageStartsWithTheCellsAndAstersThatThePageBeforeLeft) {
    struct Case {
        const char* before;
        const char* next;
        const char* pictures;
        std::size_t count;
        bool sized = false;
    };
    const std::vector<Case> cases{
        // The copied chromatin keeps its rings, each as wide as it was, once the organelles have been cleared.
        {"c_1_1_11_2", "c_1_1_12", "/sisterTie(Front|Back)[.]png", 20, true},
        {"c_1_2_05_2", "c_1_2_06", "/sisterTie(Front|Back)[.]png", 20, true},
        // Telophase I keeps the asters of the first division while the furrow forms.
        {"c_2_2_18", "c_2_2_18_2", "/microtubule[AB][.]png", 2},
        {"c_2_2_18_2", "c_2_2_18_3", "/microtubule[AB][.]png", 2},
        {"c_2_2_18_3", "c_2_2_18_4", "/microtubule[AB][.]png", 2},
        // The mitotic cell keeps its asters and centrosomes while the furrow forms and deepens.
        {"c_1_1_28", "c_1_1_28_2", "/(microtubule astral telophase|centrioles A1)[.]png", 3},
        {"c_1_1_28_2", "c_1_1_28_3", "/(microtubule astral telophase|centrioles A1)[.]png", 3},
        // The young kinetochore microtubules open as the page before left them.
        {"c_1_1_22", "c_1_1_22_2", "/microtubule kinetochore( young tips)?[.]png", 2},
        // The stretched cells of anaphase II become the long ones before the poles are tapped.
        {"c_2_2_25", "c_2_2_25_2", "/(27f|cellMembrane|anaphase2 cell [0-9]+)[.]png", 2},
        // The daughter chromosomes reach the poles with their arms trailing, and telophase II straightens them.
        {"c_2_2_25_2", "c_2_2_26", "/anaphase2 c[0-9]+ trailing[.]png", 8},
        // The straightened chromatids gather on the next page, from where the taps left them.
        {"c_2_2_26", "c_2_2_26_2", "/chromatid [0-9][.]png", 8},
        // Metaphase opens on the plate that came in as the spindle took hold of every chromosome.
        {"c_1_2_11_2", "c_1_2_12", "/metaphase plate[.]png", 1},
        // Anaphase opens with the chromosomes, their fibers and the plate as the student left them on it.
        {"c_1_2_12", "c_1_2_13",
         "/(metaphase plate|microtubule kinetochore (2|reach left|reach "
         "right)|(dark)?(pink|purple)|centromer)[.]png",
         23},
        // Telophase I opens with the chromosomes bent at the poles and the whole spindle, as anaphase I left them.
        {"c_2_1_26_2", "c_2_1_27", "/(microtubule (kinetochore 2|polar|polar midzone)|ch[1-4]a( trailing)?)[.]png",
         18},
    };
    for (const Case& each : cases) {
        const std::regex pattern(each.pictures);
        const Walkthrough* played = findWalkthrough(each.before);
        ASSERT_NE(played, nullptr) << each.before;
        // One page runs at a time.
        const std::vector<std::string> left = [&] {
            PageRun before(pageNamed(each.before));
            before.execute(played->gestures + wait(played->endsAfter + 1s));
            return placesShown(before, pattern, each.sized);
        }();
        PageRun next(pageNamed(each.next));

        EXPECT_EQ(left.size(), each.count) << each.before;
        EXPECT_EQ(placesShown(next, pattern, each.sized), left) << each.before << " to " << each.next;
    }
}

} // namespace
} // namespace sporivex::probe
