// The monkey loose in the whole app, taking turns with a student who must always find a way on.

#include "monkey/monkey.h"
#include "page/test_page.h"

namespace sporivex::probe {
namespace {

/// Pages do not know their own names, but their labels and narrations tell them apart.
const std::map<std::string, const Listing*>& pagesByCaptions() {
    static const auto pages = [] {
        VirtualHost host(deviceShaped("3:2"));
        const Stage stage(host);
        resetGlobals(false);
        std::map<std::string, const Listing*> found;
        for (const Listing& listing : allPages()) {
            const PageVisit visit = listing.module.make();
            found.emplace("Class: " + visit.label + visit.narration, &listing);
        }
        return found;
    }();
    return pages;
}

void collectPages(const Node& node, std::vector<const Page*>& found) {
    if (const auto* page = dynamic_cast<const Page*>(&node)) {
        found.push_back(page);
    } else if (const Group* group = node.asGroup()) {
        for (const auto& child : group->children()) collectPages(*child, found);
    }
}

/// One run of the app, from start-up to a page picked by the seed, and on from there at random.
class Outing {
public:
    explicit Outing(unsigned seed) : student_(deviceShaped(shapeFor(seed))), monkey_(student_, "app", seed) {}

    /// Answers the number of random gestures made.
    int play() {
        goToSomePage();
        int gestures = 0;
        for (int turn = 0; turn < 12 && !testing::Test::HasFailure(); ++turn) {
            for (std::size_t burst = monkey_.below(16); burst > 0; --burst, ++gestures) misbehave();
            findAWayOn();
        }
        goHome();
        return gestures;
    }

private:
    std::string_view screen() const { return student_.app.screenName(); }
    bool isInPlayer() const { return screen() == "scLearn" || screen() == "scInteract" || screen() == "scTest"; }
    static bool isUnderInfo() { return stage().root.children().back()->name == "scInfo"; }

    static const Page* page() {
        std::vector<const Page*> pages;
        collectPages(stage().root, pages);
        EXPECT_LE(pages.size(), 1U) << "a page has outlived its visit";
        return pages.empty() ? nullptr : pages.front();
    }

    const Listing& listingOf(const Node& page) const {
        std::string captions;
        for (const auto& sibling : page.parent()->children()) {
            if (const auto* text = dynamic_cast<const Text*>(sibling.get())) captions += text->text();
        }
        return *pagesByCaptions_.at(captions);
    }

    /// Last pages come up often, since the break and the score lie behind them.
    void goToSomePage() {
        const Listing& goal = allPages()[monkey_.below(allPages().size())];
        const bool toLast = monkey_.oneIn(4);
        student_.open(goal.topic, goal.section, !monkey_.oneIn(3));
        const auto& pages = catalogue(goal.topic, goal.section);
        for (auto page = pages.begin(); page + 1 != pages.end(); ++page) {
            if (page->name == goal.module.name && !toLast) break;
            student_.finish(page->name);
            student_.turnPage(goal.section);
        }
    }

    void misbehave() {
        // A player that is being left keeps its page in sight under the fade, but takes no touches.
        const Page* shown = isUnderInfo() || !isInPlayer() ? nullptr : page();
        if (shown && monkey_.oneIn(12)) {
            student_.tapControl("menu");
            student_.execute(wait(Millis(140 + monkey_.below(60))));
            student_.tapControl(!monkey_.oneIn(4) ? "info" : monkey_.oneIn(3) ? "exit" : "back");
            monkey_.dawdle();
        } else if (shown) {
            const Node& aim = monkey_.oneIn(3) ? *shown->parent() : static_cast<const Group&>(*shown);
            monkey_.gesture(aim, narratedGestures(listingOf(*shown).module.name));
        } else {
            monkey_.gesture(*stage().root.children().back(), {});
        }
        readConsole();
    }

    /// Waits until nothing more will happen by itself, and closes whatever lies over the page.
    void settle() {
        student_.execute(wait(20s));
        if (isUnderInfo()) student_.execute(tap(student_.control("infoBack").centre) + wait(350ms));
        EXPECT_FALSE(isUnderInfo());
        if (isInPlayer() && student_.control("info").alpha > 0) student_.use("menu");
    }

