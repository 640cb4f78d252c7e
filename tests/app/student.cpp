/*
 * Plays the app through what is on the screen: a control is looked up by name among the sightings,
 * tapped at its centre, and given time to take effect. `finish` follows a page's walkthrough,
 * `turnPage` goes on from there, and `finishSection` alternates the two over the catalogue.
 * Whether a page has ended is read from the host's happenings. A missing control or a page that
 * does not end once is thrown as an error.
 */
#include "app/student.h"

namespace sporivex::probe {

Gestures narratedGestures(std::string_view page) {
    Gestures gestures = findWalkthrough(page)->gestures;
    // A page's own arrow keeps to the corner of the screen, wherever that is.
    std::replace(gestures.begin(), gestures.end(), tapOwnArrow()[0], tap({_RHT - 24.5, _BTM - 36})[0]);
    return gestures;
}

Sighting Student::control(std::string_view name) const {
    const auto all = sightings(subject());
    // Searched from the back, where the topmost sightings are.
    const auto found =
        std::find_if(all.rbegin(), all.rend(), [&](const Sighting& seen) { return seen.name == name; });
    if (found == all.rend()) throw std::runtime_error("no control is named " + std::string(name));
    return *found;
}

bool Student::sees(std::string_view text) const {
    const auto all = sightings(subject());
    return std::any_of(all.begin(), all.end(),
                       [&](const Sighting& seen) { return seen.alpha > 0 && seen.text == text; });
}

void Student::use(std::string_view name) {
    tapControl(name);
    execute(wait(name == "next" || name == "prev" ? 20ms : 320ms));
}

void Student::tapMenuEntry(std::string_view name) {
    use("menu");
    tapControl(name);
}

void Student::open(int topic, Section section, bool takesBreak) {
    use("topic" + std::to_string(topic));
    if (section == Section::learn) use("learn");
    tapControl(section == Section::learn  ? (takesBreak ? "yes" : "no")
               : section == Section::test ? "test"
                                          : "interact");
    execute(wait(270ms));
}

void Student::finish(std::string_view page) {
    // Counted against the number before, so earlier pages do not matter, and a page that ends
    // twice fails like one that does not end.
    const auto endsBefore = host.texts(Happening::Kind::endOfPage).size();
    execute(narratedGestures(page) + wait(findWalkthrough(page)->endsAfter));
    if (host.texts(Happening::Kind::endOfPage).size() != endsBefore + 1) {
        throw std::runtime_error(std::string(page) + " did not end once");
    }
}

void Student::turnPage(Section section) {
    if (section == Section::interact) {
        execute(wait(1020ms));
    } else {
        use("next");
    }
}

void Student::finishSection(Section section) {
    const auto& pages = catalogue(G_topic, section);
    for (const PageModule& page : pages) {
        finish(page.name);
        // Compares addresses, so the last page is told apart even from one of the same name; it is
        // not turned.
        if (&page != &pages.back()) turnPage(section);
    }
}

std::vector<std::string> Student::console() {
    auto lines = host.texts(Happening::Kind::console);
    // Only console lines are removed: `finish` still needs the recorded page ends.
    std::erase_if(host.happenings, [](const Happening& any) { return any.kind == Happening::Kind::console; });
    return lines;
}

std::ptrdiff_t Student::timesHeard(std::string_view sound) const {
    const auto sounds = host.texts(Happening::Kind::sound);
    return std::count(sounds.begin(), sounds.end(), sound);
}

} // namespace sporivex::probe
