#pragma once

// The cell from the building of its spindle to its division in two, for lessons and activities alike.
//
// Whatever there is one of for each chromatid comes as eight nodes: those of the left pole, then those of
// the right, each four in the order of the metaphase plate from the top.

#include "class/Mitosis/scenes/setting.h"
#include "class/furrow.h"
#include "page/page.h"

#include <array>

namespace sporivex::mitosis::dividing {

enum Chromosome : std::uint8_t { purple, pink, darkPink, darkPurple };
inline constexpr std::size_t chromosomeCount = 4;
inline constexpr std::size_t chromatidCount = 8;

inline Nodes leftOf(const Nodes& eight) { return eight.slice(0, chromosomeCount); }
inline Nodes rightOf(const Nodes& eight) { return eight.slice(chromosomeCount, chromosomeCount); }

inline constexpr std::string_view spindleAsters = "class/img_2_1/microtubule astral";
/// The same, with the rays that lean inward shortened, clear of the new nuclei: from telophase on.
inline constexpr std::string_view telophaseAsters = "class/img_2_1/microtubule astral telophase";

Node& membrane(Layer& cell);
Node& asters(Layer& cell, std::string_view name = spindleAsters);
Nodes centrosomes(Layer& cell, std::string_view name = "class/img_2_1/centrioles A1");
/// The membrane, the asters and the two centrosomes, in that order.
Nodes cellWithPoles(Layer& cell, std::string_view asterName = spindleAsters);
Node& polarFibers(Layer& cell, std::string_view name = "class/img_2_1/microtubule polar");
Node& metaphasePlate(Layer& cell);

/// How far the chromosomes have come.
enum class Step : std::uint8_t { caught, aligned, pulled };

Nodes kinetochoreFibers(Layer& cell, Step step);
/// The cell with its poles and its whole spindle. Answers the kinetochore fibers.
Nodes cellWithSpindle(Layer& cell, Step step);
/// Masks all of each fiber but its end at the pole, or with an `offset` of 0 all of it.
void coverFibers(const Nodes& fibers, double offset);
/// One of the eight fibers, to where it lies at that step.
Motion swingFiber(const Nodes& fibers, std::size_t which, Step step);
Script swingFibers(const Nodes& fibers, Step step, Millis time);

/// The top chromosome's two fibers end under its sisters' arms when they stand as on the plate: these carry
/// them on to its kinetochores, over the chromosome. Left pole's, then right pole's; hidden.
Nodes fibersOnToKinetochores(Layer& cell);
/// How far the top chromosome stands from its place on the plate where it was caught.
Point topShiftWhenCaught();
/// Sets the reaches `shift` from their places, where they meet the top chromosome standing `shift` from the plate.
void shiftReaches(const Nodes& reaches, Point shift);
/// Carries the reaches to their places over `time`, as the top chromosome is carried onto the plate, so that they
/// stay on its kinetochores while it settles.
Script settleReaches(const Nodes& reaches, Millis time);

/// Offsets from the centre of the screen, one for each chromatid.
using Places = std::array<Point, chromatidCount>;
extern const Places onThePlate;
extern const Places released;
extern const Places gathered;

Nodes chromatids(Layer& cell, const Places& places);
Script moveEach(const Nodes& eight, const Places& places, Millis time);

/// Each chromatid's own centromere, one for each chromatid in the order of `places`. Under the bead that joins
/// two sisters it hardly shows; once they part each daughter keeps its own, where its fiber ends.
Nodes ownCentromeres(Layer& cell, const Places& places);
/// Carries the own centromeres of `ownCentromeres` with their chromatids as `moveEach` carries those.
Script moveOwnCentromeres(const Nodes& eight, const Places& places, Millis time);

/// Carries the chromatids standing `released`, with their own centromeres, to where they stand `gathered`, over
/// `time`. Straight lines would take some of them through each other at the poles, where one would vanish behind
/// another for a moment and a pole seem to hold three: each goes its own way instead, moving across and down at
/// times of its own, so that at every moment the four of each pole stand clear of one another.
Script gatherEach(const Nodes& eight, const Nodes& own, Millis time);

/// Four duplicated chromosomes, each as separate pictures.
struct Duplicated {
    Nodes chromatids;
    /// Empty unless asked for.
    Nodes ownCentromeres;
    Nodes centromeres;

    Nodes all() const { return {chromatids, ownCentromeres, centromeres}; }
    Script lineUp(Millis time) const;
};
/// With `withOwnCentromeres`, each chromatid's own lies under the bead that joins the pair.
Duplicated duplicatedChromosomes(Layer& cell, Step step, bool withOwnCentromeres = false);

/// Where the sisters are tied at the centromere, the ring of cohesin that anaphase cuts: a band round each
/// chromosome's pair, in the order of the chromosomes, and the cut halves of each, hidden.
struct Cohesin {
    explicit Cohesin(Layer& cell);
    /// The band gives way and its halves fade.
    Script cut(Chromosome which) const;

