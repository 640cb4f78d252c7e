/*
 * Joins the chapters of four topics into lists of pages and looks those lists up by topic and
 * section. Each topic function fills three lists whose places match the values of `Section`:
 * lessons at 0, activities at 1, questions at 2. `catalogue` builds the whole table on its first
 * call and keeps it, so the references it returns stay good on later calls. The order of the
 * chapters in a `joined` call is the order of their pages.
 */
#include "class/chapters.h"

#include <array>

namespace sporivex {
namespace {

/// Learn, interact, test.
using Topic = std::array<std::vector<PageModule>, 3>;

std::vector<PageModule> joined(std::initializer_list<Chapter> chapters) {
    std::vector<PageModule> pages;
    for (const Chapter& chapter : chapters) pages.insert(pages.end(), chapter.begin(), chapter.end());
    return pages;
}

Topic introductionTopic() {
    using namespace introduction;
    return {joined({genomeLessons(), karyotypesLessons(), chromosomeSetsLessons()}),
            joined({zoomingInActivities(), sortingActivities()}),
            questions()};
}

// The using directive stays inside the function because names such as `questions` occur in more
// than one topic; at file scope the calls would be ambiguous.
Topic mitosisTopic() {
    using namespace mitosis;
    return {joined({cellCycleLessons(),
                    interphaseLessons(),
                    prophaseLessons(),
                    spindleLessons(),
                    plantBandLessons(),
                    metaphaseLessons(),
                    anaphaseLessons(),
                    cytokinesisLessons()}),
            joined({interphaseActivities(), prophaseActivities(), spindleActivities(), telophaseActivities()}),
            questions()};
}

Topic meiosisTopic() {
    using namespace meiosis;
    return {joined({lifeCycleLessons(),
                    interphaseLessons(),
                    crossingOverLessons(),
                    lateProphaseILessons(),
                    metaphaseILessons(),
                    telophaseILessons(),
                    prophaseIILessons(),
                    metaphaseIILessons(),
                    telophaseIILessons(),
                    gametesLessons()}),
            joined({interphaseActivities(),
                    crossingOverActivities(),
                    lateProphaseIActivities(),
                    spindleActivities(),
                    metaphaseIActivities(),
                    telophaseIActivities(),
                    prophaseIIActivities(),
                    metaphaseIIActivities(),
                    telophaseIIActivities(),
                    gametesActivities()}),
            questions()};
}

Topic binaryTopic() {
    using namespace binary;
    return {joined({fissionLessons(), conjugationLessons()}),
            joined({fissionActivities(), conjugationActivities()}),
            questions()};
}

} // namespace

const std::vector<PageModule>& catalogue(int topic, Section section) {
    // The place in this list is the topic number less one, so the order here must not change on
    // its own.
    static const std::array<Topic, topicCount> topics{
        introductionTopic(), mitosisTopic(), meiosisTopic(), binaryTopic()};
    // `catalogue(2, Section::interact)` reads place 1 of topic place 1, the mitosis activities.
    // Topic 0 wraps to a huge index in the cast, so `at` throws `std::out_of_range` for it, as it
    // does for 5.
    return topics.at(static_cast<std::size_t>(topic - 1)).at(static_cast<std::size_t>(section));
}

} // namespace sporivex
