#pragma once

// The casts that the lessons, activities and questions on bacteria share.

#include "page/families/scrubs.h"

namespace sporivex::binary {

inline constexpr std::string_view folder = "class/img_3_1/";
/// The middle of the room above the narration.
inline constexpr Point middle = at(0, -30);

// Fission.

Node& smallBacterium(Layer& page, Point centre);

struct Family {
    Nodes daughters;
    Node& leftArrow;
    Node& rightArrow;
};
/// A parent with an arrow to each of its two daughters.
Family family(Layer& page);

/// The cell cut open, its nucleoid coiled ("a"), loosened ("b") or a plain loop ("c").
Node& uncoilingFrame(Layer& page, std::string_view name);
/// While the loosened nucleoid fades in over the coiled one, `time` after `delay`, the frames are masked out and
/// pictures between the two are shown in turn instead, so that one nucleoid is seen at every moment.
Script loosen(Layer& page, const Nodes& frames, Millis delay, Millis time);
/// While the plain loop fades in over the loosened nucleoid, `time` after `delay`, the frames are masked out and
/// pictures between the two are shown in turn instead, so that one loop is seen at every moment.
Script openOut(Layer& page, const Nodes& frames, Millis delay, Millis time);
/// The cell without its DNA.
Node& openCell(Layer& page);
Node& freeLoop(Layer& page);
/// The loop fixed to the membrane, and the protein that holds it there.
Nodes attachedLoop(Layer& page);
Node& copiedLoop(Layer& page, Point centre);
/// The first loop as it is once copied, one of its strands new, to lay over it. Hidden.
Node& firstLoopCopied(Layer& page);

/// One picture of the cell as it lengthens and divides.
Node& longCell(Layer& page, std::string_view name, Point centre = middle);
/// The frames "`run`-`first`" to "`run`-`last`" of the long cell, with only the first showing.
Nodes longCellFrames(Layer& page, int run, int first, int last);

/// Fades the frames in, each over those before it.
Script buildUp(const Nodes& frames, Millis each);
/// Each frame after the first alone: the second beyond a drag of `first`, and the others 10 apart.
std::vector<Band> bandsShowingAlone(const Nodes& frames, double first);

// Conjugation.

/// The close view of two cells that touch.
inline constexpr PageOptions closeUp{.offset = {-55, -25}, .scale = 1.2};
/// Where the donor's plasmid is nicked.
inline constexpr Point nickingPlace = at(-25, -18);
/// Where the plasmid of each cell gets its second strand.
inline constexpr Point donorRing = at(-26, -18);
inline constexpr Point recipientRing = at(60, 0);

/// The yellow cell with its plasmid.
Node& donor(Layer& page, Point centre);
/// The yellow cell, its plasmid left to a picture of its own, and under it the key to the enzymes.
Node& bareDonor(Layer& page, Point centre);
/// A blue cell without the plasmid.
Node& recipient(Layer& page, Point centre);
/// A blue cell that has the plasmid already.
Node& carrier(Layer& page, Point centre);
/// The bare donor and the recipient, end to end.
void touchingCells(Layer& page);

Node& pilus(Layer& page, Point centre);
/// The channel between the cells: the bridge, and over it the whole of the open channel, which bends into the
/// cells' membranes beyond the bridge's box.
Nodes bridge(Layer& page);
/// The size of each picture of the channel but the bridge.
inline constexpr Size channelBox{44, 36};
/// How many pictures of the channel closing there are while its neck pinches in, and once it has parted.
inline constexpr int bridgeJoinedSteps = 5;
inline constexpr int bridgePartedSteps = 6;
/// Where the neck is narrowest, from the channel's middle, as its pictures draw it.
inline constexpr double bridgeWaist = -0.5;
/// How long the stretch of neck between the halves is drawn, and how long it is shown while the cells touch.
inline constexpr double neckDrawn = 64;
inline constexpr double neckTouching = 5;
/// The channel as it closes, one entry for each step, each drawn as if the cells still touched: while the halves
/// are joined, first the stretch of neck that lies under them and fills the gap between their waists as the cells
/// draw apart, narrowed to `neckTouching`; then the donor's half and the recipient's half, each to go with its own
/// cell. Hidden.
std::vector<Nodes> bridgeClosing(Layer& page);
Node& plasmid(Layer& page, Point centre);
Node& relaxosome(Layer& page, Point centre = at(-17, -17));
/// The relaxosome's nicking enzyme, which stays bound to the 5' end that it cut and leads the strand into the
/// recipient, where it closes it into a ring. It sits on the strand just short of the end.
Node& relaxase(Layer& page, Point centre);
/// Where it holds the cut end while the strand peels off, at `frame` of the peeling: 0 to 6 are the frames 'a' to
/// 'g', and -1 to 0 the nicked ring and the end leaving it, which lies under the relaxosome that cut it.
Point relaxaseOnPeeling(double frame);
/// Where it holds the end of the passed strand lying at `strand`, which is under the recipient's polymerase.
Point relaxaseOnPassed(Point strand);
/// Where it holds the end as the end goes into the recipient's new ring.
inline constexpr Point relaxaseEnteringTheRing = at(52.2, -7.8);
/// The steps by which the strand's end is led round the recipient's new ring, clockwise from the polymerase at the
/// top to `relaxaseEnteringTheRing`, where the ring closes; the art draws a picture of the strand for each.
inline constexpr int ledRoundSteps = 30;
inline constexpr double ledRoundStep = 315.0 / ledRoundSteps;
/// Where the enzyme stands after `step` of them, in degrees clockwise from the right of the ring.
double ledRoundAngle(int step);
/// The recipient's new ring as far as the enzyme has brought its strand at each step, drawn over the ring's frames
/// and under the enzyme. Hidden.
Nodes ledRoundFrames(Layer& page);
/// Leads the strand's end round the recipient's new ring as the ring is built, from the top to
/// `relaxaseEnteringTheRing`, in three of `quarter` (the time each of the ring's four pictures takes to fade in),
/// showing `strand` (from `ledRoundFrames`) in turn so that the strand's drawn end moves with it.
Script leadRoundTheRing(Node& enzyme, const Nodes& strand, Millis quarter);

struct Polymerases {
    Node& inDonor;
    Node& inRecipient;

