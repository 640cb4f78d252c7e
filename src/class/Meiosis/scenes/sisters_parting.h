#pragma once

// Two cells side by side, from metaphase II until their sister chromatids have reached the poles.
// Lists of eight chromatids or threads are in the order of the numbers in their pictures' names.

#include "class/Meiosis/scenes/setting.h"
#include "page/page.h"

#include <array>

namespace sporivex::meiosis::parting {

/// One pose for each node of a list.
using Poses = std::vector<Pose>;

/// Gives each node its pose, as a start state.
Nodes poseEach(const Nodes& nodes, const Poses& poses);
/// Takes each node to its pose, with the delay and the time of `how`.
Script glide(const Nodes& nodes, const Poses& poses, const Motion& how);
/// Takes each upright node to the place of its pose over `time`: sideways first, then up or down, so that two
/// that stand one above the other at a pole and end side by side pass beside each other, never over.
Script gather(const Nodes& nodes, const Poses& poses, Millis time);

/// How far the second division has come.
enum class Moment : std::uint8_t { attached, aligned, stretched, atPoles };

/// The four poles are counted from the left, and each becomes a cell of its own.
inline constexpr std::size_t poleCount = 4;
/// Of eight chromatids, the two that go to a pole.
Nodes boundFor(std::size_t pole, const Nodes& chromatids);

/// Where each chromosome stands in a list of the four.
enum Colour : std::uint8_t { pink, purple, orange, blue };
/// Of eight chromatids, the two that a chromosome parts into.
Nodes sistersOf(Colour chromosome, const Nodes& chromatids);

/// The spindles of both cells.
struct Spindles {
    Spindles(Layer& page, Moment moment);

    Nodes fibers() const { return {astral, polar, kinetochore}; }
    /// The two kinetochore microtubules of a pole.
    Nodes fibersOf(std::size_t pole) const { return kinetochore.slice(2 * pole, 2); }
    Node& centrosomeOf(std::size_t pole) const;

    Nodes astral;
    Nodes polar;
    Nodes kinetochore;
    Nodes centrosomes;
};

// Each adds the pictures of both cells.
Nodes addRoundCells(Layer& page);
Nodes addLongCells(Layer& page);
Nodes addPlates(Layer& page);
Nodes addCentrosomes(Layer& page, Moment moment = Moment::stretched);
/// Each is still two sisters.
Nodes addChromosomes(Layer& page, Moment moment);
/// Straight: side by side on the plates, or `atPoles`.
Nodes addChromatids(Layer& page, Moment moment);
/// Bent by the pull on their centromeres.
Nodes addDaughterChromosomes(Layer& page, Moment moment);

/// Shows each of `between` in turn, alone, over `time`, with `beneath` hidden the while, so that pictures fading
/// into each other there show as one thing that moves.
Script showInTurn(const Nodes& beneath, const std::vector<Nodes>& between, Millis time);

/// For each moment between the stretched round cells and the long ones, a picture of both cells, hidden.
std::vector<Nodes> addLengtheningCells(Layer& page);
/// While the stretched round cells fade into the long ones, shows the pictures between in turn, each alone, with
/// `cells` hidden beneath them, so that the cells keep one membrane that moves to its new place.
Script lengthen(const Nodes& cells, const std::vector<Nodes>& between, const Motion& how);

/// For each moment of the furrow's first denting of the long cells, a picture of both cells, hidden.
std::vector<Nodes> addDentingCells(Layer& page);

/// The two daughter chromosomes of a pole straighten into its two chromatids while the one fade into the other
/// over `time`: the pictures between show in turn, each alone, with both hidden beneath them.
Script straighten(std::size_t pole, const Nodes& daughters, const Nodes& chromatids,
                  const std::vector<Nodes>& between, Millis time);

/// For each moment of the straight chromatids' bending into the daughter chromosomes on the stretched plates, a
/// picture of each of the eight where its daughter chromosome stands, hidden. Each is drawn in that daughter's
/// frame, so that the pull takes it along with the daughter.
std::vector<Nodes> addBendingDaughters(Layer& page);

/// For each moment of the gathered chromatids' unwinding into the chromatin of the four nuclei, a picture of each
/// of the eight where its thread of `chromatin` stands, hidden.
std::vector<Nodes> addUnwindingChromatids(Layer& page, const Nodes& chromatin);

/// For each moment of the four chromosomes' parting into their chromatids on the stretched plates, a picture of
/// each of the four in the order of `Colour`, hidden.
std::vector<Nodes> addPartingChromosomes(Layer& page);
/// Each of `which` parts into its two chromatids while the one fades into the other: the pictures between show in
/// turn, each alone, with the chromosome and its chromatids hidden beneath them, so that the sisters move apart.
Script part(const std::vector<Colour>& which, const Nodes& chromosomes, const Nodes& chromatids,
            const std::vector<Nodes>& between, const Motion& how);

/// The round cells as they are once the spindles have lengthened.
const Poses& stretchedCellPoses();
const Poses& kinetochoreFiberPoses(Moment moment);
const Poses& chromosomePoses(Moment moment);

/// The spindles lengthen and stretch both cells.
Script stretch(const Nodes& cells, const Spindles& spindles, const Nodes& chromosomes, const Motion& how);
/// The kinetochore microtubules of one pole shorten and bring in its two daughter chromosomes.
/// The kinetochore microtubules of one pole shorten and bring in its two daughter chromosomes, and with them those
/// of each of `alongside`, pictures in the daughters' frames.
Script pullTo(std::size_t pole, const Spindles& spindles, const Nodes& daughters, Millis time,
              const std::vector<Nodes>& alongside = {});

} // namespace sporivex::meiosis::parting
