#include "pictures/meiosis/genome.h"

#include "studio/album.h"

#include <algorithm>
#include <cmath>
#include <numbers>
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

namespace {

/// Two sisters drawn in the styles given, their shared centromere over both.
void styledSisters(Canvas& c, const Chromosome& which, const Path& left, const Path& right, double width,
                   const ChromatidStyle& leftStyle, const ChromatidStyle& rightStyle) {
    rim(c, left, leftStyle);
    rim(c, right, rightStyle);
    chromatid(c, left, leftStyle);
    chromatid(c, right, rightStyle);
    const double waist = which.pair.banding.centromere;
    centromere(c, mix(left.at(waist), right.at(waist), 0.5), {width * 1.15, width * 0.72},
               angleOf(left.normal(waist) + right.normal(waist)));
}

} // namespace

void sisters(Canvas& c, const Chromosome& which, Crossover stage, const Path& left, const Path& right,
             double width) {
    const auto styleOn = [&](int side) {
        ChromatidStyle style = styleOf({which, stage == Crossover::after && side == which.innerSide}, width);
        style.showsCentromere = false;
        return style;
    };
    styledSisters(c, which, left, right, width, styleOn(-1), styleOn(1));
}

void chromosome(Canvas& c, const Chromosome& which, Crossover stage, Point centre, double length) {
    sisters(c, which, stage, uprightSpine(which.pair, centre, length, -1),
            uprightSpine(which.pair, centre, length, 1), widthOf(which.pair, length));
}

