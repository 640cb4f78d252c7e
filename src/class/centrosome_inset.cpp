/*
 * Builds a layer holding a window picture, the microtubules, a stack of equal centriole pictures
 * and the captions with their leaders, and hands back the layer with the topmost pair, so that the
 * calling page can animate both.
 */
#include "class/centrosome_inset.h"

namespace sporivex {

// `centriolePairs` must be at least 1, since the last pair is picked by its index.
CentrosomeInset centrosomeInset(Layer& page, std::size_t centriolePairs) {
    auto& window = page.layer();
    window.row("class/img_2_1/window", {1230, 700.5}, at(2, -5));
    window.row("class/img_1_1/microtubules", {1098, 694.8}, at(-4, -2));
    const Nodes pairs =
        window.table(ImageTable(centriolePairs, {"class/img_2_1/centriole colour", {410, 233.5}, at(5, -2)}));

    constexpr Color ink = Color::grey(0.2);
    window.caption("Mother centriole", 12, at(-49, -52), ink);
    window.caption("Daughter centriole", 12, at(53, 48), ink);
    window.caption("Microtubules", 12, at(82, -53), ink);
    window.line(at(-49, -40), at(-25, -22), 2, ink);
    window.line(at(44, 37), at(16, 11), 2, ink);
    window.line(at(88, -39), at(47, -27), 2, ink);
    // Two leaders start from the one point by "Microtubules". The end of each of the four lines is
    // written again in the loop below, so a moved end must be changed in both places.
    window.line(at(88, -39), at(77, -7), 2, ink);
    // Each leader ends in a dot on what it names, as every label does.
    for (const Point end : {at(-25, -22), at(16, 11), at(47, -27), at(77, -7)}) window.circle(end, 2.4, ink);
    return {window, pairs[centriolePairs - 1]};
}

} // namespace sporivex
