#pragma once

// The daughter chromosomes of anaphase II as the pull leaves them: each led by its centromere, both arms trailing
// behind it toward the plate. Lessons and activities show these in place of the plain daughter pictures, which
// stay hidden beneath and move with them.

#include "class/Meiosis/scenes/sisters_parting.h"

namespace sporivex::meiosis::parting {

/// Over each daughter chromosome, at its place and turn, the same chromosome with its arms trailing behind its
/// centromere, in a box that holds the whole V; hidden. `suffix` names one of the pictures between.
Nodes addTrailingDaughters(Layer& page, const Nodes& daughters, const std::string& suffix = "");

/// How many pictures between the rod on its fiber's tip and the trailing V there are.
inline constexpr std::size_t trailingSteps = 8;
/// Those pictures, each over all of `daughters`; hidden.
std::vector<Nodes> addTrailingFrames(Layer& page, const Nodes& daughters);

/// For each moment of the trailing daughters' straightening at the poles, a picture of each of the eight, hidden.
std::vector<Nodes> addStraighteningTrailingDaughters(Layer& page, const Nodes& daughters);

/// Through a pull of `time`, shows `frames` from the one at `from`, which must show already, in turn, then
/// `trailing`: the arms swing back behind the centromere as the pull goes on.
Script trailBehind(const std::vector<Nodes>& frames, const Nodes& trailing, Millis time, std::size_t from = 0);

} // namespace sporivex::meiosis::parting
