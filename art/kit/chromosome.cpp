/*
 * Draws chromosomes as solid rods, as loose coils of thread and as a flat double helix, by
 * sampling positions along a spine from 0 at its start to 1 at its end. A rod is clipped to its
 * outline, painted with seeded bands and grooves, then edged; coloured stretches repeat that
 * painting inside a narrower clip. Depth comes from painting order alone: the coil and the helix
 * lay their rear pieces first and their front ones last. Seeds fix the random details, so equal
 * input gives the same picture again.
 */
#include "kit/chromosome.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace sporivex::art {
namespace {

/// A line right across a chromatid, sagging as a ring around a rod does.
Points ringAt(const Path& spine, double t, double width) {
    // At the start of the spine the line is straight. Inside, lift shifts the curve back, so its
    // middle lies 0.4 of the sag ahead and its ends 0.6 behind. At t = 1 the ends sit level with
    // the tip and the middle bulges 0.13 widths past it.
    const double sag = t > 0 ? width * 0.13 : 0;
    const double lift = t > 0 && t < 1 ? 0.6 : 0;
    Points ring;
    for (int step = -4; step <= 4; ++step) {
        const double out = step / 4.0;
        // Reaching 0.6 widths to each side, the line overhangs a rod whose half width is 0.5, so
        // callers must clip it.
        ring.push_back(spine.at(t) + spine.normal(t) * (out * width * 0.6) +
                       spine.tangent(t) * (sag * (1 - lift - out * out)));
    }
    return ring;
}

/// A strip right across the spine, wider than the chromatid.
Path across(const Path& spine, double from, double to, double width) {
    constexpr int steps = 24;
    Points corners = ringAt(spine, from, width);
    // The near ring runs from side -1 to side 1, so the strip continues down side 1, takes the far
    // ring backwards and returns up side -1. Another order would make the polygon cross itself.
    // Counting from 1 to steps - 1 leaves the corners to the rings.
    const auto addSide = [&](double start, double end, double side) {
        for (int i = 1; i < steps; ++i) {
            const double t = std::lerp(start, end, static_cast<double>(i) / steps);
            corners.push_back(spine.at(t) + spine.normal(t) * (side * width * 0.6));
        }
    };
    addSide(from, to, 1);
    const Points farEnd = ringAt(spine, to, width);
    corners.insert(corners.end(), farEnd.rbegin(), farEnd.rend());
    addSide(to, from, -1);
    return Path::polygon(corners);
}

/// A shade that grows richer instead of greyer, so that a band never passes for a piece of another chromatid.
Color deepened(Color color) {
    // Weaker channels lose proportionally more, which raises saturation: 1 becomes 0.76, but 0.5
    // becomes about 0.22. Channels are taken to run from 0 to 1.
    const auto deeper = [](double channel) { return 0.76 * std::pow(channel, 1.8); };
    return {deeper(color.red), deeper(color.green), deeper(color.blue), color.alpha};
}

/// The whole chromatid in one colour: its bands, the grooves of its coil, and the shade that rounds it.
void paintRod(Canvas& c, const Path& spine, const Path& outline, const ChromatidStyle& style, Color color) {
    const Banding& banding = style.banding;
    const Color deep = deepened(color);
    c.fill(outline, lighter(color, 0.06));

    Random random(banding.pattern);
    for (int i = 0; i < banding.bands; ++i) {
        // Each band wanders only within the middle half of its own slot. With five bands, the
        // middles lie between 0.161 and 0.899.
        const double middle = 0.12 + 0.82 * (i + random.between(0.25, 0.75)) / banding.bands;
        const double half = random.between(0.08, 0.24) / banding.bands;
        // Both random numbers are drawn before this skip, so a band left out at the centromere
        // doesn't shift the later bands or the grooves.
        if (std::abs(middle - banding.centromere) < half + 0.03) continue;
        c.fill(across(spine, middle - half, middle + half, style.width), sheer(deep, 0.55));
    }
    const int turns = static_cast<int>(spine.length() / (style.width * 0.21));
    for (int i = 1; i < turns; ++i) {
        // The jitter is under half a step, so grooves keep their order and stay strictly between
        // the two ends.
        const double t = (i + random.between(-0.2, 0.2)) / turns;
        c.stroke(Path::polyline(ringAt(spine, t, style.width)), sheer(deep, 0.13), style.width * 0.045);
    }
    c.glow(outline.moved(Point{-0.08, -0.04} * style.width), sheer(darker(deep, 0.15), 0.72), style.width * 0.28);
    // Reversing the spine flips both its normal and this sign, so the gleam stays on the same side
    // of the picture.
    const double gleamSide = spine.normal(0.5).x + spine.normal(0.5).y < 0 ? 1 : -1;
    c.glow(spine.part(0.06, 0.94).offset(gleamSide * style.width * 0.18), sheer(white, 0.6), style.width * 0.2);
}

/// Lays down a coiled thread half a turn at a time, the far halves first and in shade.
void windThread(Canvas& c, const std::function<Point(double)>& place, double halfTurns, double phase,
                const ChromatinStyle& style) {
    const auto piece = [&](double from, double to) {
        return Path::trace([&](double t) { return place(std::lerp(from, to, t)); }, 16);
    };
    const double edge = std::min(0.6, style.thread * 0.17);
    for (const bool isNear : {false, true}) {
        // Even halves are near, odd ones far. With phase 0.5 and four half turns, halves 0 to 4
        // cover 0–0.125, 0.125–0.375 and so on to 0.875–1; the first and last are cut short. Phase
        // must not be negative, because the cast rounds towards zero.
        for (int half = static_cast<int>(phase); half < phase + halfTurns; ++half) {
            if ((half % 2 == 0) != isNear) continue;
            const double from = std::max(0.0, (half - phase) / halfTurns);
            const double to = std::min(1.0, (half + 1 - phase) / halfTurns);
            Color color = style.color;
            for (const Stretch& stretch : style.stretches) {
                // Compares the middle of the piece, doubled, with the stretch, so a piece has one
                // colour throughout. Where stretches overlap, the last one wins.
                if (from + to >= 2 * stretch.from && from + to <= 2 * stretch.to) color = stretch.color;
            }
            const Path turn = piece(from, to);
            const bool isTip = from == 0 || to == 1;
            // Far pieces have round ends that run under the near ones painted later. Near pieces
            // are cut flush, except at the two tips of the thread.
            c.stroke(turn, darker(deepened(color), 0.12), style.thread, isNear && !isTip ? Ends::cut : Ends::round);
            c.stroke(turn, isNear ? color : mix(color, deepened(color), 0.4), style.thread - 2 * edge);
            if (isNear)
                c.stroke(turn.part(0.2, 0.8).moved(Point{-0.06, -0.1} * style.thread),
                         sheer(lighter(color, 0.65), 0.7), style.thread * 0.22);
        }
    }
}

} // namespace

