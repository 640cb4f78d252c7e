#pragma once

// The germ cell from leptotene to anaphase I, as its lessons and activities show it.

#include "class/Meiosis/scenes/setting.h"
#include "page/layer.h"
#include "page/script.h"

namespace sporivex::meiosis::first_division {

/// Something for each of the four chromosomes. Blue pairs with pink, and orange with purple.
template <class T> struct ByColor {
    T blue;
    T orange;
    T purple;
    T pink;
};
using Places = ByColor<Point>;
using Sizes = ByColor<Size>;

struct Chromosomes : ByColor<Node&> {
    Nodes longPair() const { return {blue, pink}; }
    Nodes shortPair() const { return {orange, purple}; }
    Nodes all() const { return {blue, orange, purple, pink}; }
};

/// Before and after the crossover. The sizes are source sizes.
Chromosomes chromosomes(Layer& layer, const Sizes& sizes, const Places& places);
Chromosomes crossedOver(Layer& layer, const Sizes& sizes, const Places& places);

/// How far apart the homologs of a tetrad stand: a little more than their width in the nucleus, and further once
/// the spindle holds them; on the plate of the lessons the short pair stands furthest apart.
enum class Hold : unsigned char { inTheNucleus, onTheSpindle, onThePlate };

/// Where the homologs of each tetrad stay linked, laid over a pair of crossed-over chromosomes that stand side by
/// side, blue to the left of pink and purple to the left of orange: the long pair's first, then the short pair's.
Nodes chiasmata(Layer& layer, const Sizes& sizes, const Places& places, Hold hold = Hold::inTheNucleus);
/// As a pair turns round on the plate, its homologs, side-on, close in until the one in front hides their chiasma:
/// the frames that draw it meanwhile, each for the gap reached halfway through its share of the closing, and the
/// share of the turn at which it is hidden. The frames lie where the chiasma does, side-on and hidden.
struct Closing {
    Nodes frames;
    double hiddenAt;
};
/// Those of each pair, and the other way round, for the chiasma coming out from behind once the two have passed.
struct ClosingChiasmata {
    Closing longIn;
    Closing longOut;
    Closing shortIn;
    Closing shortOut;
};
ClosingChiasmata closingChiasmata(Layer& layer, const Sizes& sizes, const Places& places, Hold hold);
/// The middle of a pair, where its chiasma lies.
inline Point between(const Node& one, const Node& other) { return (one.position + other.position) * 0.5; }

/// The source size of a chromosome on its way to a pole.
inline constexpr Size partedSize{104.25, 200.25};
/// The source size of the picture laid over it, at the same place and turn, which holds its trailing arms.
inline constexpr Size trailingSize{400, 400};
/// Where the centromere of each chromosome on its way to a pole lies in its picture, from the middle, unturned.
inline constexpr ByColor<Point> pulledCentromeres{{7.6, -2}, {-7.4, -4}, {7.4, -3.5}, {-7, -3.5}};

/// Where a kinetochore microtubule lies.
struct FiberPose {
    Point centre;
    double rotation = 0;
    double scale = 1;
};
Motion swingTo(Node& fiber, const FiberPose& pose);

/// In degrees, as nodes turn.
double degreesOf(Point way);
Point along(double length, double degrees);

/// A kinetochore fiber picture runs corner to corner; `share` is its source width over 447.
struct FiberEnds {
    Point pole;
    Point tip;
};
/// The ends of a fiber posed so, whose pole is on `side` of its chromosome (-1 left).
FiberEnds endsOf(const FiberPose& pose, int side, double share = 1);
/// The pose that joins a pole to a tip, the same corner of the picture on the pole as in `like`.
FiberPose joining(const FiberEnds& ends, const FiberPose& like, int side, double share = 1);

/// Something for each of the four kinetochore microtubules, one to a chromosome.
template <class T> struct ByFiber {
    T topLeft;
    T topRight;
    T bottomLeft;
    T bottomRight;
};
using FiberPoses = ByFiber<FiberPose>;

struct Fibers : ByFiber<Node&> {
    Nodes all() const { return {topLeft, topRight, bottomLeft, bottomRight}; }
};

struct Poles {
    Node& left;
    Node& right;

