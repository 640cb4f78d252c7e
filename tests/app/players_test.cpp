/*
 * Taps its way through Learn, Interact and Test and checks what follows from the console lines,
 * the lit arrows, the current screen and the mail. The `Players` fixture enters a section of topic
 * 1 without the break and empties the console, so expected lines start after the opening.
 * `Student::console` hands out each line once, so the place of its calls decides which step a line
 * belongs to. Many waits stop just short of a delay and then complete it, to pin down the moment
 * of a change. Tests outside the fixture make a `Student` for each case.
 */
#include "app/student.h"

namespace sporivex::probe {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Players : public testing::Test {
protected:
    void open(Section section) {
        student.open(1, section, /*takesBreak=*/false);
        student.console();
    }
    // Each lit arrow adds a space and its name, so two give " prev next" and none gives an empty
    // string. An arrow that is still fading does not count, since `isLit` asks for an alpha of
    // exactly 1.
    std::string litArrows() const {
        std::string lit;
        for (const char* arrow : {"prev", "next", "end"})
            lit += student.isLit(arrow) ? std::string(" ") + arrow : "";
        return lit;
    }

    // The `&`, `<` and `>` in the address are for the mail test, which expects them escaped in the
    // HTML body.
    Student student{deviceShaped("3:2"), {.makerAddress = "maker.test/?a=1&b=<2>"}};
};

TEST_F(Players, LearnLightsItsArrowsOnlyOnceAPageHasEnded) {
    open(Section::learn);
    // This tap on an unlit arrow must do nothing: the console list below has a single "Next
    // Button", which belongs to the later tap.
    student.tapControl("next");
    EXPECT_EQ(litArrows(), "");
    student.finish("c_0_1_1");
    EXPECT_EQ(litArrows(), " next");
    student.use("next");
    EXPECT_EQ(litArrows(), "");
    student.finish("c_0_1_2");
    EXPECT_EQ(litArrows(), " prev next");
    student.use("prev");
    EXPECT_THAT(student.console(),
                ElementsAre("End of Page Routine", "Next Button", "End of Page Routine", "Prev Button"));

    // `finishSection` begins with the first page, and the tap on "prev" has just led back there.
    student.finishSection(Section::learn);
    EXPECT_EQ(litArrows(), " prev end");
    student.console();
    // Two taps on the end key, the second while the first is already leading away, must give one
    // "End Button" line and one report.
    student.tapControl("end");
    student.use("end");
    EXPECT_THAT(student.console(), ElementsAre("End Button", "Analytics: Chromosomes --> Learn --> Done --> nil"));
    EXPECT_EQ(student.app.screenName(), "scMenu");
}

TEST_F(Players, PopOutEntriesActOnlyWhileItIsFullyShown) {
    open(Section::interact);
    student.tapControl("exit");
    student.tapControl("menu");
    // The menu has been opening for 149 ms when its entry is tapped, and one more millisecond
    // makes it count: entries act from 150 ms on.
    student.execute(wait(149ms));
    student.tapControl("exit");
    EXPECT_THAT(student.console(), IsEmpty());
    student.execute(wait(1ms));
    student.tapControl("exit");
    EXPECT_THAT(student.console(), ElementsAre("Menu Exit Button"));
}

TEST_F(Players, InteractMovesOnByItselfUnlessTheStudentStepsBackFirst) {
    open(Section::interact);
    student.finish("c_0_2_1");
    // 1019 ms and 1 ms make the 1020 ms that `turnPage` waits for in Interact; a change to that
    // delay concerns both places.
    student.execute(wait(1019ms));
    EXPECT_THAT(student.console(), ElementsAre("End of Page Routine"));
    student.execute(wait(1ms));
    EXPECT_THAT(student.console(), ElementsAre("Page number:\t2"));

    student.finish("c_0_2_2");
    // Stepping back at 990 ms comes before the turn due at 1020 ms and must cancel it. The 5 s
    // that follow would otherwise bring another "Page number" line.
    student.execute(wait(990ms));
    student.tapControl("prev");
    student.execute(wait(5s));
    EXPECT_THAT(student.console(), ElementsAre("End of Page Routine", "Prev Button", "Page number:\t1"));
}

TEST_F(Players, TheInfoOverlayShieldsEvenAPageThatLoadsUnderIt) {
    open(Section::interact);
    student.finish("c_0_2_1");
    student.tapMenuEntry("info");
    // The first 2 s outlast the turn to the second page, so these gestures meet it already loaded
    // under the overlay. Had they got through, the page would end and add a second "End of Page
    // Routine".
    student.execute(wait(2s) + findWalkthrough("c_0_2_2")->gestures + tap({24, 284}) + wait(10s));
    EXPECT_THAT(student.console(), ElementsAre("End of Page Routine", "Menu Info Button", "Page number:\t2"));

    student.tapControl("infoBack");
    student.execute(wait(350ms));
    // `finish` throws unless the page ends exactly once, so this also shows that the page can
    // still be played after the overlay has gone.
    student.finish("c_0_2_2");
}

TEST_F(Players, LeavingDestroysThePageAndWhatWasPending) {
    open(Section::interact);
    student.finish("c_0_2_1");
    student.tapMenuEntry("exit");
    // Long enough for the page turn that was due 1020 ms after the page's end, which would print a
    // page number.
    student.execute(wait(5s));
    EXPECT_THAT(student.console(), ElementsAre("End of Page Routine", "Menu Exit Button"));
    EXPECT_EQ(stage().timeline.nextDue(), std::nullopt);
}

// Where a page's picture runs under the back key, the key lets it show through, and still takes the tap; other
// pages have the usual key.
TEST_F(Players, TheBackKeyLetsThroughOnlyThePictureOfThePageThatAsks) {
    const auto backKeyFile = [this] { return student.control("prev").file; };
    open(Section::interact);
    EXPECT_EQ(backKeyFile(), "imgGUI/left.png");
    // Three pages are finished and turned, which leads to the fourth, the one with the see-through
    // key; "prev" then reports page 3.
    for (const char* page : {"c_0_2_1", "c_0_2_2", "c_0_2_2_2"}) {
        student.finish(page);
        student.turnPage(Section::interact);
    }
    EXPECT_EQ(backKeyFile(), "imgGUI/leftSeeThrough.png");
    EXPECT_TRUE(student.isLit("prev"));
    student.console();
    student.use("prev");
    EXPECT_THAT(student.console(), ElementsAre("Prev Button", "Page number:\t3"));
    EXPECT_EQ(backKeyFile(), "imgGUI/left.png");
}

/// The pictures and texts of a screen that show, if it is on the stage.
std::multiset<std::string> shownOn(std::string_view screen) {
    // A multiset keeps count of pictures shown more than once, so the loss of one copy is noticed.
    // A screen that is not on the stage gives an empty set.
    std::multiset<std::string> shown;
    for (const auto& child : stage().root.children()) {
        if (child->name != screen) continue;
        for (const Sighting& seen : sightings(child.get()))
            if (seen.alpha > 0) shown.insert(seen.file + seen.text.value_or(""));
    }
    return shown;
}

TEST(Leaving, KeepsThePageInSightUntilTheFadeHasCoveredIt) {
    struct Case {
        Section section;
        std::string_view screen;
        std::function<void(Student&)> leave;
        /// After `leave`.
        Millis fadeBegins;
        std::string_view next;
    };
    // Learn is left by a tap and fades 50 ms later, so at 290 ms its page must be whole and at 300
    // ms gone. Test leaves by itself, so its `leave` does nothing and its 2 s count from the end
    // of the last page.
    const std::vector<Case> cases{
        {Section::learn, "scLearn", [](Student& student) { student.tapControl("end"); }, 50ms, "scMenu"},
        {Section::interact, "scInteract", [](Student& student) { student.tapMenuEntry("exit"); }, 0ms, "scTopic"},
        {Section::test, "scTest", [](Student& /*student*/) {}, 2s, "scScore"},
    };
    for (const Case& leaving : cases) {
        Student student(deviceShaped("3:2"));
        student.open(1, leaving.section, /*takesBreak=*/false);
        if (leaving.section == Section::interact) {
            student.finish("c_0_2_1");
        } else {
            student.finishSection(leaving.section);
        }
        const auto shown = shownOn(leaving.screen);
        // Two nearly empty sets would be equal too easily, so the page must show more than five
        // things before it is left.
        ASSERT_GT(shown.size(), 5U) << leaving.screen;
        leaving.leave(student);
        student.execute(wait(leaving.fadeBegins + 240ms));
        EXPECT_EQ(shownOn(leaving.screen), shown) << leaving.screen;
        student.execute(wait(10ms));
        EXPECT_EQ(student.app.screenName(), leaving.next);
        EXPECT_THAT(shownOn(leaving.screen), IsEmpty());
        student.execute(wait(5s));
    }
}

TEST_F(Players, TestRoundsHalvesUpAndMailsTheResult) {
    open(Section::test);
    // One wrong answer on the first page costs its mark, although `finishSection` then answers it
    // rightly: 7 of 8 is 87.5 %, which rounds up to 88.
    student.execute(findWalkthrough("c_0_3_1")->misses[0].gestures);
    student.finishSection(Section::test);
    EXPECT_THAT(student.console(), testing::IsSupersetOf({"Incorrect Number: 3", "Result: 88 % (7 out of 8)",
                                                          "Analytics: Chromosomes --> Test --> Done --> nil"}));
    student.tapMenuEntry("exit");
    // With the 320 ms spent in `use` this makes 2250 ms since the last page ended, the usual time
    // to the score: the exit entry tapped meanwhile does not do away with the result.
    student.execute(wait(1930ms));
    EXPECT_TRUE(student.sees("88 %"));
    EXPECT_TRUE(student.sees("Sporivex: Chromosomes & Karyotypes Test"));
    EXPECT_THAT(student.host.texts(Happening::Kind::savedPicture), ElementsAre("Icon.png"));

    student.tapControl("email");
    // Taken from the last happening and held by reference, so the mail is read before anything
    // else is tapped.
    const Mail& mail = student.host.happenings.back().mail;
    EXPECT_EQ(mail.subject, "QBK Biology - Download for iPhone & Android");
    EXPECT_EQ(mail.htmlBody, "<html><body>I just scored 88 % on the QBK Biology: Sporivex! Download for iPhone & "
                             "Android at<BR>maker.test/?a=1&amp;b=&lt;2&gt;</body></html>");
    EXPECT_EQ(mail.attachment, "Icon.png");
    student.use("done");
    EXPECT_EQ(student.app.screenName(), "scMenu");
}

TEST_F(Players, ARestartedTestDoesNotCountAPageThatEndsJustAfterTheRestart) {
    open(Section::test);
    student.use("menu");
    // The page has been answered but its end is still to come when the restart is tapped. The full
    // 8 out of 8 below shows that the old answer was not added to the new count.
    student.execute(findWalkthrough("c_0_3_1")->gestures + wait(490ms));
    student.tapControl("back");
    student.execute(wait(20ms));
    ASSERT_THAT(student.console(), Contains("Incorrect Number: 0"));
    student.finishSection(Section::test);
    EXPECT_THAT(student.console(), Contains("Result: 100 % (8 out of 8)"));
}

TEST(TestMode, AloneShowsTheClassLabelAndRepeatsAPage) {
    for (const bool isTestMode : {false, true}) {
        Student student(deviceShaped("3:2"), {.isTestMode = isTestMode});
        student.open(1, Section::interact);
        student.console();
        // The "repeat" control must be found in both modes, since `control` throws otherwise;
        // outside test mode the tap on it leaves no line.
        student.use("repeat");
        EXPECT_EQ(student.sees("Class: 0.2.1"), isTestMode);
        EXPECT_EQ(student.console().size(), isTestMode ? 2U : 0U);
    }
}

TEST(TestMode, ARepeatedPageCountsAsItsLastVisit) {
    const Gestures miss = findWalkthrough("c_0_3_1")->misses[0].gestures;
    // Each list holds the visits to the first page, true for one without a mistake. With {true,
    // false} the last visit has the mistake, so the result is 7 of 8 despite the first.
    const std::vector<std::pair<std::vector<bool>, std::string>> cases{
        {{true, true, true}, "Result: 100 % (8 out of 8)"},
        {{false, true}, "Result: 100 % (8 out of 8)"},
        {{true, false}, "Result: 88 % (7 out of 8)"},
    };
    for (const auto& [visits, result] : cases) {
        Student student(deviceShaped("3:2"), {.isTestMode = true});
        student.open(1, Section::test);
        for (std::size_t visit = 0; visit < visits.size(); ++visit) {
            if (visit > 0) {
                student.tapControl("repeat");
                student.execute(wait(20ms));
            }
            if (!visits[visit]) student.execute(miss);
            student.finish("c_0_3_1");
        }
        const auto& pages = catalogue(G_topic, Section::test);
        // Starts at the second page, as the first has been visited above; `finishSection` would
        // play it once more.
        for (std::size_t page = 1; page < pages.size(); ++page) {
            student.turnPage(Section::test);
            student.finish(pages[page].name);
        }
        EXPECT_THAT(student.console(), Contains(result)) << visits.size();
    }
}

} // namespace
} // namespace sporivex::probe
