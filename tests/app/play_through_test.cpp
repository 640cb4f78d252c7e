// Whole topics, by touch alone and inside the real players, so that a control over a target is found.

#include "app/student.h"

namespace sporivex::probe {
namespace {

/// From the topic menu through Learn, the break, Interact and Test, and back to it.
void playTopic(Student& student, int topic) {
    // Leaves `takesBreak` at its default, so `open` answers "yes" to the break; that is why the
    // end key leads to scPause below and not straight to the menu.
    student.open(topic, Section::learn);
    student.finishSection(Section::learn);
    student.use("end");
    ASSERT_EQ(student.app.screenName(), "scPause");

    student.execute(wait(601s));
    student.use("exit");
    ASSERT_EQ(student.app.screenName(), "scInteract");
    student.finishSection(Section::interact);
    student.use("end");
    ASSERT_EQ(student.app.screenName(), "scMenu");

    student.use("test");
    student.finishSection(Section::test);
    // The test leaves without a tap: 2 s after its last page the fade begins, and 250 ms later it
    // has covered the page, so scScore is current only now.
    student.execute(wait(2250ms));
    ASSERT_EQ(student.app.screenName(), "scScore");
    EXPECT_TRUE(student.sees("100 %"));

    student.use("done");
    student.use("back");
    ASSERT_EQ(student.app.screenName(), "scTopic");
}

class PlayThrough : public testing::TestWithParam<std::string_view> {};

TEST_P(PlayThrough, EveryTopicEndsInFullMarks) {
    Student student(deviceShaped(GetParam()));
    for (int topic = 1; topic <= topicCount; ++topic) {
        // An ASSERT inside `playTopic` returns from that function alone; this wrapper stops the
        // loop too, so that later topics do not start from the wrong screen.
        ASSERT_NO_FATAL_FAILURE(playTopic(student, topic)) << "in topic " << topic;
    }
    // `finish` has already insisted on one end for each page it follows, so equal totals mean that
    // the topics and sections played add up to the whole list of pages.
    EXPECT_EQ(student.host.texts(Happening::Kind::endOfPage).size(), allPages().size());
}

INSTANTIATE_TEST_SUITE_P(, PlayThrough, testing::Values("3:2", "16:9", "4:3"));

std::set<std::string> picturesInResources() {
    const std::filesystem::path root = sharedResources().fileOf("");
    std::set<std::string> pictures;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string path = entry.path().lexically_relative(root).generic_string();
        // A file with an '@' in its name is left out, so it is not reported as unused.
        if (path.ends_with(".png") && path.find('@') == std::string::npos) pictures.insert(path);
    }
    return pictures;
}

TEST(Pictures, AreAllUsedBySomePageOrScreen) {
    std::set<std::string> unused = picturesInResources();
    // Without any pictures found, the last check would pass with nothing tested.
    ASSERT_FALSE(unused.empty());
    unused.erase("imgGUI/Email/EmailIcon.png"); // goes into the mail
    // Strikes out both the mask pictures of the nodes and the files of the sightings. The
    // parameter is there so that the same function can serve as `student.onLine`.
    const auto look = [&unused](std::string_view /*line*/) {
        forEachLeaf(stage().root, [&](const Node& node) { unused.erase(std::string(node.mask.picture)); });
        for (const Sighting& seen : sightings(&stage().root)) unused.erase(seen.file);
    };

    for (const Listing& listing : allPages()) {
        const Walkthrough& walkthrough = *findWalkthrough(listing.module.name);
        PageRun run(listing);
        for (const Miss& miss : walkthrough.misses) run.execute(miss.gestures);
        // The right answers follow the wrong ones, and the stage is looked at once, after 20 s
        // more.
        run.execute(walkthrough.gestures + wait(20s));
        look("");
    }
    Student student;
    student.onLine = look;
    playTopic(student, 1);
    student.open(1, Section::learn);
    student.tapMenuEntry("info");
    look("");

    EXPECT_THAT(unused, testing::IsEmpty()) << "delete their drawings, and any files left from an earlier build";
}

} // namespace
} // namespace sporivex::probe
