// The female mite, her reproductive system, and one germ cell from it.

#include "kit/cell.h"
#include "kit/signs.h"
#include "kit/spindle.h"
#include "pictures/meiosis/genome.h"
#include "studio/album.h"

namespace sporivex::art {
namespace {

// Places are measured from the centre of the pages that show the mite, as they are in her figure.

Drawing femaleMite(Point centre, const char* css) {
    return [=](Canvas& c) {
        const auto page = c.onPage(centre);
        c.figure("mite_side", {-207, -120, 207, 60}, css);
    };
}

/// Also laid over the ovary to mark it as the answer to a question.
void ovaryHighlight(Canvas& c) {
    const auto page = c.onPage({106, -36});
    const Path outline =
        Path::blob({{54, -47}, {68, -66}, {104, -71.2}, {138, -66}, {151, -50}, {137, -32}, {114, -21}, {74, -27}});
    c.fill(outline, sheer(palette::gold, 0.35));
    c.stroke(outline, palette::goldEdge, 1);
    c.stroke(outline.offset(1.6), palette::gold, 2.4);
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

void germCell(Canvas& c) {
    // Drawn at the size to which it grows.
    const auto grown = c.at({}, 0, 1 / 2.25);
    cellBody(c, Path::oval({}, {196, 192}, 2.1));
    const Point core{-22, -6};
    nucleus(c, Path::circle(core, 58), {.thickness = 4});
    const auto thread = [&](const meiosis::Chromosome& which, Point from, Point to, double bow) {
        meiosis::unwound(c, meiosis::pure(which), Path::bowed(core + from, core + to, bow), 9.6);
    };
    thread(meiosis::purple, {-33, -24}, {-36, 20}, 4);
    thread(meiosis::blue, {-14, -36}, {-8, 30}, -3);
    thread(meiosis::orange, {6, -40}, {14, 2}, 3);
    thread(meiosis::pink, {30, -30}, {28, 34}, -6);
    nucleolus(c, core + Point{8, 36}, 8);

    mitochondrion(c, {22, -73}, 34, 22);
    smoothEr(c, {55, -42}, 24, -20);
    golgi(c, {62, 28}, 42, -58);
    roughEr(c, {24, 62}, 42, -24);
    centrosome(c, {79, -10}, 24);
    mitochondrion(c, {-48, 65}, 26, 30);
    for (const Point place : {Point{47, -6}, {-14, 68}, {-4, 82}, {-20, 80}}) vesicle(c, place, 2.6);
    pill(c, "Germ cell", {-36, -85}, 12);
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
