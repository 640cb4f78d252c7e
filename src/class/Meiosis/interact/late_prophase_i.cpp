// Diplotene and diakinesis: the student takes the complex and the nucleus apart.

#include "class/Meiosis/scenes/first_division.h"
#include "class/chapters.h"
#include "class/furrow.h"
#include "page/interaction_page.h"

#include <array>
#include <string>
#include <vector>

namespace sporivex::meiosis {
namespace {

using namespace first_division;
using namespace first_division::activity;

Activity c_2_2_10_2() {
    auto page = InteractionPage::make(folder);
    // The lower bracket's bar runs below all four chromatids: a rim of light beneath the tetrad, along the outer
    // two, shows which two it names.
    auto& named = page->row("chromosomes outer lit", {560.25, 634.5}, at(-83, -32)).hidden();
    bracketedTetrad(*page);
    recombinantLabel(*page, aboveUpperBracket);
    auto& label = nonRecombinantLabel(*page);
    page->opening(fadeIn(named).over(250ms));

    page->dragToTarget({.parts = label, .slot = Slot::around(lowerBracket, {40, 40})},
                       moveTo(label, at(-75, 72)).over(250ms));

    return {std::move(page),
            "The two outer chromatids kept all of their own DNA. Drag the words Non-recombinant chromatids so "
            "that they sit centered on the lower gold bracket.",
            "2.2.10-2"};
}

/// How many pictures lie between the straight swapped ends of diplotene and their crossing.
constexpr int swingSteps = 7;
/// How long the crossing takes to slide up the crossed-over ends to its place, while the zipper fades.
constexpr Millis swingTime = 350ms;

/// For each pair, the long then the short, the frames of its crossing as it forms, each over the crossing's place.
std::array<std::vector<Nodes>, 2> swingingCrossings(Layer& page, const Nodes& crossings) {
    std::array<std::vector<Nodes>, 2> frames;
    const std::array<Size, 2> sizes{Size{inTheNucleus.blue.width * 2.2, inTheNucleus.blue.height},
                                    Size{inTheNucleus.purple.width * 2.2, inTheNucleus.purple.height}};
    const std::array<std::string, 2> names{"chiasma long swing ", "chiasma short swing "};
    for (std::size_t pair = 0; pair < 2; ++pair) {
        for (int step = 1; step <= swingSteps; ++step) {
            frames.at(pair).push_back(
                {page.row(names.at(pair) + std::to_string(step), sizes.at(pair), crossings[pair].position)
                     .hidden()});
        }
    }
    return frames;
}

Activity c_2_2_11() {
    auto page = InteractionPage::make(folder);
    cellWithRoomyNucleus(*page);
    crossedOver(*page, inTheNucleus, tetrads);
    // As each zipper goes, the homologs are seen to stay linked where they crossed over: the inner chromatids cross
    // between the homologs, and the crossing slides up from the tips of the swapped ends to where they were
    // exchanged, in one motion, while the zipper fades.
    const Nodes crossings = chiasmata(*page, inTheNucleus, tetrads).hidden();
    const auto swinging = swingingCrossings(*page, crossings);
    const Complexes complexes = synaptonemalComplexes(*page);
    prophaseColumns(*page, Substage::diplotene);

    const auto crossingForms = [&](std::size_t pair) {
        return sequence(furrow::stepThrough({}, swinging.at(pair), swingTime), show(crossings[pair]));
    };
    // The zipper takes a tap anywhere along it, as the student sees it.
    page->tapEach({{complexes.alongLongPair, together(fadeOut(complexes.alongLongPair), crossingForms(0))},
                   {complexes.alongShortPair, together(fadeOut(complexes.alongShortPair), crossingForms(1))}},
                  hold(1s));

    return {std::move(page),
            "In diplotene, the synaptonemal complex breaks down. Tap the green zipper between the homologs of each "
            "tetrad to take it apart.",
            "2.2.11"};
}

// Ever more broken envelopes lie over the whole one, and taps on the rim peel them off.
Activity c_2_2_12() {
    auto page = InteractionPage::make(folder);
    // The rounder envelope of diplotene lies over each of them, and goes with it.
    auto [envelope, whole] = cellWithRoomyNucleus(*page, true);
    crossedOver(*page, inTheNucleus, tetrads);
    chiasmata(*page, inTheNucleus, tetrads);
    const auto breaking = [&page](std::string_view picture) {
        auto& own = nucleus(*page, picture).hidden();
        return Nodes{own, roomyNucleus(*page, picture)};
    };
    const Nodes cracked = breaking("nucleus A2");
    const Nodes broken = breaking("nucleus A3");
    const Nodes crumbs = breaking("nucleus A4");
    auto& inside = page->hitCircle(envelope.position, 70);
    prophaseColumns(*page, Substage::diakinesis);

    Scripts steps{together(fadeTo(envelope, hitAreaAlpha).atOnce(), hide(whole)),
                  hide(cracked),
                  {},
                  hide(broken),
                  hide(crumbs)};
    for (std::size_t i = 0; i < steps.size(); ++i)
        steps[i] = sequence(call([i] { printLine(std::to_string(i)); }), steps[i]);
    page->tapSteps({{envelope, steps}}, hold().after(500ms), inside);

    return {std::move(page),
            "Diakinesis is the last stage of prophase I. Tap the nuclear envelope, the blue rim of the nucleus, "
            "five times at its upper left to break it down.",
            "2.2.12"};
}

Activity c_2_2_12_2() {
    auto page = InteractionPage::make(folder);
    membrane(*page);
    centrosomes(*page);
    auto& body = nucleolus(*page);
    crossedOver(*page, inTheNucleus, tetrads);
    chiasmata(*page, inTheNucleus, tetrads);
    prophaseColumns(*page, Substage::diakinesis);

    page->tapSteps({{body, {fadeTo(body, 0.66).atOnce(), fadeTo(body, 0.33).atOnce(), hide(body)}}}, hold(1s));

    return {std::move(page),
            "The nucleolus breaks down too. It is the dark ball below the orange chromosome: tap it three times.",
            "2.2.12-2"};
}

/// Where a tapped centrosome grows its aster. The aster's picture stands a little further in than the bare pair,
/// so its rays fade in where the aster will stay while the pair itself, a picture of its own, glides into their
/// middle: the pole shows one pair throughout, never the pair and the aster's own centrosome side by side. Once it
/// is there, the aster's picture, which draws the same pair on the same spot, takes over.
Script sprouting(Node& bare, Node& aster, Node& rays, Node& settling) {
    return together(fadeOut(bare),
                    fadeIn(aster),
                    sequence(call([&bare, &aster] {
                                 bare.isVisible = false;
                                 aster.isVisible = false;
                             }),
                             show(settling),
                             together(fadeIn(rays), moveTo(settling, aster.position)),
                             call([&aster] { aster.isVisible = true; }),
                             hide({settling, rays})));
}

Activity c_2_2_13() {
    auto page = InteractionPage::make(folder);
    membrane(*page);
    const Poles bare = centrosomes(*page);
    const Poles sprouted = mtocs(*page);
    Nodes{sprouted.left, sprouted.right}.hidden();
    auto& raysOnTheRight = page->row("microtubuleA rays", {122, 137}, sprouted.right.position).hidden();
    auto& raysOnTheLeft = page->row("microtubuleB rays", {114, 151}, sprouted.left.position).hidden();
    const Poles settling = centrosomes(*page);
    Nodes{settling.left, settling.right}.hidden();
    crossedOver(*page, inTheNucleus, tetrads);
    chiasmata(*page, inTheNucleus, tetrads);
    prophaseColumns(*page, Substage::diakinesis);

    page->tapEach({{bare.right, sprouting(bare.right, sprouted.right, raysOnTheRight, settling.right)},
                   {bare.left, sprouting(bare.left, sprouted.left, raysOnTheLeft, settling.left)}},
                  hold(1s));

    return {std::move(page),
            "Each centrosome is a microtubule organizing center (MTOC). Tap the centrioles at both ends of the "
            "cell to grow astral microtubules.",
            "2.2.13"};
}

} // namespace

Chapter lateProphaseIActivities() {
    return {PAGE(c_2_2_10_2), PAGE(c_2_2_11), PAGE(c_2_2_12), PAGE(c_2_2_12_2), PAGE(c_2_2_13)};
}

} // namespace sporivex::meiosis