    Nodes bands;
    Nodes cutBands;
};

/// The lowest chromosome's sisters trade sides as they line up, and would pass through each other and read as
/// one unduplicated rod. This pair, drawn over the cell and hidden, takes their way side by side instead:
/// it stands exactly where they stand as they set off and as they arrive.
struct SistersSideBySide {
    explicit SistersSideBySide(Layer& cell);
    /// Stands in for `rows` while they line up.
    Script lineUp(const Duplicated& rows, Millis time) const;

    Nodes sisters;
    Node& centromere;
};

/// A duplicated chromosome in a group of its own, for the student to handle.
struct Handled {
    Chromosome which;
    Node& whole;
    Nodes sisters;
    /// Each sister's own, under the bead that joins them.
    Nodes ownCentromeres;
    Node& centromere;

    Script lineUp(Millis time) const;
};
std::vector<Handled> handledChromosomes(Layer& cell, Step step);

/// Chromatids dragged by their centromeres: still on the plate when `aligned`, near the poles when `pulled`.
Nodes bentChromatids(Layer& cell, Step step);
/// One of the eight chromatids from bent at its pole to straight, a picture for each step between; hidden.
std::vector<Nodes> straighteningChromatid(Layer& cell, std::size_t which);
/// One of the eight chromatids, gathered at its pole, uncoiling into its loose thread: a picture for each step
/// between; hidden.
std::vector<Nodes> unwindingChromatid(Layer& cell, std::size_t which);
/// All eight at once, each step's eight pictures together.
std::vector<Nodes> straighteningChromatids(Layer& cell);
/// The chromatids of `bentChromatids` on the plate, with pictures of each as it bends, which stand in for it as
/// it sets off, so that it bends as it goes rather than all at once.
struct SettingOff {
    SettingOff(Layer& cell, Step step);

    Nodes bent;
    /// For each chromatid, a picture for each step from straight to bent; hidden.
    std::vector<std::vector<Nodes>> bending;
};
/// One chromatid goes to its pole on its shortening fiber.
Script pullToPole(const SettingOff& chromatids, const Nodes& fibers, std::size_t which);

/// The five stages of both new envelopes, hidden.
Nodes formingEnvelopes(Layer& cell);
/// The cell with its poles and an envelope around each set of chromosomes. Answers the chromosomes.
Nodes cellWithTwoNuclei(Layer& cell, std::string_view asterName = telophaseAsters);
/// Left, then right.
Nodes nucleoli(Layer& cell);
Nodes chromatin(Layer& cell);
/// The envelopes with their nucleoli and chromatin.
void newNuclei(Layer& cell);

Node& furrowedCell(Layer& cell);
Node& wholeRing(Layer& cell);

/// A cell at the end of telophase, with its first furrow and the three stages of its ring still hidden.
struct BeforeFurrow {
    explicit BeforeFurrow(Layer& cell, std::string_view asterName = telophaseAsters);
    Script formFurrow() const;

    Nodes roundCell;
    Node& furrowed;
    /// The cell from round to furrowed, shown in turn in place of the two while they cross-fade; hidden.
    std::vector<Nodes> forming;
    Nodes ring;
};

/// The frames in which the furrow closes; only the first shows.
struct Pinching {
    /// Which of the pictures between the frames a page loads: all, for a page that steps through them, or only
    /// those that a drag shows, which are neither the first nor the last of each change, and of the cell parting
    /// only those from the neck closed to a point on, since the drag draws the neck's closing in its own pictures.
    enum class InBetweens { all, dragged };

    explicit Pinching(Layer& cell, InBetweens which = InBetweens::all);
    Nodes all() const { return {furrowed, deeper, deepest, daughters}; }

    Nodes furrowed;
    Node& deeper;
    Node& deepest;
    Nodes daughters;
    /// Shown in turn in place of each frame and the next while they cross-fade; hidden.
    std::vector<Nodes> deepening;
    std::vector<Nodes> narrowing;
    std::vector<Nodes> parting;
};

Nodes daughterCells(Layer& cell);
/// Right, then left.
Nodes daughterPoles(Layer& cell);
/// The asters and the two centrosomes of `cellWithPoles` again, to stand over the cell while it furrows and
/// pinches: the asters, then the right centrosome and the left.
Nodes keptPoles(Layer& cell, std::string_view asterName = telophaseAsters);
/// The poles of `keptPoles`, for a cell about to part, with what each needs to go its own way: its half of the
/// asters and the rays of its daughter's round aster, both hidden.
struct PartingPoles {
    explicit PartingPoles(Layer& cell);
    /// As the two cells part, each centrosome moves out to its daughter's pole, `poles` of `daughterPoles`, and
    /// gives way to it there. Its half of the spindle's asters goes with it and draws in about it as it fades,
    /// while the round aster of its daughter's pole comes in about it.
    Script settle(const Nodes& poles) const;

    Node& asters;
    /// Left, then right.
    Nodes halves;
    /// Right, then left, as the centrosomes and the daughters' poles.
    Nodes rays;
    Nodes centrosomes;
};

/// Each nucleus with what it holds, so that the two can move apart.
struct DaughterNuclei {
    explicit DaughterNuclei(Layer& cell);
    Script moveApart() const;
    void setApart() const;

    Nodes left;
    Nodes right;
};

} // namespace sporivex::mitosis::dividing
