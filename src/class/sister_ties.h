#pragma once

// After S the two copies of a chromosome stay joined until anaphase. Where they are still loose
// threads, a small band of cohesin across the pair at its centromere shows one chromosome of two sisters,
// not two chromosomes.

#include "page/layer.h"
#include "page/script.h"

#include <vector>

namespace sporivex {

/// Two sister threads of chromatin, drawn by two pictures that stand side by side.
struct Sisters {
    Node& one;
    Node& other;
    /// Where the centromere lies along each thread, below its middle, as a share of its picture's height.
    double centromere;
    /// How wide the coil of each thread is, as a share of its picture's width.
    double coil;
    /// Where along the arms the sisters are held as well, in the same shares as `centromere`: each gets a
    /// smaller tie, which comes and goes with the one at the centromere.
    std::vector<double> arms{};
    /// How far the coil stands off the middle of its picture, sideways, as a share of the picture's width.
    double lean = 0;
    /// How far a tie reaches past the middles of the two coils, in all, as a share of a coil's width.
    double reach = 0.36;
    /// How thick the ties along the arms are, beside the one at the centromere.
    double armTie = 0.5;
    /// How far each tie along the arms is turned off square across the pair, in degrees, one for each in `arms`:
    /// a ring of cohesin sits loosely, not as a rung.
    std::vector<double> armTurns{};
};

/// A tie across each of some pairs of sisters, added on top of the layer that holds them.
///
/// Given a thread to go `beneath`, each tie is a ring of two pictures: its far half goes just under that thread,
/// which must lie in the same layer under every other thread of the pairs, and its near half on top, so that the
/// threads pass through the ring. The two halves always take the same pose, and every list of ties below holds
/// both, the near half first. Without it, each tie is one picture over the threads.
class SisterTies {
public:
    /// `places` gives where the sisters stand once the copies have arrived, one for each sister, pair by
    /// pair; without it, where they stand now.
    SisterTies(Layer& layer, std::vector<Sisters> pairs, const std::vector<Point>& places = {},
               const Node* beneath = nullptr);

    const Nodes& ties() const { return ties_; }
    /// Of one pair.
    Nodes of(std::size_t pair) const;
    /// The one at the centromere of a pair.
    Nodes atTheCentromere(std::size_t pair) const;
    /// Those along the arms alone, of every pair, which go first as the threads condense.
    Nodes alongTheArms() const;
    /// Those along the arms of one pair.
    Nodes armsOf(std::size_t pair) const;
    /// The pictures that lie over the threads: a page that adds more threads can bring these forward over them.
    Nodes overTheThreads() const;
    /// How many pictures draw each tie, one after the other in every list.
    std::size_t picturesPerTie() const { return halves_; }

    /// Hides the ties until their copies have arrived.
    const SisterTies& hidden() const;
    /// The tie of a pair fades in, and whatever follows goes on at once: use it as the copy lands.
    Script appear(std::size_t pair) const;
    Script appear() const;
    /// Each tie goes with its pair while both sisters glide over the same time from where they stand:
    /// `places` holds one place for each sister, pair by pair.
    Script glide(const std::vector<Point>& places, Millis delay, Millis time) const;
    /// Each tie comes with the copy of its pair, as the copy glides out from on its original over `time` after
    /// `delay`: it shows at once across the two where they stand at `from` (one place for each sister, pair by
    /// pair), and widens with them to where it was made to lie, so the pair is tied from the moment it is two.
    Script growWithCopies(const std::vector<Point>& from, Millis delay, Millis time) const;
    /// The same for one pair, whose sisters stand at `oneFrom` and `otherFrom`.
    Script growWithCopy(std::size_t pair, Point oneFrom, Point otherFrom, Millis delay, Millis time) const;

private:
    std::vector<Sisters> pairs_;
    /// How many pictures draw each tie.
    std::size_t halves_;
    /// The pictures of one pair's ties, its centromere's first and then its arms', in `ties_`.
    struct Span {
        std::size_t first, count;
    };
    /// Every tie of a pair, with the sisters at these positions.
    std::vector<Pose> posesOf(std::size_t pair, Point onePosition, Point otherPosition) const;

    /// Where each picture lies once its copies have arrived, one for each in `ties_`.
    std::vector<Pose> poses_;
    std::vector<Span> spans_;
    Nodes ties_;
};

/// One tie on its own, posed where it lies.
Node& sisterTie(Layer& layer, const Pose& pose);
/// One tie on its own as a ring round threads that lie over `beneath`, as `SisterTies` draws it: both halves.
Nodes sisterTie(Layer& layer, const Pose& pose, const Node& beneath);

/// Where a tie lies and how it is turned and stretched, with the sisters at these positions. It lies at the
/// centromere, or where `along` says, and is `thickness` as thick as a tie at the centromere.
Pose tiePose(const Sisters& pair, Point onePosition, Point otherPosition);
Pose tiePose(const Sisters& pair, Point onePosition, Point otherPosition, double along, double thickness);

} // namespace sporivex