void chiasma(Canvas& c, const Chromosome& left, const Chromosome& right, double apart, double length,
             Strands strands, double swing, double filled, Forming forming) {
    const Pair& pair = left.pair;
    const double width = widthOf(pair, length);
    const double x = pair.crossover;
    const Path leftInner = uprightSpine(pair, {-apart / 2, 0}, length, left.innerSide);
    const Path rightInner = uprightSpine(pair, {apart / 2, 0}, length, right.innerSide);
    // How far along the homologs the crossing runs on each side of the crossover: further across a wider gap,
    // so that the strands cross at much the same slant.
    const double gap = rightInner.at(x).x - leftInner.at(x).x;
    const double clear = pair.banding.centromere + 0.055;
    const double most = x - clear - 0.015;
    // Over a cut, the strands lie on the chromatids at its edges.
    const double reach =
        strands == Strands::overACut ? most : std::min(std::clamp(0.45 * gap / length + 0.05, 0.1, 0.2), most);
    const Rect box = c.box();
    const auto between = [&](double from, double to) {
        return Path::box({box.left, leftInner.at(from).y, box.right, leftInner.at(to).y});
    };
    // Each inner chromatid is one strand: it runs down its own homolog, swings across the gap at the crossover and
    // goes on down the other homolog. It changes colour where the strands cross, since the end beyond is the one
    // that the other homolog gave it, so that below the crossing each homolog is again one colour, its own.
    // Halfway through a swing the two ends would lie exactly on each other, so each swings at a slant, its tip
    // ahead of the part nearer the crossing, most of all halfway. So the two cross as an X halfway along the
    // swapped ends, and their tips lie apart at every frame, each moving on in even steps.
    const double lead = 0.16 * std::sin(std::numbers::pi * swing);
    const double pivot = (x + reach + 1) / 2;
    // Sliding up, the strands keep the finished crossing's slant at every moment and only its middle moves: from
    // just above the tips, so that the ends have passed each other at once, to the crossover. Above it each strand
    // lies straight down its own homolog, on the chromatid that the picture beneath draws; below it, on the other
    // homolog. So two strands cross as an X in every frame, with four ends below it, and no two ends ever lie
    // along each other.
    const bool slides = forming == Forming::slidesUp;
    // It starts high enough that the whole crossing lies above the tips: below it each swapped end already lies
    // along the other homolog, so the four ends are apart at the bottom from the first frame on.
    const double firstMiddle = std::min(0.96, 0.98 - 1.5 * reach);
    const double middle = slides ? std::lerp(firstMiddle, x, swing) : x;
    const auto strand = [&](const Path& from, const Path& to, double first, double last) {
        return Path::trace([&](double s) {
            const double t = std::lerp(first, last, s);
            const double u = std::clamp((t - (middle - reach)) / (2 * reach), 0.0, 1.0);
            const double eased = u * u * (3 - 2 * u);
            const double reached = slides ? 1 : std::clamp(swing + lead * (t - pivot) / (1 - pivot), 0.0, 1.0);
            return mix(from.at(t), to.at(t), reached * eased);
        });
    };
    // A chromatid's bands and coils are laid out by the share of its length, and the swing makes a strand longer
    // than the chromatid under it. So each strand is drawn twice, each as long as a chromatid: once from the tip
    // of the short arm, which lies exactly on the chromatid that it leaves, and once ending at the tip of the long
    // arm, which lies exactly on the one that it joins. They meet where the strands cross.
    const double chromatidLength = leftInner.length();
    const auto asLongAs = [&](const Path& from, const Path& to, bool fromTheTop) {
        double shorter = 0;
        double longer = 0.9;
        for (int i = 0; i < 40; ++i) {
            const double cut = (shorter + longer) / 2;
            const Path part = fromTheTop ? strand(from, to, 0, 1 - cut) : strand(from, to, cut, 1);
            (part.length() > chromatidLength ? shorter : longer) = cut;
        }
        return fromTheTop ? strand(from, to, 0, 1 - longer) : strand(from, to, longer, 1);
    };
    const auto plain = [&](const Chromosome& which) {
        ChromatidStyle style = styleOf(pure(which), width);
        style.showsCentromere = false;
        return style;
    };
    // Clear of the centromere, which lies over the chromatids.
    const double top = clear;
    const double bottom = 1.02;
    // Under the crossing, the chromatids beneath hold their swapped ends in place, as they will once the homologs
    // part: here each homolog's own colour lies over them, so that no end shows on the side that it has left. It
    // starts where a cut would, so that it also fills a cut that is still there where the gap has closed.
    // While the crossing slides up over the straight chromosomes of a page, it starts where the strands leave
    // those chromatids, under the strands, so that its edge never shows: the little that the strands leave of it
    // at both sides of the X is the homolog's own colour, as in the finished crossing, from the first frame on.
    if (strands == Strands::over || filled > 0) {
        const auto sheet = c.sheet(strands == Strands::over ? 1 : filled);
        const auto below =
            c.clippedTo(between(slides ? std::max(top, middle - reach) : std::max(crossingCutFrom, top), bottom));
        for (const auto& [inner, which] : {std::pair(leftInner, left), std::pair(rightInner, right)})
            chromatid(c, inner, plain(which));
    }
    // Each strand changes colour where the two cross.
    const auto downAt = [&](const Path& from, const Path& to) {
        const Path whole = strand(from, to, 0, 1);
        const Point along = whole.at(x + 0.01) - whole.at(x - 0.01);
        return std::pair(whole.at(x), along * (1 / std::hypot(along.x, along.y)));
    };
    const auto beforeOrAfter = [&](const Path& from, const Path& to, const Point& edge, bool isBefore) {
        const auto [middle, down] = downAt(from, to);
        Point away{-edge.y, edge.x};
        if ((away.x * down.x + away.y * down.y > 0) == isBefore) away = away * -1;
        const double far = 4 * c.size().height;
        return Path::polygon({middle + edge * far, middle - edge * far, middle - edge * far + away * far,
                              middle + edge * far + away * far});
    };
    // Each cuts across itself where the two cross. Beneath, that cut lies within the width of the strand on top,
    // which hides it; before the strands have swung far enough to cross, it is a clean cut like the other's.
    const Point onTop = downAt(leftInner, rightInner).second;
    const Point beneath = downAt(rightInner, leftInner).second;
    // Below, only the picture's edge: a slanted end's rounded tip reaches lower than the tip of its chromatid's
    // spine, and a cut there would square it off while it swings.
    const auto ends = c.clippedTo(Path::box({box.left, leftInner.at(top).y, box.right, box.bottom}));
    for (const auto& [from, to, fromWhich, toWhich, edge] :
         {std::tuple(rightInner, leftInner, right, left, Point{-beneath.y, beneath.x}),
          std::tuple(leftInner, rightInner, left, right, Point{-onTop.y, onTop.x})}) {
        for (const bool fromTheTop : {true, false}) {
            const auto half = c.clippedTo(beforeOrAfter(from, to, edge, fromTheTop));
            // Over a cut, nothing beneath gives the strands their faint light.
            const Path spine = asLongAs(from, to, fromTheTop);
            const ChromatidStyle style = plain(fromTheTop ? fromWhich : toWhich);
            strands == Strands::overACut ? rimmedChromatid(c, spine, style) : chromatid(c, spine, style);
        }
    }
}

