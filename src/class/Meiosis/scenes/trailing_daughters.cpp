/*
 * Lays pictures of trailing chromosomes over daughters that already stand in place, and plays them
 * by hiding one step as the next is shown.
 */
#include "class/Meiosis/scenes/trailing_daughters.h"

#include "class/furrow.h"

namespace sporivex::meiosis::parting {

// Place and turn are read from the daughters at the call, so pose them first. Odd indices are
// mirrored because the daughters are.
Nodes addTrailingDaughters(Layer& page, const Nodes& daughters, const std::string& suffix) {
    Nodes trailing;
    for (std::size_t i = 0; i < daughters.size(); ++i) {
        const Node& daughter = daughters[i];
        Node& picture =
            page.row("anaphase2 c" + std::to_string(i + 1) + " trailing" + suffix, {384, 384}, daughter.position)
                .turned(daughter.rotation)
                .hidden();
        if (i % 2 == 1) picture.mirrored();
        trailing.add(picture);
    }
    return trailing;
}

std::vector<Nodes> addTrailingFrames(Layer& page, const Nodes& daughters) {
    std::vector<Nodes> frames;
    for (std::size_t step = 0; step < trailingSteps; ++step) {
        frames.push_back(addTrailingDaughters(page, daughters, " " + std::to_string(step)));
    }
    return frames;
}

std::vector<Nodes> addStraighteningTrailingDaughters(Layer& page, const Nodes& daughters) {
    return furrow::inBetweensOfEach(daughters.size(), [&](std::size_t i, int step) -> Node& {
        return page.row("anaphase2 c" + std::to_string(i + 1) + " trailing straightening " + std::to_string(step),
                        {256, 256},
                        daughters[i].position);
    });
}

// For a `time` of 1600 ms each step lasts 180 ms. From 0 the eight steps take 1440 ms before
// `trailing` shows; from 5 the three that are left take 540. `frames` must not be empty, as its
// size is divided by, and `from` must lie within it.
Script trailBehind(const std::vector<Nodes>& frames, const Nodes& trailing, Millis time, std::size_t from) {
    // Each step an eighth of nine tenths of the pull, as the pictures are drawn.
    const Millis each = time * 9 / 10 / static_cast<Millis::rep>(frames.size());
    Scripts steps{hold(each)};
    for (std::size_t step = from + 1; step < frames.size(); ++step) {
        steps.push_back(hide(frames.at(step - 1)));
        steps.push_back(show(frames.at(step)));
        steps.push_back(hold(each));
    }
    steps.push_back(hide(frames.back()));
    steps.push_back(show(trailing));
    return sequence(std::move(steps));
}

} // namespace sporivex::meiosis::parting
