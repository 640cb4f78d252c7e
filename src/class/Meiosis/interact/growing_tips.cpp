#include "class/Meiosis/interact/growing_tips.h"

#include <array>
#include <cmath>
#include <string_view>

namespace sporivex::meiosis {
namespace {

struct Ahead {
    std::string_view picture;
    /// How much further than the fibers' own its mask has uncovered.
    double by;
};
constexpr std::array<Ahead, 2> copies{
    {{"microtubule polar 1 tips ahead", 4.5}, {"microtubule polar 1 tips between", 2}}};

} // namespace

Nodes staggeredTips(Layer& layer, const Node& fibers) {
    // A row's picture shows at a quarter of its source size.
    const Rect box = fibers.bounds();
    Nodes tips;
    for (const Ahead& copy : copies) {
        tips.add(layer.row(copy.picture, {box.width() * 4, box.height() * 4}, fibers.position)
                     .turned(fibers.rotation)
                     .scaled(fibers.scale.x, fibers.scale.y));
    }
    return tips;
}

Pull growWithStaggeredTips(const Grow& grow, const Nodes& tips) {
    Node& fibers = grow.fibers.first();
    const double forward = std::copysign(1.0, grow.rest);
    std::vector<Pull> ahead;
    for (std::size_t i = 0; i < copies.size(); ++i) {
        const double rest = grow.rest + forward * copies.at(i).by;
        Node& tip = tips[i].masked(fibers.mask, {rest, fibers.maskOffset.y});
        tip.maskScale = fibers.maskScale;
        tip.maskFeather = fibers.maskFeather;
        ahead.push_back(Grow{.handle = grow.handle,
                             .fibers = tip,
                             .way = grow.way,
                             .distance = grow.distance,
                             .rest = rest,
                             .pace = grow.pace,
                             .follows = grow.follows});
    }

    Pull pull = grow;
    pull.feedback = [own = pull.feedback, ahead](double dx) {
        Scripts all{own(dx)};
        for (const Pull& copy : ahead) all.push_back(copy.feedback(dx));
        return together(std::move(all));
    };
    Scripts back{pull.fellShort};
    for (const Pull& copy : ahead) back.push_back(copy.fellShort);
    pull.fellShort = together(std::move(back));
    // Once the fibers are uncovered to their ends the copies lie wholly on them, and go. A pull that passes
    // before that leaves them, staggered, where it stopped.
    const double uncovered = fibers.bounds().width() / 2 + 128 * fibers.maskScale.x;
    pull.passed = together(pull.passed, call([&fibers, tips, forward, uncovered] {
                               if (forward * fibers.maskOffset.x >= uncovered) tips.hidden();
                           }));
    return pull;
}

} // namespace sporivex::meiosis
