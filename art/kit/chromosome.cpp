#include "kit/chromosome.h"

#include <array>
#include <cmath>

namespace sporivex::art {
namespace {

/// A strip right across the spine, wider than the chromatid.
Path across(const Path& spine, double from, double to, double width) {
    return spine.part(from, to).tube([width](double /*t*/) { return width * 1.15; });
}

} // namespace

Path chromatidOutline(const Path& spine, const ChromatidStyle& style) {
    const double length = spine.length();
    const double tip = std::min(style.width * 0.5, length / 4);
    return spine.tube([&](double t) {
        const double intoTip = std::max(0.0, 1 - std::min(t, 1 - t) * length / tip);
        const double fromCentromere =
            (t - style.banding.centromere) * length / std::min(style.width * 0.55, length / 8);
        return style.width * std::sqrt(1 - intoTip * intoTip) *
               (1 - 0.42 * std::exp(-fromCentromere * fromCentromere));
    });
}

void chromatid(Canvas& c, const Path& spine, const ChromatidStyle& style) {
    const Path outline = chromatidOutline(spine, style);
    const Banding& banding = style.banding;
    c.fill(outline, style.color);
    {
        const auto inside = c.clippedTo(outline);
        for (const Stretch& stretch : style.stretches)
            c.fill(across(spine, stretch.from, stretch.to, style.width), stretch.color);

        Random random(banding.pattern);
        for (int i = 0; i < banding.bands; ++i) {
            const double middle = 0.12 + 0.82 * (i + random.between(0.25, 0.75)) / banding.bands;
            const double half = random.between(0.08, 0.24) / banding.bands;
            if (std::abs(middle - banding.centromere) < half + 0.03) continue;
            c.fill(across(spine, middle - half, middle + half, style.width), hex(0x1A0F2E, 0.27));
        }
        c.glow(outline.moved(Point{-0.07, -0.04} * style.width), hex(0x1A0F2E, 0.4), style.width * 0.24);
        const double gleamSide = spine.normal(0.5).x + spine.normal(0.5).y < 0 ? 1 : -1;
        c.glow(spine.part(0.06, 0.94).offset(gleamSide * style.width * 0.18), sheer(white, 0.62),
               style.width * 0.2);
    }
    const double edge = std::clamp(style.width * 0.07, 0.5, 1.4);
    c.stroke(outline, darker(style.color, 0.42), edge);
    for (const Stretch& stretch : style.stretches) {
        if (stretch.to < 1) continue;
        // A swapped end is outlined in its own colour, right round the tip.
        for (const Path& part :
             {across(spine, stretch.from, 1, style.width), Path::circle(spine.at(1), style.width / 2)}) {
            const auto within = c.clippedTo(part);
            c.stroke(outline, darker(stretch.color, 0.42), edge);
        }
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
            std::clamp(size.height * 0.09, 0.4, 1.3));
}

Path sisterSpine(Point centre, double length, const ChromatidStyle& style, int side) {
    return Path::trace([&](double t) {
        const double away = std::abs(t - style.banding.centromere) * length / style.width;
        const double apart = 0.3 + 0.26 * (1 - std::exp(-away * away)) + 0.035 * away;
        return centre + Point{side * apart * style.width, (t - 0.5) * length};
    });
}

void duplicatedChromosome(Canvas& c, Point centre, double length, const ChromatidStyle& left,
                          const ChromatidStyle& right) {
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
    const Path thread = Path::trace(
        [&](double t) {
            const double unevenness = polar(1, drift + t * turns * 83).x;
            const Point round = polar(0.88 + 0.12 * unevenness, drift + 360 * turns * t);
            return spine.at(t) + spine.normal(t) * (round.x * (style.width - style.thread) / 2) +
                   spine.tangent(t) * (round.y * style.pitch * 0.46);
        },
        static_cast<int>(turns * 28) + 8);
    c.rope(thread, style.color, style.thread);
    for (const Stretch& stretch : style.stretches)
        c.rope(thread.part(stretch.from, stretch.to), stretch.color, style.thread);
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
            const bool isFirstStrand = (half % 2 == 0) != inFront;
            const double from = half / halfTurns;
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
        const double t = (rung + 0.5) / 5 / halfTurns;
        const auto& bases = basePairs.at(random.between(0, 1) < 0.5 ? 0 : 1);
        const double side = random.between(0, 1) < 0.5 ? 1 : -1;
        c.stroke(Path::line(axis.at(t), strandAt(t, side)), bases[0], strandWidth * 0.62, Ends::cut);
        c.stroke(Path::line(axis.at(t), strandAt(t, -side)), bases[1], strandWidth * 0.62, Ends::cut);
    }
    drawStrands(true);
}

} // namespace sporivex::art
