// The female mite, her reproductive system, and one germ cell from it.

#include "kit/cell.h"
#include "kit/signs.h"
#include "kit/spindle.h"
#include "pictures/meiosis/genome.h"
#include "pictures/shared/cell.h"
#include "studio/album.h"

#include <array>

namespace sporivex::art {
namespace {

// Places are measured from the centre of the pages that show the mite, as they are in her figure.

Drawing femaleMite(Point centre, const char* css) {
    return [=](Canvas& c) {
        const auto page = c.onPage(centre);
        c.figure("mite_side", {-207, -120, 207, 60}, css);
    };
}

/// Also laid over the ovary to mark it as the answer to a question. It is light round the ovary and none over it,
/// so that the ovary keeps its own colours while it is lit and nothing changes as the light fades. The box ends
/// just above the ovary, so the light dies away before it reaches the top edge.
void ovaryHighlight(Canvas& c) {
    const auto page = c.onPage({106, -36});
    const Path outline =
        Path::blob({{54, -47}, {68, -66}, {104, -71.2}, {138, -66}, {151, -50}, {137, -32}, {114, -21}, {74, -27}});
    const double top = -36 - c.size().height / 2;
    const auto fading = [&](Color color) {
        return Paint::linear({0, top + 0.4}, {0, top + 7}, {sheer(color, 0), color});
    };
    const auto asOne = c.sheet();
    constexpr int layers = 8;
    constexpr double reach = 8;
    for (int i = layers; i > 0; --i)
        c.stroke(outline, fading(sheer(palette::gold, 0.9 / (i + 2))), 2 * reach * i / layers);
    // A rim just outside the ovary's own edge, dark at its outer side so that it shows on the pale body too.
    c.stroke(outline.offset(-2.6), fading(sheer(palette::goldEdge, 0.8)), 1);
    c.stroke(outline.offset(-1.5), fading(palette::gold), 2.2);
    c.erase(outline.offset(0.3));
}

/// On a tighter pill than other labels, because these boxes are barely wider than their words.
Drawing organLabel(const char* name, Point centre, Point place, Point organ) {
    return [=](Canvas& c) {
        const auto page = c.onPage(centre);
        const Lettering lettering{9.6, palette::ink};
        const double width = std::min(Canvas::textWidth(name, lettering) + 8, c.size().width - 0.6);
        leader(c, place, organ);
        c.shape(Path::box(Rect::around(place, {width, 13.6}), 4.5), white, sheer(palette::ink, 0.45), 0.5);
        c.text(name, place, lettering);
    };
}

void systemLabel(Canvas& c) {
    brace(c, {-69, -20.5}, {69, -20.5}, 11, white, 1.8);
    pill(c, "Reproductive system", {0, 2}, 12);
}

/// A polysome: a string of tiny ribosomes, each of a large and a small subunit, reading one messenger RNA. Each is
/// about a tenth as wide as a centriole, as in the cell; there are many, so that the string is easy to tap.
void ribosomes(Canvas& c) {
    const Path messenger = Path::trace([](double t) {
        const Point way = polar(2.4 + 5.6 * t, -40 + 560 * t);
        return Point{way.x * 1.25, way.y * 0.95};
    });
    c.stroke(messenger, palette::darkPink, 0.4);
    const Color body = lighter(palette::ribosome, 0.12);
    constexpr int count = 17;
    for (int i = 0; i < count; ++i) {
        const double t = (i + 0.5) / count;
        const auto scope = c.at(messenger.at(t), angleOf(messenger.tangent(t)), 0.27);
        const Path large =
            Path::svg("M-3.8,-0.6 C-4.6,-3.6 -2.6,-6 0,-6 C2.6,-6 4.6,-3.6 3.8,-0.6 Q0,0.8 -3.8,-0.6 Z");
        const Path small = Path::oval({0, 1.7}, {6, 3.6}, 2.3);
        c.shape(small, Paint::lit(small.bounds(), lighter(body, 0.35)), darker(body), 1.1);
        c.shape(large, Paint::lit(large.bounds(), lighter(body, 0.45), body), darker(body), 1.1);
    }
}

/// The germ cell as the interphase lessons and activities go on to show it, one of each organelle in the same
/// places, only smaller, so that the cell that leaves the ovary is the very cell that then grows.
void germCell(Canvas& c) {
    // Drawn at the size to which it grows, where it is this share of the cell of the pages that follow. Places
    // are measured there, from the middle of the cell.
    const auto grown = c.at({}, 0, 1 / 2.25);
    constexpr double share = 0.6;
    const auto shrunk = c.at({}, 0, share);
    const auto part = [&](Point place, double degrees = 0) { return c.at(place, degrees); };

    cellBody(c, mite::cellOutline(), 1, mite::membraneThickness);
    {
        const auto scope = part({-57, -2});
        nucleus(c, mite::nucleusOutline(), mite::envelopeStyle);
    }
    // Blue, orange, purple, pink, unwound, as the four threads of the pages that follow lie.
    struct Thread {
        meiosis::Chromatid which;
        Point place;
        double degrees;
    };
    const std::array<Thread, 4> threads{{{meiosis::pure(meiosis::blue), {-75, 14}, 0},
                                         {meiosis::pure(meiosis::orange), {-48, -27}, -25},
                                         {meiosis::pure(meiosis::purple), {-118, -3}, 0},
                                         {meiosis::pure(meiosis::pink), {-6, -4}, 0}}};
    for (const Thread& thread : threads) {
        const auto scope = part(thread.place, thread.degrees);
        const meiosis::ThreadCoil coil = meiosis::threadCoilOf(thread.which.of);
        const Path spine = meiosis::threadSpine(thread.which, meiosis::threadBox(thread.which.of));
        meiosis::unwound(c, thread.which, spine, coil.width, coil.tightness);
    }
    {
        const auto scope = part({118, 26});
        golgi(c, {-3, -0.4}, 52);
    }
    {
        const auto scope = part({8, -86});
        mitochondrion(c, {0, -1}, 44, 16);
    }
    nucleolus(c, {-97, 47}, 10.8);
    {
        // In its pale cloud of pericentriolar material.
        const auto scope = part({149, -4});
        const Size cloud{14.6, 32.6};
        const Color matrix = hex(0xCDEFDD);
        c.fill(Path::oval({}, cloud, 2.4),
               Paint::radial({}, cloud,
                             {sheer(white, 0.94), sheer(matrix, 0.92), sheer(matrix, 0.88), sheer(matrix, 0.78),
                              sheer(matrix, 0.5), sheer(matrix, 0.18)}));
        centrosome(c, {}, 20);
    }
    {
        const auto scope = part({26, 59});
        roughEr(c, {0.5, 2}, 46, -24);
    }
    {
        const auto scope = part({103, -58});
        ribosomes(c);
    }
    {
        const auto scope = part({52, -26});
        smoothEr(c, {}, 32);
    }
    pill(c, "Germ cell", {-60, -124}, 12 / share);
}

const Album anatomy("class/img_2_1/", [](Album& album) {
    album.add("spiderClosed", {414, 181}, femaleMite({0, -30}, ""));
    album.add("spider", {438, 180}, femaleMite({9, -30}, ".inside { display: inline } .flank { display: none }"));
    album.add("highlight", {119, 72}, ovaryHighlight);
    album.add("receptacle", {78, 24}, organLabel("Receptacle", {20, 9}, {10, 13.5}, {47, 0}));
    album.add("oviduct", {42, 39}, organLabel("Oviduct", {73, 18}, {73, 28}, {78, 1.5}));
    album.add("ovary", {31, 61}, organLabel("Ovary", {116, 5}, {116, 28}, {116, -23}));
    album.add("reproductive-system", {142, 45}, systemLabel);
    album.add("egg", {90, 88}, germCell, 2.25);
    album.add("ribosome", quarter(91, 73), ribosomes, 1.1);
});

} // namespace
} // namespace sporivex::art
