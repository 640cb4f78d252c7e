/*
 * Drives the menus and the break through a simulated student who taps, drags and waits, then
 * checks the screen reached, the sounds heard, the console and what the host was asked to do. The
 * tests of the music and the break turn on timing, so the lengths of their waits matter. The
 * break's tests share a fixture that first brings the student there.
 */
#include "app/student.h"

namespace sporivex::probe {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view music = "sound/bkgsound.mp3";

TEST(TopicMenu, LeavesOnceAndOnlyForAButtonThatTookThePress) {
    Student student;
    // The press begins away from the button and is released over its centre, which must not open
    // the topic.
    student.execute(drag({100, 160}, student.control("topic2").centre) + wait(1s));
    EXPECT_EQ(student.app.screenName(), "scTopic");

    // Two choices follow with no wait written between them; the first must win, so G_topic stays
    // 3.
    student.tapControl("topic3");
    student.use("topic4");
    EXPECT_EQ(student.app.screenName(), "scMenu");
    EXPECT_EQ(G_topic, 3);

    // The activity menu acts on any release.
    student.execute(drag({240, 160}, student.control("back").centre) + wait(1s));
    EXPECT_EQ(student.app.screenName(), "scTopic");
    // One start of the music covers the topic menu, the activity menu and the way back.
    EXPECT_EQ(student.timesHeard(music), 1);
}

TEST(TopicMenu, SwitchesSoundAndMusic) {
    Student student;
    student.use("sound");
    student.use("sound");
    EXPECT_EQ(student.timesHeard(sndClick.path), 1) << "only switching off clicks";

    student.use("music");
    student.use("music");
    EXPECT_TRUE(G_isMusicOn) << "the stream that was being released fades in again";
    // Off and on at once makes the second start; off, a second's wait and on again makes the third
    // below.
    EXPECT_EQ(student.timesHeard(music), 2);
    student.execute(wait(1s));
    student.use("music");
    EXPECT_FALSE(G_isMusicOn) << "and it was not released under the music";
    student.execute(wait(1s));
    student.use("music");
    EXPECT_TRUE(G_isMusicOn);
    EXPECT_EQ(student.timesHeard(music), 3);
}

TEST(TopicMenu, MusicStopsForAnActivityAndComesBackAfterIt) {
    // Leaving at once comes back while the stopped music is still being released.
    for (const Millis stay : {0ms, 500ms}) {
        // A new student for each stay, so that the counts begin afresh.
        Student student;
        student.open(1, Section::interact);
        EXPECT_EQ(student.host.texts(Happening::Kind::musicStopped).size(), 1U);
        student.execute(wait(stay));
        student.tapControl("menu");
        student.execute(wait(150ms));
        student.tapControl("exit");
        student.execute(wait(250ms));
        EXPECT_EQ(student.app.screenName(), "scTopic");
        // One start before the activity and one after the return, whichever the stay.
        EXPECT_EQ(student.timesHeard(music), 2) << stay;
        // The music plays on, and the activity menu does not start it again.
        student.execute(wait(1s));
        student.use("topic1");
        EXPECT_EQ(student.app.screenName(), "scMenu");
        EXPECT_EQ(student.timesHeard(music), 2) << stay;
    }
}

TEST(Android, AloneHasAnExitButtonAndSwallowsTheBackKey) {
    for (const bool isAndroid : {false, true}) {
        Student student({isAndroid ? "Android" : "iPhone OS", "Phone", {0, 0, 480, 320}});
        // The key's down phase is left unhandled on both platforms; the up phase is swallowed on
        // Android alone.
        EXPECT_FALSE(stage().events.dispatch({.name = KEY, .detail = "back", .phase = "down"}));
        EXPECT_EQ(stage().events.dispatch({.name = KEY, .detail = "back", .phase = "up"}), isAndroid);
        EXPECT_EQ(student.console().back() == "Back key ignored", isAndroid);
        student.use("exit");
        EXPECT_EQ(student.host.texts(Happening::Kind::quit).size(), isAndroid ? 1U : 0U);
    }
}

TEST(UsageEvents, LeaveTheDeviceOnlyWhenThereIsAnAddress) {
    for (const std::string address : {"", "http://usage.test/events"}) {
        Student student(deviceShaped("4:3"),
                        {.usageAddress = address, .trackingIdIOS = "a&b c", .trackingIdOther = "x"});
        student.open(1, Section::interact);
        // The console gets this line in both runs, so it cannot show whether anything was posted;
        // the host's record does.
        EXPECT_THAT(student.console(), Contains("Analytics: Chromosomes --> Interaction --> Start --> nil"));
        const auto posts = student.host.texts(Happening::Kind::post);
        if (address.empty()) {
            EXPECT_THAT(posts, IsEmpty());
        } else {
            // The ampersand and the space in the id are percent-encoded, as a bare ampersand would
            // begin a new field.
            EXPECT_THAT(posts,
                        ElementsAre(address + " id=a%26b%20c&category=Chromosomes&action=Interaction_Start"));
        }
    }
}

// Brings a student to the break screen. Each test calls arrive first, with settings of its own if
// it needs them.
class Break : public testing::Test {
protected:
    /// Arrives on the break at a whole second of the wall clock.
    void arrive(Settings settings = {}) {
        student.emplace(deviceShaped("3:2"), std::move(settings));
        student->open(1, Section::learn);
        student->finishSection(Section::learn);
        // With the clock at 12,340 ms this waits 1,360 ms, to 13,700, and the 300 ms after the tap
        // complete the second. Starting from 1700 rather than 700 keeps the wait positive for any
        // remainder up to 999.
        student->execute(wait(1700ms - stage().timeline.now() % 1s));
        student->tapControl("end");
        student->execute(wait(300ms));
        ASSERT_EQ(student->app.screenName(), "scPause");
    }

