// What the three players show around a page, the marks of the tests, and the instructions.

#include "kit/signs.h"
#include "pictures/interface/icons.h"
#include "studio/album.h"

namespace sporivex::art {
namespace {

constexpr Size screen{570, 360};

void popOut(Canvas& c) {
    c.shape(Path::box({-17, -43, 17, 50.5}, 9), palette::panel, sheer(palette::mist, 0.3), 0.7);
    // The rows fall at y -26, 5 and 36. The panel ends at 50.5, so a fourth entry, at 67, would
    // need a taller panel and picture.
    double y = -26;
    for (const MenuEntry entry : {MenuEntry::restart, MenuEntry::info, MenuEntry::exit}) {
        // Each line stands 15.5 above its row, halfway up the step of 31, at -10.5 and 20.5. The
        // first row has nothing above it to be parted from.
        if (entry != MenuEntry::restart)
            c.stroke(Path::line({-11, y - 15.5}, {11, y - 15.5}), sheer(palette::mist, 0.25), 0.7);
        const auto scope = c.at({0, y});
        menuIcon(c, entry);
        y += 31;
    }
}

void letterDisc(Canvas& c, char letter, double radius, Color face) {
    const Path disc = Path::circle({}, radius);
    c.shape(disc, Paint::downward(disc.bounds(), lighter(face, 0.25), face), darker(face), 0.8);
    // Takes lower-case letters only: 'c' becomes 'C' by the distance between the two alphabets.
    // The sum is an int, hence the cast back to char.
    c.text(std::string(1, static_cast<char>(letter - 'a' + 'A')), {}, {radius * 1.25, palette::ink});
}

void mark(Canvas& c, const char* strokes, Color color) {
    const Path path = Path::svg(strokes);
    // The widest stroke goes first, and each narrower one leaves a rim of the last showing: 0.9 of
    // white, then 0.6 of the darker colour.
    c.stroke(path, white, 7.4);
    c.stroke(path, darker(color, 0.3), 5.6);
    c.stroke(path, color, 4.4);
}

/// Edged in ink, because it blinks over pale cytoplasm.
void hintArrow(Canvas& c) {
    const Path outline = Path::svg("M-20,-5.5 L2,-5.5 L2,-14 L21,0 L2,14 L2,5.5 L-20,5.5 Z");
    c.shadow(outline, 3);
    // Must come before the shape: the ink edge covers all but the outer 1.6 of this white rim.
    c.stroke(outline, white, 5);
    c.shape(outline, Paint::downward(outline.bounds(), lighter(palette::gold), palette::orange), palette::ink, 1.8);
}

void testBackdrop(Canvas& c) {
    stageBackdrop(c);
    driftingCells(c, sheer(palette::mist, 0.03),
                  {{{232, 96}, 84}, {{104, 168}, 46}, {{262, -128}, 50}, {{-262, 150}, 58}});
}

void instructions(Canvas& c) {
    stageBackdrop(c);
    c.text("How to use Sporivex", {0, -138}, {20});
    const auto explain = [&](Point icon, const char* heading, const char* detail, const Drawing& drawIcon) {
        c.text(heading, icon + Point{25, -8}, {13, palette::gold, 0});
        c.text(detail, icon + Point{25, 8}, {11, white, 0, false});
        // Taken after the two texts, which are placed in page units, so that only the icon is
        // drawn about its own point.
        const auto scope = c.at(icon);
        drawIcon(c);
    };
    // The inner lambda copies which, because the parameter is gone by the time explain runs the
    // drawing. At a height of 34 the arrow shrinks to about 0.74.
    const auto key = [](ArrowKey which) { return [which](Canvas& on) { arrowKey(on, which, {30, 34}); }; };
    const auto entry = [](MenuEntry which) { return [which](Canvas& on) { menuIcon(on, which); }; };

    card(c, {-230, -116, 4, 148});
    explain({-204, -88}, "Next", "Lights up when the page is done.", key(ArrowKey::next));
    explain({-204, -36}, "Previous", "Go back one page.", key(ArrowKey::previous));
    explain({-204, 16}, "Finish", "Appears after the last page.", key(ArrowKey::end));
    explain({-204, 68}, "Tap or drag", "In Interact, do what the text asks.", [](Canvas& on) {
        // The hand hangs down from its fingertip at the origin, so it is moved up and left to sit
        // in the middle of its row.
        const auto scope = on.at({-8, -15}, 0, 0.85);
        hand(on);
    });
    explain({-204, 120}, "Answer a test", "Tap or drag. Only a first try scores.",
            [](Canvas& on) { letterDisc(on, 'a', 13, palette::gold); });

    card(c, {12, -116, 230, 54});
    explain({38, -92}, "Menu", "Top left. It opens these three:", [](Canvas& on) {
        const auto scope = on.at({}, 0, 0.85);
        menuKey(on);
    });
    explain({38, -50}, "Restart", "Go back to the first page.", entry(MenuEntry::restart));
    explain({38, -10}, "Help", "Show this screen.", entry(MenuEntry::info));
    explain({38, 30}, "Home", "Leave, and choose a topic.", entry(MenuEntry::exit));
    c.text("Return to your page", {158, 90}, {13, white, 1});
}

const Album players("imgGUI/", [](Album& album) {
    album.add("sceneBackground", screen, stageBackdrop);
    album.add("testBackground", screen, testBackdrop);
    album.add("textField", {384, 72}, [](Canvas& c) {
        // Sheer, so that a picture running under the narration shows through: the words carry a dark rim
        // of their own, and read on this panel and on any picture beneath it. Its top comes in softly, so that
        // it draws no hard line across a picture that runs under it.
        const Path panel = Path::box({-190, -35.6, 190, 60}, 11);
        // One clear stop and five of full colour: spread evenly over the 95.6 from top to bottom,
        // they confine the fade to the first 19 or so. The panel runs down to 60 while the picture
        // ends at 36, so its lower corners and bottom edge stay out of sight.
        const auto softTop = [](Color color) {
            std::vector<Color> stops(6, color);
            stops.front() = sheer(color, 0);
            return Paint::linear({0, -35.6}, {0, 60}, std::move(stops));
        };
        c.fill(panel, softTop(hex(0x040E19, 0.3)));
        c.stroke(panel, softTop(sheer(palette::mist, 0.22)), 0.7);
    });
    album.add("left", {39, 70}, [](Canvas& c) { arrowKey(c, ArrowKey::previous, {36, 66}); });
    // Has the same picture and key sizes as "left", so one can take the other's place without the
    // key appearing to move.
    album.add("leftSeeThrough", {39, 70}, [](Canvas& c) { seeThroughKey(c, {36, 66}); });
    album.add("end", {39, 70}, [](Canvas& c) { arrowKey(c, ArrowKey::end, {36, 66}); });
    album.add("right", {39, 70}, [](Canvas& c) { arrowKey(c, ArrowKey::next, {36, 66}); });
    album.add("menu", {41, 40}, menuKey);
    album.add("menu1", {35, 102}, popOut);
    album.add("arrowRight", {50, 40}, hintArrow);

    for (const char letter : {'a', 'b', 'c', 'd', 'e', 'f'}) {
        const auto add = [&](const char* state, double width, double radius, Color face) {
            // The std::string is needed: a char added to a const char* would move the pointer
            // instead of joining text. The drawing copies letter, radius and face, since they
            // belong to this call and this pass of the loop.
            album.add(letter + std::string(state), {width, width},
                      [=](Canvas& c) { letterDisc(c, letter, radius, face); });
        };
        add("", 28, 13, palette::gold);
        // The sets differ by letter: 'a' to 'd' get all four pictures, 'e' only "e" and "eGreen",
        // and 'f' only "f".
        if (letter <= 'e') add("Green", 28, 13.3, palette::rightGreen);
        if (letter <= 'd') add("Inactive", 45, 17, palette::gold);
        if (letter <= 'd') add("Active", 45, 17, white);
    }
    album.add(
        "tick", {31, 30}, [](Canvas& c) { mark(c, "M-10.5,1 L-3.5,8.5 L10.5,-9", palette::rightGreen); }, 3);
    album.add(
        "cross", {31, 30}, [](Canvas& c) { mark(c, "M-9,-9 L9,9 M9,-9 L-9,9", palette::wrongRed); }, 3);

    album.add("instruction2", screen, instructions);
    album.add("backButton", {46, 60}, [](Canvas& c) {
        buttonFace(c, Path::box(c.box(1), 11));
        c.shape(Path::svg("M4,-17 L-6,-8 L4,1 Z"), palette::ink, palette::ink, 2.6);
        c.text("Back", {0, 16}, {13, palette::ink});
    });
});

/// Black is what a mask hides; the display list needs only the rectangle.
const Album masks("", [](Album& album) {
    // Fills the box to its very edge, without the margin that buttons keep, so no clear border is
    // left around the rectangle.
    const auto solid = [](Canvas& c) { c.fill(Path::box(c.box()), black); };
    album.add("mask256_256", {256, 256}, solid);
    album.add("mask512_128", {512, 128}, solid);
});

} // namespace
} // namespace sporivex::art