    Nodes both() const { return {inDonor, inRecipient}; }
};
Polymerases polymerases(Layer& page, Point inDonor = at(-25, -28), Point inRecipient = at(61, -10));

/// The nicked strand peels off from frame 'a' to frame 'g'. Hidden.
Node& peelingFrame(Layer& page, char letter);
Nodes peelingFrames(Layer& page);
/// The `number`th picture between the frames of the peeling, two between each two of them; hidden.
Node& peelingStep(Layer& page, int number);
Node& passedStrand(Layer& page, Point centre);
Node& keptStrand(Layer& page);
/// The passed strand's trailing end, which runs from the nick in the donor's ring through the channel to where the
/// straight strand begins, so that the two read as one strand leaving the plasmid: pictures of it while the strand
/// slides into the recipient, and while it lets go of the ring and follows the strand in. Hidden.
struct TrailingEnd {
    std::vector<Nodes> sliding;
    std::vector<Nodes> following;

    /// Shown in turn while the strand slides `time` into the recipient; the last stays.
    Script slideIn(Millis time) const;
    /// At the last picture of the slide, as the page before left it.
    Script asSlid() const { return show(sliding.back()); }
    /// Shown in turn over the first part of the strand's feed into the recipient; then none.
    Script followIn() const;

    /// On an activity, where the donor's ring may be finished before the strand is fed into the recipient's: the
    /// end lets go of the donor's ring and draws out of the channel into the straight strand, which waits in the
    /// recipient, in `time`; then none.
    std::vector<Nodes> lettingGo;
    Script letGoOfTheRing(Millis time) const;
    /// Once the end has left one way, the pictures of the other way show nothing, so that a later tap cannot
    /// bring the end back into the channel.
    Script goneByFeeding() const;
    Script goneByLettingGo() const;
};
/// Of the lessons' slide, which ends at the place of the strand that is copied in them, or the activities'.
TrailingEnd trailingEnd(Layer& page, bool isLesson);

/// Frame 1 to 4 of a double ring being built. Hidden. The fourth leaves the ring open where the recipient's new
/// ring closes, under the strand still coming in.
Node& ringFrame(Layer& page, int number, Point centre);
Nodes ringFrames(Layer& page, int count, Point centre);
/// The stretch that closes the ring, to lay over its fourth frame. Hidden.
Node& ringClosing(Layer& page, Point centre);
/// The closing stretch fades in with the last of `frames`, each taking `each`, so that the ring is built whole.
Script closeWithLastFrame(const Nodes& frames, Node& closing, Millis each);

/// The passed strand, with a mask waiting at its right end.
Node& strandToCopy(Layer& page, Point centre);
/// The strand slides under its mask, which stays where it is on the page.
Motion feedIn(Node& strand);
/// The strand slides in, and the recipient's ring closes once none of it is left outside.
Script feedInAndClose(Node& strand, Node& closing);
/// The relaxosome lets go of the plasmid.
Motion letGo(Node& relaxosome);

struct Partners {
    Node& donor;
    Node& recipient;
    /// The red surface proteins that the plasmid makes, each over one of the recipient's pale ones: hidden, to go
    /// with the recipient and fade in as it becomes a carrier.
    Node& markers;
    Nodes bridge;
    Node& newPlasmid;

    /// The recipient and all that goes with it.
    Nodes recipientSide() const { return {recipient, markers, newPlasmid}; }
};
/// Both cells with a whole plasmid, still joined.
Partners partners(Layer& page);

/// What the page before the partners leaves in the cells, laid over them so that the partners' page can open as
/// that one ends: over the donor, a copy of it without its plasmid; the donor's plasmid where it was copied,
/// with the spot where it was nicked; the enzymes on the rings, the recipient's with the new plasmid; their key.
struct Leftovers {
    Node& emptyDonor;
    Node& ring;
    Nodes fading;

    /// The spot where the ring was nicked, which is one of those that fade: it goes with the ring as it fades,
    /// so that it is never left behind as an empty second ring.
    Node& spot() const { return fading.first(); }
};
/// The spot goes with the ring from where it was copied to `place`.
inline Point spotWithRingAt(Point place) { return place + (nickingPlace - donorRing); }
Leftovers leftoversOfCopying(Layer& page, const Partners& cells);
/// Where the donor's plasmid rests, with the donor where the partners start, and the place level with it by the
/// channel, through which the plasmid comes back there below the nucleoid.
inline constexpr Point donorRingRests = at(-119, 1);
inline constexpr Point besideDonorRest = at(-40, 1);

} // namespace sporivex::binary