    Nodes both() const { return {right, left}; }
};

/// The two homologs of a tetrad changing sides, to show the other way it could have lined up: each is played by
/// a stand-in, a copy facing each way, the second side-on at first; the one behind has a light veil between its
/// copies. The tetrad turns round on its long axis as one: the two narrow as their middles close in, at the pace
/// that keeps every stroke of the chiasma on the arms it links. Side-on, they close in further, and the chiasma,
/// drawn frame by frame for the gap between them, lies between the two in depth, linking them at every moment,
/// until the one in front hides it. Only then does the one behind dip below the one in front, the two leaning
/// across each other as an X, so that both are seen whole enough to count and each kinetochore shows. Once both
/// stand upright again, the chiasma turned round comes out from behind the same way, and the tetrad widens as one
/// the other way round. A homolog changes over to its other copy side-on, the one behind a little before the one
/// in front, so that it is never seen both ways at once.
struct SidesChange {
    Node& behind;
    /// Its first copy, its veil, and its copy that faces the other way.
    Nodes behindStandIn;
    Node& front;
    Nodes frontStandIn;
    /// Laid over each copy of a homolog, hidden: the same homolog with its recombinant sister turned away, so that
    /// while the chiasma is out of sight each homolog is one colour, its own, and no swapped end of one lies
    /// against the other in the same colour. It lies stroke for stroke on its copy, and shows at once where the
    /// chiasma covers the swapped stretch, as the turn sets off and as it ends. None, or one per copy.
    Nodes frontCovers;
    Nodes behindCovers;
    Node& crossing;
    Node& crossingTurned;
    /// The chiasma closing in behind the one in front, and coming out from behind it turned round.
    Closing closing;
    Closing closingTurned;
    /// What shows the two homologs under their stand-ins once the turn is over.
    Script inPlace;
    /// How long the two stand still at the start, shown by their stand-ins, before they set off: part of the glide.
    Millis still{};
    /// What shows once a homolog of the pair has been reeled in: then the turned chiasma does not come.
    Nodes reeled;
    /// Hidden, a copy of the one behind and its cover, and the same of the one in front: the turn carries them
    /// along but never narrows or widens them, so that they can draw a homolog that a tap leaves alone mid-turn,
    /// at whatever width and facing whichever way. None, or two of each.
    Nodes behindAlone;
    Nodes frontAlone;
};
/// How narrow a homolog is drawn side-on.
inline constexpr double sideOn = 0.5;
inline constexpr Color shade{0.18, 0.1, 0.12, 1};
/// When the homolog behind goes down as `changingSides` turns a pair, as shares of the glide: it starts down once
/// the one in front hides their chiasma, is at its lowest from `lowest` until `1 - lowest`, and is back up before
/// the chiasma comes out from behind again.
struct Descent {
    double lowest = 0.5;
    /// How far the one in front goes up meanwhile, so that the two centromeres pass well apart.
    double rise = 0;
};

/// While the homologs of a tetrad change sides, no fiber holds them: the orientation of a tetrad is set before the
/// spindle takes hold of it, so the fiber that held each homolog lets go where it held it as the turn begins, long
/// before the two homologs come near each other. The fibers from the other poles reach them only once the turn is
/// over.
struct Held {
    /// The fiber it stands on before the change, and the side of its pole.
    FiberPose before;
    int side;
};
/// The source sizes of the fibers from the left and from the right pole, and how long a fiber takes to let go.
struct FiberSources {
    Size left;
    Size right;
    Millis lettingGo;
};
/// The fiber that lets go, hidden, in a group that goes as a whole when the homolog is reeled in; and what moves
/// and fades it.
struct HoldingFibers {
    Layer& group;
    Node& fiber;
    Script letGo;
};
HoldingFibers holdingFibers(Layer& layer, const Held& held, const FiberSources& sources);

/// The stand-ins' part of the change, from the moment the homologs start to glide for `glide`. The one behind
/// dips `dip` below the line and leans `tilt` degrees halfway, the one in front `frontTilt`.
Script changingSides(const SidesChange& pair, Millis glide, double dip, double tilt = 0, double frontTilt = 0,
                     const Descent& descent = {});

/// The cell of the lessons.
namespace lesson {

inline constexpr Size longSize{69.75, 210.5};
inline constexpr Places onThePlate{at(-20, -89), at(0, 13), at(-21, 13), at(0, -89)};

Node& membrane(Layer& layer, Size source = {1327, 905});
Node& nucleus(Layer& layer, std::string_view picture = "nucleus A1");
/// The envelope's own pictures stand further in on the left, for the centrosome that interphase leaves by it. From
/// zygotene on the centrosomes stand well away, and the short pair lies along that side: a rounder picture stands
/// in for `picture` there, so that the pair keeps clear of the envelope, while `picture` stays unseen in its place.
/// Answers the stand-in.
Node& roomyNucleus(Layer& layer, std::string_view picture = "nucleus A1");
/// From zygotene until it breaks up in diakinesis: below the pairs, between them, clear of their labels.
/// Leptotene's stands further left, where the window that grows out of the nucleus hides it.
Node& nucleolus(Layer& layer);
Poles centrosomes(Layer& layer, std::string_view picture = "centrioles A1", Point right = at(113, -37),
                  Point left = at(-142, -37));
Node& astralFibers(Layer& layer, std::string_view picture = "microtubule astral");
Node& polarFibers(Layer& layer, std::string_view picture = "microtubule polar");
/// The membrane, the astral microtubules and the centrosomes.
void cellWithAsters(Layer& layer, Size source = {1327, 905});

/// The source size of the membrane from anaphase on.
inline constexpr Size anaphaseCell{1380, 880};
/// Once they have drawn the chromosomes to the poles.
inline constexpr FiberPoses shortened{
    {at(-107, -67), -55, 0.55}, {at(86, -61), 20, 0.45}, {at(-109, -12), 10, 0.5}, {at(84, -9), -60, 0.45}};
Fibers kinetochoreFibers(Layer& layer, const FiberPoses& poses);
/// The synaptonemal complex in close-up, between the long pair pulled apart: the narrow zipper of the activities
/// stays masked away under it, so that the two can fade together without showing both.
Nodes synaptonemalCloseUp(Layer& layer, Point centre);

} // namespace lesson

/// The cell of the activities.
namespace activity {

inline constexpr Sizes inTheNucleus{{125.55, 378.9}, {112.05, 338.4}, {112.05, 338.85}, {125.55, 378.9}};
inline constexpr Places tetrads{at(-8, -46), at(-58, -32), at(-88, -32), at(25, -46)};
/// Smaller, and clear of the line between the poles.
inline constexpr Sizes onTheSpindle{{87.885, 265.23}, {78.435, 236.88}, {78.435, 237.195}, {87.885, 265.23}};
inline constexpr Places besideTheSpindle{at(5, -94), at(-56, 25), at(-79, 25), at(31, -94)};

/// Once the polar microtubules have pushed the poles apart.
inline constexpr double stretchedWidth = 1393.35;
inline constexpr double stretch = 10;

Node& membrane(Layer& layer, double sourceWidth = 1327);
Node& nucleus(Layer& layer, std::string_view picture = "nucleus A1");
Node& nucleolus(Layer& layer);

Poles centrosomes(Layer& layer);
/// The next two lie `outward` further from the middle on each side.
Poles mtocs(Layer& layer, double outward = 0);
Poles polarFibers(Layer& layer, double outward = 0);
/// Where the fibers of the two halves slide along each other once the poles are `stretch` apart. Lies
/// right above them.
Node& polarOverlap(Layer& layer);

/// To the tetrads where they wait beside the spindle.
inline constexpr FiberPoses reaching{
    {at(-83, -72), -40, 1.5}, {at(80, -71), 10, 0.9}, {at(-124, -4), 5, 0.85}, {at(38, -2), -35, 1.55}};
Fibers kinetochoreFibers(Layer& layer, const FiberPoses& poses);

/// The membrane, and the nucleus between the two centrosomes. Answers the nucleus.
Node& cellWithNucleus(Layer& layer);
/// The rounder envelope of the lessons over `picture`, laid where `nucleus` lays it: from diplotene on the short
/// pair lies along the left of the nucleus, and this keeps it clear of the envelope. Answers the stand-in.
Node& roomyNucleus(Layer& layer, std::string_view picture = "nucleus A1");
/// As `cellWithNucleus`, with the rounder envelope over the nucleus, which stays in its place beneath, unseen but
/// for its taps unless it is `kept` showing under its stand-in. Answers the nucleus and its stand-in.
std::pair<Node&, Node&> cellWithRoomyNucleus(Layer& layer, bool kept = false);

/// Where the student taps, over the lower arms of each pair, and the whole ladder of each: that picture and the one
/// that draws the rest of it, which show and go together.
struct Complexes {
    Node& ofLongPair;
    Node& ofShortPair;
    Nodes alongLongPair;
    Nodes alongShortPair;
};
Complexes synaptonemalComplexes(Layer& layer);

/// The crossed-over long pair in close-up, with a bracket above it and one below.
void bracketedTetrad(Layer& layer);
inline constexpr Point upperBracket = at(-82, -119);
inline constexpr Point lowerBracket = at(-83, 54);
inline constexpr Point aboveUpperBracket = at(-79, -141);
Node& recombinantLabel(Layer& page, Point centre);
Node& nonRecombinantLabel(Layer& page);

} // namespace activity
} // namespace sporivex::meiosis::first_division