    // Empty until arrive, because the settings must be known when the student is made.
    std::optional<Student> student;
};

TEST_F(Break, UnlocksAtTenMinutesWithAnAlarmThatLeavingCutsShort) {
    arrive();
    student->execute(wait(599s));
    // Clicks may have been heard on the way here, so counts are compared: using the locked exit
    // must add none.
    const auto clicks = student->timesHeard(sndClick.path);
    student->use("exit");
    EXPECT_TRUE(student->sees("00:01"));
    EXPECT_EQ(student->timesHeard(sndClick.path), clicks);
    EXPECT_EQ(student->timesHeard(sndAlarm.path), 0);

    student->execute(wait(680ms));
    EXPECT_TRUE(student->sees("00:00"));
    EXPECT_TRUE(student->isLit("exit"));
    student->execute(wait(1s));
    student->use("exit");
    student->execute(wait(10s));
    EXPECT_EQ(student->app.screenName(), "scInteract");
    // Left alone, the alarm sounds 5 times, as the next test expects; still 2 after ten more
    // seconds shows that leaving ended it.
    EXPECT_EQ(student->timesHeard(sndAlarm.path), 2);
}

TEST_F(Break, GivesUpAtTwentyMinutes) {
    arrive();
    student->execute(wait(1199s));
    // Past ten minutes the display counts up: 1199 s - 600 s = 599 s, or 09:59.
    EXPECT_TRUE(student->sees("09:59"));
    EXPECT_EQ(student->timesHeard(sndAlarm.path), 5);
    // Brings the waits to 1200.05 s, just past twenty minutes.
    student->execute(wait(1050ms));
    EXPECT_EQ(student->app.screenName(), "scTopic");
}

TEST_F(Break, CountsTimeSpentAwayFromTheApp) {
    arrive();
    // The twenty minutes pass at a stroke, so the break ends without the alarm having sounded,
    // though its time was passed too.
    student->host.timeAway = 20min;
    student->execute(wait(150ms));
    EXPECT_EQ(student->app.screenName(), "scTopic");
    EXPECT_EQ(student->timesHeard(sndAlarm.path), 0);
}

TEST_F(Break, LastsTenSecondsInTestMode) {
    arrive({.isTestMode = true});
    // Here 10 s unlock the exit, where the other tests need 600.
    student->execute(wait(10s));
    EXPECT_TRUE(student->isLit("exit"));
}

} // namespace
} // namespace sporivex::probe