Path chromatidOutline(const Path& spine, const ChromatidStyle& style) {
    const double length = spine.length();
    const double tip = std::min(style.width * 0.5, length / 4);
    return spine.tube([&](double t) {
        // Zero along the arms and 1 at the very end, so the square root below rounds the tip like
        // a half circle. Capping the tip at a quarter of the length keeps the two caps apart on a
        // short spine.
        const double intoTip = std::max(0.0, 1 - std::min(t, 1 - t) * length / tip);
        const double fromCentromere =
            (t - style.banding.centromere) * length / std::min(style.width * 0.55, length / 8);
        return style.width * std::sqrt(1 - intoTip * intoTip) *
               (1 - style.pinch * std::exp(-std::pow(fromCentromere / style.pinchReach, 2)));
    });
}

void chromatid(Canvas& c, const Path& spine, const ChromatidStyle& style) {
    const Path outline = chromatidOutline(spine, style);
    const Banding& banding = style.banding;
    const double edge = std::clamp(style.width * 0.06, 0.5, 1.3);
    const auto paint = [&](Color color, Color outlineColor) {
        {
            // The inner block ends this clip before the edge is stroked; otherwise the outer half
            // of the stroke would be lost.
            const auto inside = c.clippedTo(outline);
            paintRod(c, spine, outline, style, color);
        }
        c.stroke(outline, darker(deepened(outlineColor), 0.25), edge);
    };
    paint(style.color, style.color);
    for (const Stretch& stretch : style.stretches) {
        // The whole rod is painted again under this clip. Since the pattern seed is the same,
        // bands and grooves continue unbroken across the colour change.
        const auto within = c.clippedTo(across(spine, stretch.from, stretch.to, style.width));
        // A swapped end is outlined in its own colour, right round the tip.
        paint(stretch.color, stretch.to < 1 ? style.color : stretch.color);
    }
    if (style.showsCentromere) {
        centromere(c, spine.at(banding.centromere), {style.width * 0.7, style.width * 0.46},
                   angleOf(spine.normal(banding.centromere)));
    }
}

void centromere(Canvas& c, Point centre, Size size, double degrees) {
    const auto scope = c.at(centre, degrees);
    const Path bead = Path::oval({}, size);
    c.shape(bead, Paint::lit(bead.bounds(), palette::gold), palette::goldEdge,
            std::clamp(size.height * 0.08, 0.4, 1.2));
    // Undoes the turn for the highlight only, so it stays at the upper left however the bead is
    // tilted.
    const auto upright = c.at({}, -degrees);
    c.fill(Path::oval(Point{-0.16, -0.17} * size.height, size * 0.3), sheer(white, 0.55));
}

Path cohesinBand(Size radii, int steps) {
    return Path::trace(
        [=](double t) {
            const double angle = 2 * std::numbers::pi * t;
            return Point{radii.width * std::cos(angle), radii.height * std::sin(angle)};
        },
        steps, true);
}