void unwound(Canvas& c, const Chromatid& which, const Path& spine, double width, Tightness tightness) {
    chromatin(c, spine,
              {.color = which.of.color,
               .width = width,
               .thread = width * tightness.thread,
               .pitch = width * tightness.pitch,
               .seed = which.of.pair.banding.pattern,
               .stretches = swappedStretch(which)});
}

ThreadCoil threadCoilOf(const Chromosome& which) {
    // The copy lies this far across each thread and this far along it: blue 18 and 9, orange 14.6 and 5.3,
    // purple 12 and 1, pink 14 and 1. The orange box is narrower than its copy lies away; its ties bridge the
    // rest. Every thread is as thick.
    struct Coil {
        double width, pitch;
    };
    const Coil coil = which.color == blue.color     ? Coil{18.8, 9}
                      : which.color == orange.color ? Coil{12.3, 10.6}
                      : which.color == pink.color   ? Coil{14.8, 9.3}
                                                    : Coil{12.2, 9.3};
    return {coil.width, {.thread = 3.2 / coil.width, .pitch = coil.pitch / coil.width}};
}

Path threadSpine(const Chromatid& which, Size box) {
    const double length = (box.height - 13) * (which.of.pair.length == longPair.length ? 1 : 0.84);
    const double sway = std::clamp((box.width - threadCoilOf(which.of).width) / 2 - 0.3, 0.0, 2.6);
    return Path::trace([&](double t) { return Point{polar(sway, 60 + 430 * t).x, (t - 0.5) * length}; });
}

Size threadBox(const Chromosome& which) {
    if (which.color == blue.color) return quarter(84.5, 397);
    if (which.color == pink.color) return quarter(63, 410.5);
    return which.color == orange.color ? quarter(50, 379.5) : quarter(49.5, 365.5);
}

