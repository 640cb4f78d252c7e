// Whatever a student has done to an activity or a question, doing as it says still finishes it.

#include "monkey/monkey.h"

namespace sporivex::probe {
namespace {

std::vector<std::string_view> pagesWithATask() {
    std::vector<std::string_view> names;
    for (const Listing& listing : allPages()) {
        if (listing.section != Section::learn) names.push_back(listing.module.name);
    }
    return names;
}

class MonkeyOnPage : public testing::TestWithParam<std::string_view> {};

TEST_P(MonkeyOnPage, LeavesItFinishable) {
    const int budget = gestureBudget() / static_cast<int>(pagesWithATask().size());
    const bool endsByItself = findWalkthrough(GetParam())->gestures.empty();
    int gestures = 0;
    // A burst that happens to finish the page says nothing of what is left to do.
    int leftOpen = 0;
    for (unsigned seed = firstSeed(); !HasFailure() && (gestures <= budget || (leftOpen < 3 && !endsByItself));
         ++seed) {
        PageRun run(pageNamed(GetParam()), deviceShaped(shapeFor(seed)));
        Monkey monkey(run, GetParam(), seed);
        const auto& page = dynamic_cast<const TouchPage&>(*run.page());
        const Gestures narrated = narratedGestures(GetParam());

        for (std::size_t burst = 1 + monkey.below(monkey.oneIn(2) ? 4 : 30); burst > 0; --burst) {
            const bool isUnderInfo = monkey.oneIn(12);
            if (isUnderInfo) run.execute("pause");
            monkey.gesture(page, narrated);
            ++gestures;
            if (isUnderInfo) run.execute("resume");
            if (page.isFinished() && monkey.oneIn(2)) break;
        }
        run.execute(wait(3s));
        if (!page.isFinished()) ++leftOpen;

        doAsNarrated(run, page, narrated);
        run.execute(wait(10s));
        EXPECT_EQ(run.ends().size(), 1U);
    }
    RecordProperty("gestures", gestures);
}

INSTANTIATE_TEST_SUITE_P(, MonkeyOnPage, testing::ValuesIn(pagesWithATask()),
                         [](const auto& page) { return std::string(page.param); });

} // namespace
} // namespace sporivex::probe