    void findAWayOn() {
        settle();
        const std::string left(screen());
        if (isInPlayer()) {
            finishPage();
        } else {
            if (left == "scPause") student_.execute(wait(600s));
            student_.use(left == "scTopic"    ? "topic" + std::to_string(1 + monkey_.below(topicCount))
                         : left == "scMenu"   ? std::array{"learn", "interact", "test"}[monkey_.below(3)]
                         : left == "scSpaced" ? "yes"
                         : left == "scPause"  ? "exit"
                                              : "done");
            EXPECT_NE(screen(), left) << "there is no way on";
        }
        readConsole();
    }

    /// Sometimes stops short, so that the monkey meets a page that is just closing.
    void finishPage() {
        ASSERT_NE(page(), nullptr);
        const NodeRef visit = page()->ref();
        const Listing& listing = listingOf(*page());
        if (const auto* task = dynamic_cast<const TouchPage*>(page())) {
            doAsNarrated(student_, *task, narratedGestures(listing.module.name));
            ASSERT_TRUE(task->isFinished()) << listing.module.name << " cannot be finished";
            if (monkey_.oneIn(2)) return;
            student_.execute(wait(findWalkthrough(listing.module.name)->endsAfter));
        }
        if (!listing.place.isLast) {
            student_.turnPage(listing.section);
        } else if (listing.section == Section::test) {
            student_.execute(wait(2250ms));
        } else {
            student_.use("end");
        }
        EXPECT_EQ(visit.get(), nullptr) << "there is no way on from " << listing.module.name;
    }

    /// Back on the topic menu, nothing of the outing may be left running.
    void goHome() {
        for (int step = 0; step < 5 && (settle(), screen() != "scTopic"); ++step) {
            if (isInPlayer()) {
                student_.tapMenuEntry("exit");
            } else if (screen() == "scMenu") {
                student_.use("back");
            } else {
                findAWayOn();
            }
        }
        EXPECT_EQ(screen(), "scTopic");
        EXPECT_EQ(page(), nullptr);
        EXPECT_EQ(stage().timeline.nextDue(), std::nullopt);
    }

    /// Hears of an end before the player does, which subscribes later.
    bool pageEnded(const Node& ended) {
        EXPECT_NE(&ended, lastEnded_.get()) << listingOf(ended).module.name << " has ended twice in one visit";
        lastEnded_ = ended.ref();
        readConsole();
        const auto* question = dynamic_cast<const TestPage*>(&ended);
        if (question && question->incorrectNum() == 0) rightAnswers_.insert(&listingOf(ended));
        return false;
    }

    /// A result may count no more than the questions answered rightly since the test last began.
    void readConsole() {
        for (const std::string& line : student_.console()) {
            if (line == "Menu Back Button" || line.ends_with("Start --> nil")) rightAnswers_.clear();
            std::size_t percent = 0;
            std::size_t counted = 0;
            if (std::sscanf(line.c_str(), "Result: %zu %% (%zu", &percent, &counted) != 2) continue;
            EXPECT_LE(percent, 100U);
            EXPECT_LE(counted, rightAnswers_.size());
        }
    }

    const std::map<std::string, const Listing*>& pagesByCaptions_ = pagesByCaptions();
    Student student_;
    Monkey monkey_;
    Subscription ends_ =
        stage().events.listen(ENDOFPAGE, [this](const Event& event) { return pageEnded(*event.target); });
    NodeRef lastEnded_;
    std::set<const Listing*> rightAnswers_;
};

/// The seeds are dealt out to several tests, which can run side by side.
constexpr int lanes = 8;

class MonkeyInApp : public testing::TestWithParam<int> {};

TEST_P(MonkeyInApp, NeverLeavesTheStudentStuck) {
    ASSERT_EQ(pagesByCaptions().size(), allPages().size());
    int gestures = 0;
    for (unsigned seed = firstSeed() + GetParam(); gestures <= gestureBudget() / lanes && !HasFailure();
         seed += lanes) {
        gestures += Outing(seed).play();
    }
    RecordProperty("gestures", gestures);
}

INSTANTIATE_TEST_SUITE_P(, MonkeyInApp, testing::Range(0, lanes));

} // namespace
} // namespace sporivex::probe