Path sisterSpine(Point centre, double length, const ChromatidStyle& style, int side) {
    return Path::trace([&](double t) {
        const double away = std::abs(t - style.banding.centromere) * length / style.width;
        // Measured in widths from the centre line: 0.3 at the centromere, where the default pinch
        // leaves each sister a half width of 0.29, so they nearly touch. Farther out it passes
        // 0.56, which clears the full half width of 0.5.
        const double apart = 0.3 + 0.26 * (1 - std::exp(-away * away)) + 0.035 * away;
        return centre + Point{side * apart * style.width, (t - 0.5) * length};
    });
}

void duplicatedChromosome(Canvas& c, Point centre, double length, const ChromatidStyle& left,
                          const ChromatidStyle& right) {
    // The binding holds copies, so turning the centromere off leaves the caller's styles alone. A
    // single bead is laid over both sisters afterwards, placed and sized by the left style.
    for (auto [style, side] : {std::pair(left, -1), std::pair(right, 1)}) {
        style.showsCentromere = false;
        chromatid(c, sisterSpine(centre, length, style, side), style);
    }
    if (left.showsCentromere) {
        centromere(c, centre + Point{0, (left.banding.centromere - 0.5) * length},
                   {left.width * 1.15, left.width * 0.72});
    }
}

void duplicatedChromosome(Canvas& c, Point centre, double length, const ChromatidStyle& both) {
    duplicatedChromosome(c, centre, length, both, both);
}

void chromatin(Canvas& c, const Path& spine, const ChromatinStyle& style) {
    const double turns = spine.length() / style.pitch;
    const double drift = Random(style.seed).between(0, 360);
    const auto place = [&](double t) {
        // Varies the coil's radius between 0.76 and 1 at 83 degrees a turn, out of step with the
        // winding, so neighbouring loops differ.
        const double unevenness = polar(1, drift + t * turns * 83).x;
        const Point round = polar(0.88 + 0.12 * unevenness, drift + 360 * turns * t);
        return spine.at(t) + spine.normal(t) * (round.x * (style.width - style.thread) / 2) +
               spine.tangent(t) * (round.y * style.pitch * 0.46);
    };
    // Counted from the side of the coil, where the thread passes from the back to the front.
    windThread(c, place, 2 * turns, drift / 180, style);
}

void doubleHelix(Canvas& c, const Path& axis, const HelixStyle& style) {
    constexpr std::array<std::array<Color, 2>, 2> basePairs{
        {{hex(0xFFC857), hex(0xEF6F4F)}, {hex(0x63D6A8), hex(0xF58BB4)}}};
    const double halfTurns = axis.length() / (style.width * 1.05);
    const double strandWidth = style.width * 0.17;
    const auto strandAt = [&](double t, double side) {
        return axis.at(t) +
               axis.normal(t) * (side * (style.width - strandWidth) / 2 * polar(1, 180 * halfTurns * t).x);
    };
    // Each strand lies in front for half a turn, then behind.
    const auto drawStrands = [&](bool inFront) {
        for (int half = 0; half < halfTurns; ++half) {
            // The strands swap depth at the edges of the helix, where they are farthest apart, and
            // cross in the middle of a piece. In the rear pass the first strand takes the even
            // halves, in the front pass the odd ones.
            const bool isFirstStrand = (half % 2 == 0) != inFront;
            const double from = half / halfTurns;
            // The extra hundredth overlaps the next piece, so the cut ends leave no gap.
            const double to = std::min(1.0, (half + 1.01) / halfTurns);
            const Path piece =
                Path::trace([&](double t) { return strandAt(std::lerp(from, to, t), isFirstStrand ? 1 : -1); }, 40);
            const Color color = isFirstStrand ? style.strand : style.otherStrand;
            const Color depth = inFront ? lighter(color, 0.3) : darker(color, 0.3);
            c.stroke(piece, darker(color, 0.45), strandWidth, Ends::cut);
            c.stroke(piece, Paint::linear(axis.at(from), axis.at((half + 1) / halfTurns), {color, depth, color}),
                     strandWidth * 0.76, Ends::cut);
        }
    };

    drawStrands(false);
    Random random(5);
    for (int rung = 0; rung < halfTurns * 5 - 0.5; ++rung) {
        // Five rungs to a half turn, at 0.1, 0.3, 0.5, 0.7 and 0.9 of it. The middle one falls
        // where the strands cross and has no length.
        const double t = (rung + 0.5) / 5 / halfTurns;
        const auto& bases = basePairs.at(random.between(0, 1) < 0.5 ? 0 : 1);
        const double side = random.between(0, 1) < 0.5 ? 1 : -1;
        const double baseWidth = strandWidth * 0.62;
        for (const auto& [base, towards] : {std::pair{bases[0], side}, std::pair{bases[1], -side}}) {
            const Path half = Path::line(axis.at(t), strandAt(t, towards));
            if (style.edgedBases) c.stroke(half, darker(base, 0.45), baseWidth + 1.8, Ends::cut);
            // Against the edge stroke, which is 1.8 wider, this leaves a rim of 1 on either side.
            c.stroke(half, base, style.edgedBases ? baseWidth - 0.2 : baseWidth, Ends::cut);
        }
    }
    drawStrands(true);
}

} // namespace sporivex::art
