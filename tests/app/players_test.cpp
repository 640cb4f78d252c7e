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
    std::string litArrows() const {
        std::string lit;
        for (const char* arrow : {"prev", "next", "end"})
            lit += student.isLit(arrow) ? std::string(" ") + arrow : "";
        return lit;
    }

    Student student{deviceShaped("3:2"), {.makerAddress = "maker.test/?a=1&b=<2>"}};
};

TEST_F(Players, LearnLightsItsArrowsOnlyOnceAPageHasEnded) {
    open(Section::learn);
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

    student.finishSection(Section::learn);
    EXPECT_EQ(litArrows(), " prev end");
    student.console();
    student.tapControl("end");
    student.use("end");
    EXPECT_THAT(student.console(), ElementsAre("End Button", "Analytics: Chromosomes --> Learn --> Done --> nil"));
    EXPECT_EQ(student.app.screenName(), "scMenu");
}

TEST_F(Players, PopOutEntriesActOnlyWhileItIsFullyShown) {
    open(Section::interact);
    student.tapControl("exit");
    student.tapControl("menu");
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
    student.execute(wait(1019ms));
    EXPECT_THAT(student.console(), ElementsAre("End of Page Routine"));
    student.execute(wait(1ms));
    EXPECT_THAT(student.console(), ElementsAre("Page number:\t2"));

    student.finish("c_0_2_2");
    student.execute(wait(990ms));
    student.tapControl("prev");
    student.execute(wait(5s));
    EXPECT_THAT(student.console(), ElementsAre("End of Page Routine", "Prev Button", "Page number:\t1"));
}

TEST_F(Players, TheInfoOverlayShieldsEvenAPageThatLoadsUnderIt) {
    open(Section::interact);
    student.finish("c_0_2_1");
    student.tapMenuEntry("info");
    student.execute(wait(2s) + findWalkthrough("c_0_2_2")->gestures + tap({24, 284}) + wait(10s));
    EXPECT_THAT(student.console(), ElementsAre("End of Page Routine", "Menu Info Button", "Page number:\t2"));

    student.tapControl("infoBack");
    student.execute(wait(350ms));
    student.finish("c_0_2_2");
}

TEST_F(Players, LeavingDestroysThePageAndWhatWasPending) {
    open(Section::interact);
    student.finish("c_0_2_1");
    student.tapMenuEntry("exit");
    student.execute(wait(5s));
    EXPECT_THAT(student.console(), ElementsAre("End of Page Routine", "Menu Exit Button"));
    EXPECT_EQ(stage().timeline.nextDue(), std::nullopt);
}

TEST_F(Players, TestRoundsHalvesUpAndMailsTheResult) {
    open(Section::test);
    student.execute(findWalkthrough("c_0_3_1")->misses[0].gestures);
    student.finishSection(Section::test);
    EXPECT_THAT(student.console(), testing::IsSupersetOf({"Incorrect Number: 3", "Result: 88 % (7 out of 8)",
                                                          "Analytics: Chromosomes --> Test --> Done --> nil"}));
    student.tapMenuEntry("exit");
    student.execute(wait(1930ms));
    EXPECT_TRUE(student.sees("88 %"));
    EXPECT_TRUE(student.sees("Sporivex: Chromosomes & Karyotypes Test"));
    EXPECT_THAT(student.host.texts(Happening::Kind::savedPicture), ElementsAre("Icon.png"));

    student.tapControl("email");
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
        student.use("repeat");
        EXPECT_EQ(student.sees("Class: 0.2.1"), isTestMode);
        EXPECT_EQ(student.console().size(), isTestMode ? 2U : 0U);
    }
}

} // namespace
} // namespace sporivex::probe
