// The topic menu, the activity menu, spaced learning and the score screen.

#include "kit/cell.h"
#include "kit/chromosome.h"
#include "kit/signs.h"
#include "pictures/interface/icons.h"
#include "studio/album.h"

namespace sporivex::art {
namespace {

// The origin is the middle of the picture, so the screen runs from -285 to 285 across and from
// -180 to 180 down.
constexpr Size screen{570, 360};

void topicBackdrop(Canvas& c) {
    stageBackdrop(c);
    driftingCells(c, sheer(palette::mist, 0.05),
                  {{{-250, -130}, 62}, {{235, -140}, 48}, {{60, 150}, 44}, {{-265, 95}, 36}, {{270, 60}, 70}});
    // Held until the function returns, so it moves only the cell; the backdrop must be drawn
    // before it. The scale of 1.12 makes the cell 224 wide.
    const auto scope = c.at({-100, 23}, -8, 1.12);
    dividingCell(c);
}

void lightBackdrop(Canvas& c) {
    c.fill(Path::box(c.box()), Paint::downward(c.box(), hex(0xF6FAFE), hex(0xDCE9F6)));
    driftingCells(c, sheer(palette::roughEr, 0.05),
                  {{{-245, -125}, 66}, {{240, -135}, 56}, {{275, 40}, 44}, {{-270, 55}, 38}});
    const Rect band{-285, 102, 285, 180};
    c.fill(Path::box(band), Paint::downward(band, hex(0x1C4059), palette::stageEdge));
    // Drawn after the band, because the line is centred on the band's top edge and the fill would
    // hide its lower half.
    c.stroke(Path::line({-285, 102}, {285, 102}), palette::gold, 2);
}

/// The "o" of the name is a cell.
void title(Canvas& c) {
    const Lettering name{60, white, 0};
    const double before = Canvas::textWidth("Sp", name);
    const double cell = 38;
    // The two pieces of text and the gap for the cell are centred as one. With widths of 60 and
    // 130, the whole is 228 wide, so it starts at -114, the cell sits at -35 and "rivex" starts at
    // -16. The widths must be measured with the same lettering that draws them.
    const double left = -(before + cell + Canvas::textWidth("rivex", name)) / 2;
    c.text("Sp", {left, -17}, name);
    c.text("rivex", {left + before + cell, -17}, name);
    const Point centre{left + before + cell / 2, -11.5};
    cellBody(c, Path::circle(centre, 15), 1, 4);
    nucleolus(c, centre + Point{-1.5, -1}, 6);
    c.text("See how cells divide", {0, 31}, {16, palette::gold});
}

using Icon = void (*)(Canvas&);

void karyotypeIcon(Canvas& c) {
    // The two are 8 apart and 6 wide, which leaves a gap of 2 between them.
    chromatid(c, Path::line({-4, -10}, {-4, 10}), {.color = palette::purple, .width = 6, .banding = {.bands = 3}});
    chromatid(c, Path::line({4, -10}, {4, 10}), {.color = palette::pink, .width = 6, .banding = {.bands = 3}});
}

void cellsIcon(Canvas& c, const Points& centres, double radius) {
    for (const Point centre : centres) {
        cellBody(c, Path::circle(centre, radius), 1, 1.3);
        nucleolus(c, centre, radius * 0.4);
    }
}

void fissionIcon(Canvas& c) {
    const auto tilted = c.at({}, -35);
    // Each half is 12 wide and centred 6 from the middle, so the two just meet at x 0. The tilt
    // turns them as one.
    for (const double x : {-6.0, 6.0}) {
        c.shape(Path::capsule({x, 0}, {12, 9}), palette::cytoplasmLight, hex(0x7DBE72), 1.8);
        c.stroke(Path::oval({x, 0}, {5, 3}), palette::darkPurple, 1);
    }
}

/// A tab that comes in from the right edge of the screen.
void addTopic(Album& album, const std::string& name, Size size, const char* words, Icon icon) {
    for (const bool isPressed : {false, true}) {
        // The drawing captures by value, so it does not lean on the loop variable or the
        // parameters. For words that copies only the pointer, so the text itself must outlive the
        // drawing, as the string literals passed below do.
        album.add(isPressed ? name + "Down" : name, size, [=](Canvas& c) {
            const Rect box = c.box(0.6);
            const double radius = box.height() / 2;
            // The box runs 40 past the right edge, more than the corner radius of either tab
            // height, so the rounded right end falls outside the picture and the tab looks
            // attached to the edge.
            buttonFace(c, Path::box({box.left, box.top, box.right + 40, box.bottom}, radius), isPressed);
            // This is also the centre of the tab's rounded left end, so the badge leaves an even
            // rim of the button face around it.
            const Point badge{box.left + radius, 0};
            c.fill(Path::circle(badge, radius - 2), palette::stageEdge);
            c.text(words, {badge.x + radius + 7, 0}, {18, palette::ink, 0});
            const auto scope = c.at(badge);
            icon(c);
        });
    }
}

void addRoundButton(Album& album, const std::string& name, const char* solid, const char* lines) {
    // There is one picture only, with no "Down" twin as the other buttons have. The first path is
    // filled and edged, the second only stroked, so an open curve belongs in the second.
    album.add(name, {38, 38}, [=](Canvas& c) {
        buttonFace(c, Path::circle({}, 18));
        c.shape(Path::svg(solid), palette::ink, palette::ink, 1.2);
        c.stroke(Path::svg(lines), palette::ink, 2.1);
    });
}

void addButton(Album& album, const std::string& stem, Size size, const Drawing& face) {
    for (const bool isPressed : {false, true}) {
        // Both states carry a suffix here, as in "YesBase" and "YesDown", whereas addTopic leaves
        // the resting name bare.
        album.add(stem + (isPressed ? "Down" : "Base"), size, [=](Canvas& c) {
            buttonFace(c, Path::box(c.box(1.5), 11), isPressed);
            face(c);
        });
    }
}

Drawing word(const char* text, double size = 17) {
    // The returned drawing outlives this call, so it holds copies; text is a pointer and has to be
    // a literal or something equally lasting.
    return [=](Canvas& c) { c.text(text, {}, {size, palette::ink}); };
}

void envelopeIcon(Canvas& c) {
    c.shape(Path::box({-11.5, -8, 11.5, 8}, 2), white, palette::ink, 1.8);
    c.stroke(Path::svg("M-11,-7 L0,2 L11,-7"), palette::ink, 1.8);
}

void bookIcon(Canvas& c) {
    for (const double side : {-1.0, 1.0}) {
        // One leaf is drawn twice, mirrored about the spine at x 0, so the outline must start and
        // end on that axis.
        const auto leaf = c.at({}, 0, {side, 1});
        c.shape(Path::svg("M0,-9 C5,-13 12,-13 17,-11 L17,11 C12,9 5,9 0,13 Z"), white, palette::ink, 1.3);
        c.stroke(Path::svg("M4,-5 Q8,-7.5 13,-6.5 M4,0 Q8,-2.5 13,-1.5 M4,5 Q8,2.5 13,3.5"), palette::roughEr, 1.3);
    }
}

void touchIcon(Canvas& c) {
    const auto scope = c.at({-7, -10}, 0, 0.78);
    // The ring goes down before the hand, so that the fingertip lies over it.
    c.stroke(Path::circle({0, 1}, 8), palette::darkPink, 2);
    hand(c);
}

void checklistIcon(Canvas& c) {
    c.shape(Path::box({-12, -15, 12, 15}, 3), white, palette::ink, 1.3);
    for (const double y : {-8.0, 0.0, 8.0}) {
        c.stroke(Path::svg("M-8.5,0 L-6.5,2 L-3,-2.5").moved({0, y}), hex(0x1E9E55), 1.7);
        c.stroke(Path::line({0.5, y}, {8, y}), palette::ink, 1.3);
    }
}

/// The pressed picture is the same card, lit and a sixth larger.
void addActivity(Album& album, const std::string& stem, Size size, const char* heading, const char* promise,
                 Icon icon) {
    for (const bool isPressed : {false, true}) {
        const auto drawing = [=](Canvas& c) {
            // The card is 84 high whatever the picture's height, and 4 narrower on each side,
            // which leaves room for the shadow.
            const Rect box = Rect::around({}, {size.width - 8, 84});
            const Path outline = Path::box(box, 16);
            c.shadow(outline, 3);
            c.shape(outline,
                    Paint::downward(box, isPressed ? hex(0x35729B) : palette::stageMiddle, palette::stageEdge),
                    isPressed ? palette::gold : palette::panel, isPressed ? 2.5 : 0.8);
            // The icon takes 52 and the heading follows, centred together. A heading 60 wide gives
            // left -56, the button at -34 and the text from -4 to 56. The size measured here must
            // match the 23 used to draw it.
            const double left = -(52 + Canvas::textWidth(heading, {23})) / 2;
            buttonFace(c, Path::circle({left + 22, -11}, 23));
            c.text(heading, {left + 52, -11}, {23, white, 0});
            c.text(promise, {0, 26}, {12, palette::gold});
            const auto scope = c.at({left + 22, -11});
            icon(c);
        };
        // Both states draw with the same coordinates; the larger size comes from the last argument
        // alone, so the layout above need not know of it.
        album.add(stem + (isPressed ? "Down" : "Base"), size, drawing, isPressed ? 7.0 / 6 : 1);
    }
}

/// Learn leads to Interact, Interact to Test, and Test back to Learn.
void activityCycle(Canvas& c) {
    for (const Path& shaft : {Path::bowed({66, -48}, {98, -4}, -8), Path::bowed({42, 68}, {-54, 68}, -16),
                              Path::bowed({-106, -19}, {-66, -84}, -13)}) {
        arrow(c, shaft, 8);
    }
    // Shrinks the 200 by 124 cell to about 84 by 52, to fit inside the ring of arrows.
    const auto scope = c.at({-6, 8}, -12, 0.42);
    dividingCell(c);
}

/// A stopwatch with a dark display for the green digits.
void clockFace(Canvas& c) {
    const Point centre{0, 14};
    const Color steel = hex(0x8FA6BA);
    for (const double degrees : {-42.0, 42.0}) {
        // Turns about the centre of the clock, which carries the knob round the rim. It ends with
        // each pass, so the parts below are drawn upright. The knob's inner end reaches 52 from
        // the centre, and the body, drawn later with radius 56, covers its last 4.
        const auto knob = c.at(centre, degrees);
        c.shape(Path::box({-6, -66, 6, -52}, 2.5), steel, darker(steel));
    }
    c.shape(Path::box({-5, -56, 5, -40}, 1), steel, darker(steel));
    buttonFace(c, Path::box({-14, -66, 14, -53}, 4));
    const Path body = Path::circle(centre, 56);
    c.shadow(body, 3);
    c.shape(body, Paint::lit(body.bounds(), hex(0xE8F0F7), steel), darker(steel));
    c.shape(Path::circle(centre, 49), palette::panel, darker(steel));
    for (int minute = 0; minute < 60; ++minute) {
        const bool isMajor = minute % 5 == 0;
        // Six degrees a minute closes the circle at 60. Every fifth mark starts at 41.5 instead of
        // 44, and all end at 46, inside the dark face of radius 49.
        c.stroke(Path::line(centre + polar(isMajor ? 41.5 : 44, minute * 6), centre + polar(46, minute * 6)),
                 isMajor ? palette::gold : palette::mist, isMajor ? 1.6 : 0.7);
    }
    // The two captions stand 25 above and below the centre, which keeps the middle free for the
    // digits.
    c.text("BREAK", centre + Point{0, -25}, {10, palette::mist});
    c.text("min : sec", centre + Point{0, 25}, {9.5, palette::mist});
}

void shareIcon(Canvas& c) {
    c.fill(Path::box(c.box(1), 26), Paint::lit(c.box(), palette::stageMiddle, palette::stageEdge));
    c.text("Sporivex", {0, 41}, {19});
    const auto scope = c.at({0, -12}, -12, 0.53);
    dividingCell(c);
}

// This object is set up during static initialisation. The language fixes no order between such
// objects in different source files, so a drawing should not be made to depend on another album
// being ready.
const Album menus("imgGUI/", [](Album& album) {
    album.add("background", screen, topicBackdrop);
    album.add("title", {437, 91}, title);
    addTopic(album, "chromosomes", {177, 34}, "Chromosomes", karyotypeIcon);
    // Icon is a plain function pointer, so this lambda must stay without captures to convert to
    // it. The centres are 14 apart and the radius is 6.2, which leaves 1.6 between the cells.
    addTopic(album, "mitosis", {138, 37}, "Mitosis", [](Canvas& c) { cellsIcon(c, {{-7, 0}, {7, 0}}, 6.2); });
    addTopic(album, "meiosis", {171, 34}, "Meiosis", [](Canvas& c) {
        cellsIcon(c, {{-5.3, -5.3}, {5.3, -5.3}, {-5.3, 5.3}, {5.3, 5.3}}, 4.4);
    });
    addTopic(album, "binaryFission", {188, 37}, "Binary Fission", fissionIcon);
    addRoundButton(album, "sound", "M-10,-3.5 L-6,-3.5 L0,-8.5 L0,8.5 L-6,3.5 L-10,3.5 Z",
                   "M4,-4 Q6.5,0 4,4 M7.5,-7.5 Q12.5,0 7.5,7.5");
    addRoundButton(album, "music",
                   "M-3.5,6 C-3.5,10 -10,10.5 -10,7.5 C-10,4.5 -5,3.5 -3.5,5 Z M7.5,4 C7.5,8 1,8.5 1,5.5 C1,2.5 "
                   "6,1.5 7.5,3 Z M-4,-7.5 L7.5,-10 L7.5,-6.5 L-4,-4 Z",
                   "M-4,6 L-4,-7 M7,4 L7,-9");
    addRoundButton(album, "exit", "M-0.5,-10 L0.5,-10 L0.5,0 L-0.5,0 Z",
                   "M-5,-6.5 C-12,-1 -8,9.5 0,9.5 C8,9.5 12,-1 5,-6.5");

    album.add("background1", screen, lightBackdrop);
    album.add("arrowRounded", {232.05, 192.1}, activityCycle);
    addActivity(album, "learn", {176.4, 97.2}, "Learn", "Watch it step by step", bookIcon);
    addActivity(album, "interaction", {163.8, 93.6}, "Interact", "Make it happen yourself", touchIcon);
    addActivity(album, "test", {147.6, 107.1}, "Test", "See what you know", checklistIcon);
    album.add("menuBack", {83, 27}, [](Canvas& c) {
        buttonFace(c, Path::capsule({}, c.box(1).size()));
        // The triangle takes the left end of the capsule, so the word is moved 6 to the right to
        // balance it.
        c.shape(Path::svg("M-24,-4.5 L-29.5,0 L-24,4.5 Z"), palette::ink, palette::ink, 1.8);
        c.text("Topics", {6, 0}, {14, palette::ink});
    });

    album.add("timerBlank", {120, 160}, clockFace);
    album.add("QBKLogoWhite", {58, 47.25}, [](Canvas& c) {
        c.figure("logo", Rect::around({0, -9}, {40, 24}));
        c.text("QBK", {0, 13}, {16});
    });
    addButton(album, "Yes", {77, 38}, word("Yes"));
    addButton(album, "No", {77, 38}, word("No"));
    addButton(album, "continue", {78, 36}, word("Continue", 15));
    addButton(album, "done", {78, 38}, word("Done"));
    addButton(album, "email", {40, 38}, envelopeIcon);
    album.add("Email/EmailIcon", {120, 120}, shareIcon);
});

} // namespace
} // namespace sporivex::art