namespace {

/// How many frames the close-up's crossing takes to shrink back into the nucleus.
constexpr int shrinkFrames = 16;

/// How many frames the close-up's crossing takes to swing into place; the last is "chiasma long wide".
constexpr int wideSwingFrames = 12;

/// How much taller than the pair the boxes of the close-up's crossing are while it swings.
constexpr double wideSwingRoom = 1.12;

/// How many frames the crossings of diplotene take to form as the zipper goes; the last is the whole crossing.
constexpr int diploteneSwingFrames = 8;

/// How much wider a chiasma's box is than a chromosome's.
constexpr double chiasmaBoxShare = 2.2;

bool isLong(const Chromosome& which) { return which.pair.length == longPair.length; }

/// How many frames a chiasma takes to close in behind the homolog in front as its pair turns round, and the gap,
/// in chromosome widths at their whole width, at which that homolog hides it. The pages time the frames by these.
constexpr int closingFrames = 6;
double closedGap(const Chromosome& which) { return isLong(which) ? 0.56 : 0.546; }

/// The short pair's boxes are nearly as tall as the long pair's, so it leaves some of them empty.
Drawing upright(const Chromosome& which, Crossover stage) {
    return [=](Canvas& c) { chromosome(c, which, stage, {}, c.size().height * (isLong(which) ? 0.98 : 0.86)); };
}

/// Before it crosses over, the short pair stands in zygotene in boxes so small and so near the nuclear envelope
/// that a chromosome filling its box would touch the envelope with the tips of its arms. So each is drawn as
/// slender as the long pair, its arms a little less splayed, and towards the side of its box where its homolog
/// stands, so that the two lie close as synapsis has it and the outer arms stay clear of the envelope.
void slenderChromosome(Canvas& c, const Chromosome& which, double length) {
    const double width = length * 0.125;
    const Point centre{which.innerSide * shortPairLean, 0};
    const auto spine = [&](int side) {
        return Path::trace([=, &which](double t) {
            const double away = (t - which.pair.banding.centromere) * length / width;
            const double apart = 0.29 + 0.35 * (1 - std::exp(-away * away / 2.2));
            return centre + Point{side * apart * width, (t - 0.5) * length};
        });
    };
    sisters(c, which, Crossover::before, spine(-1), spine(1), width);
}

/// The short pair as it crosses over, `share` of the way: each chromosome stands up from the slender shape of
/// zygotene to the upright one of pachytene, so that its outline moves as one instead of showing both, while
/// its inner sister takes its homolog's colour from the tip up, as far towards the crossover: the swapped end
/// comes in from the end, so no patch of the other colour ever floats in mid-arm.
void crossingShortChromosome(Canvas& c, const Chromosome& which, double share) {
    const double length = c.size().height * 0.86;
    const double width = std::lerp(length * 0.125, widthOf(which.pair, length), share);
    const Point centre{which.innerSide * shortPairLean * (1 - share), 0};
    const double spread = std::lerp(0.35, 0.47, share);
    const auto spine = [&](int side) {
        return Path::trace([=, &which](double t) {
            const double away = (t - which.pair.banding.centromere) * length / width;
            const double apart = 0.29 + spread * (1 - std::exp(-away * away / 2.2));
            return centre + Point{side * apart * width, (t - 0.5) * length};
        });
    };
    const double crossover = which.pair.crossover;
    const auto styleOn = [&](int side) {
        ChromatidStyle style = styleOf(pure(which), width);
        if (side == which.innerSide && share > 0)
            style.stretches = {{std::lerp(1.0, crossover, share), 1.0, which.homologColor}};
        style.showsCentromere = false;
        return style;
    };
    styledSisters(c, which, spine(-1), spine(1), width, styleOn(-1), styleOn(1));
}

Drawing beforeCrossingOver(const Chromosome& which) {
    if (isLong(which)) return upright(which, Crossover::before);
    return [=](Canvas& c) { slenderChromosome(c, which, c.size().height * 0.86); };
}

/// Where a chromosome of anaphase I is pulled from, in its own picture: its centromere sits where the tip of
/// its kinetochore microtubule lands (under it), and the pole lies that many degrees round from the picture's
/// x axis. The pages turn each picture as it moves, so this is the mean of where they leave it.
struct Pull {
    Point centromere;
    double toPole;
    /// Which way across the pull the long arms swing out: away from the homolog that it leaves, so that the
    /// two never cross as they part.
    double longSide;
    /// How far the long arms swing out across the pull, for each unit that they trail behind the centromere.
    double longSpread = 0.6;
};

Pull pullOf(const Chromosome& which) {
    if (which.color == blue.color) return {{7.6, -2}, 70, 1, 0.3};
    if (which.color == pink.color) return {{-7, -3.5}, 106, -1, 0.3};
    if (which.color == orange.color) return {{-7.4, -4}, -98, -1};
    return {{7.4, -3.5}, -74, 1};
}

/// Drawn to its pole by the centromere, with its arms trailing behind it, away from the pole, in an open V: the
/// long arms to one side of the pull, the short arms to the other. It is as long and as wide as on the plate, so
/// that it reads as the same chromosome, bent where the fiber holds it; the sisters lie a little apart towards
/// their tips, held together at the centromere. The recombinant sister keeps its swapped end.
double pulledLength(const Chromosome& which) { return isLong(which) ? 65 : 51; }

/// One sister of it, in its own picture.
Path pulledSpine(const Chromosome& which, double side) {
    const double length = pulledLength(which);
    const double width = widthOf(which.pair, length);
    const Pull pull = pullOf(which);
    const Point toPole = polar(1, pull.toPole);
    const Point across = Point{-toPole.y, toPole.x} * pull.longSide;
    return Path::trace([=](double t) {
        const double along = (t - which.pair.banding.centromere) * length;
        // Round the bend at the centromere, and straight beyond it.
        const double swept = std::hypot(along, 3.5) - 3.5;
        const double lateral = along > 0 ? pull.longSpread * along : 0.55 * along;
        const double away = along / width;
        const double apart = 0.3 + 0.14 * (1 - std::exp(-away * away / 2.2));
        const Point centre = pull.centromere + across * lateral - toPole * (swept * 0.7);
        return centre + across * (side * apart * width);
    });
}

void pulledChromosome(Canvas& c, const Chromosome& which) {
    sisters(c, which, Crossover::after, pulledSpine(which, -1), pulledSpine(which, 1),
            widthOf(which.pair, pulledLength(which)));
}

Point rotated(Point p, double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    return {p.x * std::cos(radians) - p.y * std::sin(radians), p.x * std::sin(radians) + p.y * std::cos(radians)};
}

constexpr int relaxingSteps = 9;

/// How many pictures a chromosome of anaphase I bends through as its fiber starts to pull; and where it stood on
/// the plate, from the place where its pulled picture starts, "ch1a" to "ch4a".
constexpr int bendingSteps = 6;
constexpr std::array<Point, 4> onThePlateFromPulled{{{-2, -2}, {2, -2}, {2, -6}, {-3, -10}}};

/// How many pictures the short pair's crossing over steps through; the first lies on the chromosome before it,
/// the last on the crossed-over one.
constexpr int crossingOverSteps = 8;

/// Where a chromosome drawn to its pole in anaphase I is left, as seen from the place where it stands upright
/// at its pole in telophase I, and how far it is turned there.
struct Left {
    Point place;
    double degrees;
};

/// How long a chromosome stands on the page once upright at its pole: its picture, twice as large, fills
/// nearly all of the height of its box.
double uprightLength(const Chromosome& which) { return isLong(which) ? 0.98 * 210.5 / 4 : 0.86 * 168.4 / 4; }

/// The pulled chromosome `share` of the way to upright as the spindle lets go: its arms swing round its
/// centromere, each as one, from trailing behind it to straight above and below it, while it shrinks to its
/// size at the pole and turns upright. Drawn in page units about the place where it ends.
void relaxingChromosome(Canvas& c, const Chromosome& which, Left left, double share) {
    const double length = uprightLength(which);
    const double waist = which.pair.banding.centromere;
    const auto fromSpine = [&](double side) {
        const Path spine = pulledSpine(which, side);
        return Path::trace([=](double t) { return left.place + rotated(spine.at(t), left.degrees); });
    };
    const std::array<Path, 2> from{fromSpine(-1), fromSpine(1)};
    const std::array<Path, 2> to{uprightSpine(which.pair, {}, length, -1), uprightSpine(which.pair, {}, length, 1)};
    const Point fromMiddle = mix(from[0].at(waist), from[1].at(waist), 0.5);
    const Point toMiddle = mix(to[0].at(waist), to[1].at(waist), 0.5);
    const auto wrap = [](double degrees) { return std::remainder(degrees, 360.0); };
    // Each arm swings as one, the shorter way round from where its tips point to where they will.
    const auto swingOf = [&](double tip) {
        const Point a = mix(from[0].at(tip), from[1].at(tip), 0.5) - fromMiddle;
        const Point b = mix(to[0].at(tip), to[1].at(tip), 0.5) - toMiddle;
        return wrap(angleOf(b) - angleOf(a));
    };
    const double shortSwing = swingOf(0);
    const double longSwing = swingOf(1);
    const Point middle = mix(fromMiddle, toMiddle, share);
    const auto spineAt = [&](int i) {
        return Path::trace([&, i](double t) {
            const Point a = from.at(i).at(t) - fromMiddle;
            const Point b = to.at(i).at(t) - toMiddle;
            const double swing = t < waist ? shortSwing : longSwing;
            const double turn = swing + wrap(angleOf(b) - angleOf(a) - swing);
            const double radius = std::lerp(std::hypot(a.x, a.y), std::hypot(b.x, b.y), share);
            return middle + polar(radius, angleOf(a) + turn * share);
        });
    };
    const double width = std::lerp(widthOf(which.pair, pulledLength(which)), widthOf(which.pair, length), share);
    sisters(c, which, Crossover::after, spineAt(0), spineAt(1), width);
}

/// The pages show each pulled chromosome in a box too small for it: this picture draws in it what the box holds,
/// and the trailing picture, laid on it at the same place and turn, the whole.
Drawing pulled(const Chromosome& which) {
    return [=](Canvas& c) { pulledChromosome(c, which); };
}

/// A coil that wanders as far as its box allows.
Drawing thread(const Chromatid& which) {
    return [=](Canvas& c) {
        const ThreadCoil coil = threadCoilOf(which.of);
        unwound(c, which, threadSpine(which, c.size()), coil.width, coil.tightness);
    };
}

const Album genome("class/img_2_1/", [](Album& album) {
    for (std::size_t i = 0; i < chromosomes.size(); ++i) {
        const std::string name = "ch" + std::to_string(i + 1);
        const Chromosome& which = chromosomes.at(i);
        const Size box = isLong(which) ? quarter(139.5, 421) : quarter(124.5, 376);
        // The long pair fills the screen in the close-ups of the synaptonemal complex.
        album.add(name, box, beforeCrossingOver(which), isLong(which) ? 3 : 1);
        album.add("crossedover " + name, box, upright(which, Crossover::after), isLong(which) ? 3.4 : 1);
        // Each homolog as its pair changes sides, turned so far that its recombinant sister is hidden behind the
        // other: every stroke lies where it lies in the picture above, and only the swapped stretch takes the
        // homolog's own colour. So the two homologs that pass each other are each one colour, its own.
        album.add("crossedover " + name + " sister in front", box, upright(which, Crossover::before),
                  isLong(which) ? 3.4 : 1);
        if (!isLong(which)) {
            for (int step = 1; step <= crossingOverSteps; ++step) {
                album.add(name + " crossing over " + std::to_string(step), box, [which, step](Canvas& c) {
                    crossingShortChromosome(c, which, (step - 1.0) / (crossingOverSteps - 1));
                });
            }
        }
        album.add(name + "a", quarter(104.25, 200.25), pulled(partedChromosomes.at(i)));
        album.add(name + "a trailing", quarter(400, 400), pulled(partedChromosomes.at(i)));
    }
    // Anaphase I: as its fiber starts to pull, each chromosome bends from the upright homolog that stood on the
    // plate, turned round as the pair left it and drawn where it stood, into the shape in which it is pulled,
    // through these in-betweens. Each lies on the picture of the chromosome that is pulled, at its place and turn,
    // and the first draws the homolog on the plate stroke for stroke.
    for (std::size_t i = 0; i < partedChromosomes.size(); ++i) {
        const Chromosome which = partedChromosomes.at(i);
        // Turned round, its recombinant sister faces the other way.
        const Chromosome turned{which.pair, which.color, which.homologColor, -which.innerSide};
        const Point plate = onThePlateFromPulled.at(i);
        for (int step = 0; step < bendingSteps; ++step) {
            album.add("ch" + std::to_string(i + 1) + "a bending " + std::to_string(step), quarter(400, 400),
                      [turned, plate, step](Canvas& c) {
                          const auto there = c.at(plate);
                          relaxingChromosome(c, turned, {plate * -1, 0}, 1 - 1.0 * step / bendingSteps);
                      });
        }
    }
    // Telophase I: as the spindle lets go, each chromosome that anaphase left bent at its pole relaxes, through
    // these in-betweens, to the upright chromosome that stands there.
    constexpr std::array<std::pair<Chromosome, Left>, 4> leftAtThePoles{
        {{pink, {{3, 2}, 45}}, {purple, {{-6, -10}, 50}}, {orange, {{6, -8}, -55}}, {blue, {{-4, 2}, -45}}}};
    for (std::size_t i = 0; i < leftAtThePoles.size(); ++i) {
        for (int step = 1; step <= relaxingSteps; ++step) {
            const auto [which, left] = leftAtThePoles.at(i);
            album.add("relaxing " + std::to_string(i + 1) + " " + std::to_string(step), quarter(480, 480),
                      [which, left, step](Canvas& c) {
                          relaxingChromosome(c, which, left, 1.0 * step / (relaxingSteps + 1));
                      });
        }
    }
    // What the cut of a wide crossing takes away from each of the long pair: shown over the cut while the
    // crossing comes, so that the inner chromatids stand whole until it is there.
    for (const Chromosome& which : {blue, pink}) {
        album.add(
            std::string("crossedover ch") + (which.color == blue.color ? "1" : "4") + " cut", quarter(139.5, 421),
            [which](Canvas& c) {
                const double height = c.size().height * 0.98;
                const double from = (crossingCutFrom - 0.5) * height;
                const double to = (crossingCutTo - 0.5) * height;
                // From a tenth of a chromatid's width short of the middle, under the sisters' overlap.
                const double inside = widthOf(which.pair, height) * 0.1;
                const double reach = c.size().width * 0.6;
                const auto cut = c.clippedTo(Path::box(which.innerSide > 0 ? Rect{-inside, from, reach, to}
                                                                           : Rect{-reach, from, inside, to}));
                upright(which, Crossover::after)(c);
            },
            3.4);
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
    // The short pair and its crossing in one picture, for a page that fades the pair in: fading in over the
    // straight chromosomes, the crossing would let their swapped ends show through it, each inner chromatid seen
    // twice in a muddy mix of both colours. The homologs stand as the nucleus of diplotene has them, 21 units
    // apart where each is 18.7 wide, and the crossing lies over them as it does there.
    album.add(
        "chiasma short whole", quarter(124.5 * chiasmaBoxShare, 376),
        [](Canvas& c) {
            const double width = c.size().width / chiasmaBoxShare;
            const double length = c.size().height * 0.86;
            const double half = width * 21 / 18.675 / 2;
            chromosome(c, purple, Crossover::after, {-half, 0}, length);
            chromosome(c, orange, Crossover::after, {half, 0}, length);
            chiasma(c, purple, orange, width * 1.1, length);
        },
        1.2);
    // The same crossings forming, as the zipper that held each pair goes: the crossing slides up the crossed-over
    // ends from their tips to the crossover, one frame for each step, over the straight chromosomes of the
    // diplotene page.
    for (int frame = 1; frame < diploteneSwingFrames; ++frame) {
        const double swing = 1.0 * frame / diploteneSwingFrames;
        for (const auto& [name, left, right, apart] :
             {std::tuple("chiasma long", blue, pink, 1.06), std::tuple("chiasma short", purple, orange, 1.1)}) {
            const Size box =
                isLong(left) ? quarter(139.5 * chiasmaBoxShare, 421) : quarter(124.5 * chiasmaBoxShare, 376);
            const double height = isLong(left) ? 0.98 : 0.86;
            album.add(
                std::string(name) + " swing " + std::to_string(frame), box,
                [=](Canvas& c) {
                    chiasma(c, left, right, c.size().width / chiasmaBoxShare * apart, c.size().height * height,
                            Strands::over, swing, 0, Forming::slidesUp);
                },
                1.2);
        }
    }
    chiasmaOf("chiasma long spindle", blue, pink, 1.18);
    chiasmaOf("chiasma short spindle", purple, orange, 1.18);
    chiasmaOf("chiasma long plate", blue, pink, 1.15);
    chiasmaOf("chiasma short plate", purple, orange, 1.5);
    // As a pair turns round on the plate, its homologs narrow to side-on while their middles close in; from there
    // they close in further until the one in front hides their chiasma. These frames draw the chiasma over that
    // stretch, as wide as the page draws a homolog side-on: each at the gap that its homologs reach halfway
    // through its share of the closing, with whatever lies under the homolog in front left out, so that the
    // chiasma is seen between the two and never over the one in front. Blue and orange pass behind.
    const auto closingOf = [&album](const std::string& name, const Chromosome& left, const Chromosome& right,
                                    double apart) {
        const Size box =
            isLong(left) ? quarter(139.5 * chiasmaBoxShare, 421) : quarter(124.5 * chiasmaBoxShare, 376);
        const double height = isLong(left) ? 0.98 : 0.86;
        const int front = left.color == pink.color || left.color == purple.color ? -1 : 1;
        for (int frame = 1; frame <= closingFrames; ++frame) {
            // How far apart the two stand, as a share of how far they stood before the turn: halfway through the
            // frame's stretch, and as it starts.
            const auto closedAfter = [&](double frames) {
                return 0.5 - (0.5 - closedGap(left) / (2 * apart)) * frames / closingFrames;
            };
            const double closed = closedAfter(frame - 0.5);
            const double closedFirst = closedAfter(frame - 1);
            album.add(
                name + " closing " + std::to_string(frame), box,
                [=](Canvas& c) {
                    const double length = c.size().height * height;
                    // Drawn at the whole width that the page halves.
                    const double gap = c.size().width / chiasmaBoxShare * apart * closed * 2;
                    const Chromosome& inFront = front < 0 ? left : right;
                    const Chromosome& behind = front < 0 ? right : left;
                    const double width = widthOf(left.pair, length);
                    ChromatidStyle style = styleOf(pure(behind), width);
                    style.showsCentromere = false;
                    const auto sheet = c.sheet();
                    chiasma(c, left, right, gap, length);
                    // Where the inner sister of the one behind lies under its outer one, as in its own picture:
                    // from below the centromere, where the crossing starts, down to where the two part.
                    if (behind.innerSide < 0) {
                        const double centromere = behind.pair.banding.centromere;
                        const auto below = c.clippedTo(Path::box({c.box().left, (centromere + 0.055 - 0.5) * length,
                                                                  c.box().right, (centromere - 0.3) * length}));
                        chromatid(c, uprightSpine(behind.pair, {-front * gap / 2, 0}, length, -behind.innerSide),
                                  style);
                    }
                    // With the dark edge of its outline, which lies half outside it. Where the one in front stands
                    // as the frame comes: as it closes in, it goes on over what is left of the chiasma and hides
                    // it, so that no seam opens between the two.
                    const double edge = std::clamp(width * 0.06, 0.5, 1.3);
                    const double firstGap = c.size().width / chiasmaBoxShare * apart * closedFirst * 2;
                    for (const int side : {-1, 1}) {
                        c.erase(chromatidOutline(
                                    uprightSpine(inFront.pair, {front * firstGap / 2, 0}, length, side), style)
                                    .offset(-edge));
                    }
                },
                1.2);
        }
    };
    closingOf("chiasma long plate", blue, pink, 1.15);
    closingOf("chiasma short plate", purple, orange, 1.5);
    closingOf("chiasma long spindle", blue, pink, 1.18);
    closingOf("chiasma short spindle", purple, orange, 1.18);
    // The close-up of the long pair in diplotene, whose homologs stand far apart but for their chiasma.
    // It forms as the zipper goes: the crossed-over ends swing across, each to lie along the other homolog, one
    // frame for each step of the swing.
    // The ends swing in even steps.
    // Midway, the slanted ends' tips reach below the homologs' own, so those frames stand in boxes taller by
    // `wideSwingRoom`, about the same middle, with the pair drawn as long as in the last.
    for (int frame = 1; frame <= wideSwingFrames; ++frame) {
        const double swing = 1.0 * frame / wideSwingFrames;
        const double room = frame < wideSwingFrames ? wideSwingRoom : 1;
        album.add(frame < wideSwingFrames ? "chiasma long wide " + std::to_string(frame) : "chiasma long wide",
                  quarter(279 * 1.7 * 3.4, 842 * 1.7 * room), [=](Canvas& c) {
                      chiasma(c, blue, pink, c.size().width / 3.4 * 2.167, c.size().height / room * 0.98,
                              Strands::overACut, swing);
                  });
    }
    // The close-up's crossing while the pair shrinks back into the nucleus, one frame for each sixteenth of the
    // shrink: the gap between the homologs closes faster than they shrink, so each frame holds the gap of its
    // moment. There the pair's centres go from 257 to 37 apart as each shrinks from 1.7 to 0.5 times the size
    // of a chromosome 279 / 4 wide, and each frame is drawn at the size of its moment.
    // Like the wide close-up, every frame tucks the strands behind the inner chromatids; only the nucleus, where
    // the pair is smallest, lays them over. Blending the two looks would show both outlines at once.
    for (int frame = 1; frame < shrinkFrames; ++frame) {
        const double u = 1.0 * frame / shrinkFrames;
        const double scale = std::lerp(1.7, 0.5, u);
        const double apart = std::lerp(257.0, 37.0, u) / (279 / 4.0 * scale);
        // Wide enough for both homologs' inner chromatids and the crossing between them.
        const double across = apart + 0.6;
        // Once the gap has closed so far that the strands cover most of the cut, the chromatids come back into the
        // rest of it, so that the pair ends as it stands in the nucleus, uncut.
        const double filling = u >= 0.8 ? 1 : 0;
        album.add("chiasma long shrinking " + std::to_string(frame), quarter(279 * scale * across, 842 * scale),
                  [=](Canvas& c) {
                      chiasma(c, blue, pink, c.size().width / across * apart, c.size().height * 0.98,
                              Strands::overACut, 1, filling);
                  });
    }
    // The pair of a question, shown large and close together.
    chiasmaOf("chiasma long close", blue, pink, 0.98, 1.3);
    for (std::size_t i = 0; i < threads.size(); ++i)
        album.add("chromatin" + std::to_string(i + 1), threadBox(threads.at(i).of), thread(threads.at(i)), 1.1);
});

} // namespace
} // namespace sporivex::art::meiosis
