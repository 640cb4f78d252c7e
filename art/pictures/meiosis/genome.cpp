#include "pictures/meiosis/genome.h"

#include "studio/album.h"

#include <cmath>
#include <tuple>

namespace sporivex::art::meiosis {
namespace {

std::vector<Stretch> swappedStretch(const Chromatid& which) {
    if (!which.isRecombinant) return {};
    return {{which.of.pair.crossover, 1, which.of.homologColor}};
}

void rim(Canvas& c, const Path& spine, const ChromatidStyle& style) {
    c.glow(chromatidOutline(spine, style), hex(0xCFE4FF, 0.9), std::min(style.width * 0.13, 2.6));
}

} // namespace

ChromatidStyle styleOf(const Chromatid& which, double width) {
    return {.color = which.of.color,
            .width = width,
            .banding = which.of.pair.banding,
            .stretches = swappedStretch(which)};
}

double widthOf(const Pair& pair, double length) { return length * std::lerp(0.19, 0.125, pair.length); }

void rimmedChromatid(Canvas& c, const Path& spine, const ChromatidStyle& style) {
    rim(c, spine, style);
    chromatid(c, spine, style);
}

Path uprightSpine(const Pair& pair, Point centre, double length, int side) {
    const double width = widthOf(pair, length);
    return Path::trace([&](double t) {
        const double away = (t - pair.banding.centromere) * length / width;
        const double apart = 0.29 + 0.47 * (1 - std::exp(-away * away / 2.2));
        return centre + Point{side * apart * width, (t - 0.5) * length};
    });
}

void sisters(Canvas& c, const Chromosome& which, Crossover stage, const Path& left, const Path& right,
             double width) {
    const auto styleOn = [&](int side) {
        ChromatidStyle style = styleOf({which, stage == Crossover::after && side == which.innerSide}, width);
        style.showsCentromere = false;
        return style;
    };
    rim(c, left, styleOn(-1));
    rim(c, right, styleOn(1));
    chromatid(c, left, styleOn(-1));
    chromatid(c, right, styleOn(1));
    const double waist = which.pair.banding.centromere;
    centromere(c, mix(left.at(waist), right.at(waist), 0.5), {width * 1.15, width * 0.72},
               angleOf(left.normal(waist) + right.normal(waist)));
}

void chromosome(Canvas& c, const Chromosome& which, Crossover stage, Point centre, double length) {
    sisters(c, which, stage, uprightSpine(which.pair, centre, length, -1),
            uprightSpine(which.pair, centre, length, 1), widthOf(which.pair, length));
}

void chiasma(Canvas& c, const Chromosome& left, const Chromosome& right, double apart, double length,
             Strands strands) {
    const Pair& pair = left.pair;
    const double width = widthOf(pair, length);
    const Path leftInner = uprightSpine(pair, {-apart / 2, 0}, length, left.innerSide);
    const Path rightInner = uprightSpine(pair, {apart / 2, 0}, length, right.innerSide);
    const bool behind = strands == Strands::behind;
    // Behind, the crossing strands leave their chromatids only where the gap begins, so they can lie flatter.
    const double reach = behind ? 0.1 : 0.14;
    // Past the chiasma each homolog holds two chromatids of its own colour again: the end that its inner sister
    // got in the swap now lies along the other homolog, and the other's inner chromatid has crossed over to lie
    // along it with the end that it got. So those ends are painted over in the colour of the side they lie on.
    const auto repaint = [&](double from) {
        const Rect box = c.box();
        const auto past = c.clippedTo(Path::box({box.left, leftInner.at(from).y, box.right, box.bottom}));
        for (const auto& [inner, which] : {std::pair(leftInner, left), std::pair(rightInner, right)}) {
            ChromatidStyle style = styleOf(pure(which), width);
            style.showsCentromere = false;
            rimmedChromatid(c, inner, style);
        }
    };
    if (!behind) repaint(pair.crossover - reach * 0.25);
    // From above the crossover on one homolog to below it on the other: each band leaves its own chromatid
    // along it, swings across the gap and joins the other homolog's, so that the two make an X. Where they
    // cross, each turns to the colour of the end that it now carries.
    const auto crossing = [&](const Path& from, const Path& to) {
        const Point middle = (from.at(pair.crossover) + to.at(pair.crossover)) * 0.5;
        // Behind, the ends are hidden, so the strand runs straight at its chromatid rather than along it.
        if (behind) return Path::curve({from.at(pair.crossover - reach), middle, to.at(pair.crossover + reach)});
        return Path::curve({from.at(pair.crossover - reach), from.at(pair.crossover - reach * 0.55), middle,
                            to.at(pair.crossover + reach * 0.55), to.at(pair.crossover + reach)});
    };
    for (const auto& [from, to, which] :
         {std::tuple(rightInner, leftInner, right), std::tuple(leftInner, rightInner, left)}) {
        ChromatidStyle style = styleOf(recombinant(which), width * 0.86);
        style.stretches = {{0.5, 1, which.homologColor}};
        style.showsCentromere = false;
        style.pinch = 0;
        chromatid(c, crossing(from, to), style);
    }
    // Laid over the strands' ends, so that each strand is seen to leave its chromatid from behind it.
    if (behind) repaint(pair.crossover - reach - 0.06);
}

void unwound(Canvas& c, const Chromatid& which, const Path& spine, double width) {
    chromatin(c, spine,
              {.color = which.of.color,
               .width = width,
               .thread = width * 0.28,
               .pitch = width * 0.82,
               .seed = which.of.pair.banding.pattern,
               .stretches = swappedStretch(which)});
}

namespace {

/// How much wider a chiasma's box is than a chromosome's.
constexpr double chiasmaBoxShare = 2.2;

bool isLong(const Chromosome& which) { return which.pair.length == longPair.length; }

/// The short pair's boxes are nearly as tall as the long pair's, so it leaves some of them empty.
Drawing upright(const Chromosome& which, Crossover stage) {
    return [=](Canvas& c) { chromosome(c, which, stage, {}, c.size().height * (isLong(which) ? 0.98 : 0.86)); };
}

/// Where a chromosome of anaphase I is pulled from, in its own picture: its centromere sits where the tip of
/// its kinetochore microtubule lands (under it), and the pole lies that many degrees round from the picture's
/// x axis. The pages turn each picture as it moves, so this is the mean of where they leave it.
struct Pull {
    Point centromere;
    double toPole;
    /// Which way across the pull the long arms swing out, into the room that the box has on that side.
    double longSide;
};

Pull pullOf(const Chromosome& which) {
    if (which.color == blue.color) return {{7.6, -2}, 70, 1};
    if (which.color == pink.color) return {{-7, -3.5}, 106, -1};
    if (which.color == orange.color) return {{-7.4, -4}, -98, 1};
    return {{7.4, -3.5}, -74, -1};
}

/// Drawn to its pole by the centromere, with all four arms trailing behind it, away from the pole, in a
/// narrow V: the long arms on one side, the short arms close to the line of the pull. The recombinant sister
/// keeps its swapped end.
Drawing pulled(const Chromosome& which) {
    return [=](Canvas& c) {
        const bool isLongPair = isLong(which);
        // Shorter than at metaphase, since the pull leaves them little room in their boxes, yet as far apart in
        // length, so that each pole still gets one long and one short chromosome.
        const double length = isLongPair ? 42 : 31;
        const double width = widthOf(which.pair, length * 1.1);
        const Pull pull = pullOf(which);
        const Point toPole = polar(1, pull.toPole);
        const Point across = Point{-toPole.y, toPole.x} * pull.longSide;
        const auto spine = [&](double side) {
            return Path::trace([&](double t) {
                const double along = (t - which.pair.banding.centromere) * length;
                const double swept = std::hypot(along, 2.4) - 2.4;
                const double lateral = along > 0 ? 0.32 * along : 0.12 * along;
                const double apart = 0.3 + 0.12 * (1 - std::exp(-along * along / (2.2 * width * width)));
                const Point centre = pull.centromere + across * lateral - toPole * (swept * 0.9);
                return centre + across * (side * apart * width);
            });
        };
        sisters(c, which, Crossover::after, spine(-1), spine(1), width * 0.95);
    };
}

/// A coil that wanders as far as its box allows.
Drawing thread(const Chromatid& which) {
    return [=](Canvas& c) {
        constexpr double coil = 11.4;
        const double length = (c.size().height - 13) * (isLong(which.of) ? 1 : 0.84);
        const double sway = std::min(2.6, (c.size().width - coil) / 2 - 0.3);
        const Path spine = Path::trace([&](double t) {
            return Point{polar(sway, 60 + 430 * t).x, (t - 0.5) * length};
        });
        unwound(c, which, spine, coil);
    };
}

Size threadBox(const Chromosome& which) {
    if (which.color == blue.color) return quarter(84.5, 397);
    if (which.color == pink.color) return quarter(63, 410.5);
    return which.color == orange.color ? quarter(50, 379.5) : quarter(49.5, 365.5);
}

const Album genome("class/img_2_1/", [](Album& album) {
    for (std::size_t i = 0; i < chromosomes.size(); ++i) {
        const std::string name = "ch" + std::to_string(i + 1);
        const Chromosome& which = chromosomes.at(i);
        const Size box = isLong(which) ? quarter(139.5, 421) : quarter(124.5, 376);
        // The long pair fills the screen in the close-ups of the synaptonemal complex.
        album.add(name, box, upright(which, Crossover::before), isLong(which) ? 3 : 1);
        album.add("crossedover " + name, box, upright(which, Crossover::after), isLong(which) ? 3.4 : 1);
        album.add(name + "a", quarter(104.25, 200.25), pulled(partedChromosomes.at(i)));
    }
    // Over a tetrad whose homologs stand `apart` chromosome widths from each other: a little more than their
    // width late in prophase I, and further apart once the spindle holds them.
    const auto chiasmaOf = [&album](const std::string& name, const Chromosome& left, const Chromosome& right,
                                    double apart, double largestScale = 1.2) {
        const Size box =
            isLong(left) ? quarter(139.5 * chiasmaBoxShare, 421) : quarter(124.5 * chiasmaBoxShare, 376);
        const double height = isLong(left) ? 0.98 : 0.86;
        album.add(
            name, box,
            [=](Canvas& c) {
                chiasma(c, left, right, c.size().width / chiasmaBoxShare * apart, c.size().height * height);
            },
            largestScale);
    };
    chiasmaOf("chiasma long", blue, pink, 1.06);
    chiasmaOf("chiasma short", purple, orange, 1.1);
    chiasmaOf("chiasma long spindle", blue, pink, 1.18);
    chiasmaOf("chiasma short spindle", purple, orange, 1.18);
    chiasmaOf("chiasma long plate", blue, pink, 1.15);
    chiasmaOf("chiasma short plate", purple, orange, 1.5);
    // The close-up of the long pair in diplotene, whose homologs stand far apart but for their chiasma.
    album.add("chiasma long wide", quarter(279 * 1.7 * 3.4, 842 * 1.7), [](Canvas& c) {
        chiasma(c, blue, pink, c.size().width / 3.4 * 2.167, c.size().height * 0.98, Strands::behind);
    });
    // The pair of a question, shown large and close together.
    chiasmaOf("chiasma long close", blue, pink, 0.98, 1.3);
    for (std::size_t i = 0; i < threads.size(); ++i)
        album.add("chromatin" + std::to_string(i + 1), threadBox(threads.at(i).of), thread(threads.at(i)), 1.1);
});

} // namespace
} // namespace sporivex::art::meiosis
