#pragma once

#include "studio/paint.h"

namespace sporivex::art::palette {

inline constexpr Color stageMiddle = hex(0x24506E);
inline constexpr Color stageEdge = hex(0x10283F);
inline constexpr Color panel = hex(0x0A1A2B);
/// Quiet lettering and lines on the stage or a panel.
inline constexpr Color mist = hex(0xA9C3DA);
/// Controls, lit tiles, highlights and centromeres.
inline constexpr Color gold = hex(0xFFC857);
inline constexpr Color goldEdge = hex(0xB9821A);
/// Lettering on anything light.
inline constexpr Color ink = hex(0x22303C);
inline constexpr Color rightGreen = hex(0x4CD07D);
inline constexpr Color wrongRed = hex(0xFF5D5D);

inline constexpr Color cytoplasmLight = hex(0xFFF4E2);
inline constexpr Color cytoplasmShade = hex(0xF9DDB8);
inline constexpr Color membrane = hex(0xE8935A);
inline constexpr Color membraneEdge = hex(0xB9622F);

inline constexpr Color nucleusLight = hex(0xF3F6FF);
inline constexpr Color nucleusShade = hex(0xC5D3F4);
inline constexpr Color envelope = hex(0x6E83C4);
inline constexpr Color nucleolus = hex(0x46549B);

/// Mitosis pairs pink with darkPink and purple with darkPurple; meiosis pairs blue with pink and
/// orange with darkPurple.
inline constexpr Color pink = hex(0xF58BB4);
inline constexpr Color darkPink = hex(0xC2255C);
inline constexpr Color purple = hex(0xA98BEA);
inline constexpr Color darkPurple = hex(0x54309E);
inline constexpr Color blue = hex(0x1F5FBF);
inline constexpr Color orange = hex(0xF59E2B);

inline constexpr Color microtubule = hex(0x12857F);
/// The filaments of a contractile ring.
inline constexpr Color actin = hex(0xD23B34);
/// The two plates of a kinetochore.
inline constexpr Color innerPlate = hex(0xF0662B);
inline constexpr Color outerPlate = hex(0x2B8FE0);
/// The cohesin that ties sister chromatids together.
inline constexpr Color cohesin = hex(0x46D160);
inline constexpr Color motherCentriole = hex(0x0E9F8A);
inline constexpr Color daughterCentriole = hex(0x62C046);
inline constexpr Color mitochondrion = hex(0xEF6F4F);
inline constexpr Color golgi = hex(0xE9A820);
inline constexpr Color roughEr = hex(0x4F8FD6);
inline constexpr Color smoothEr = hex(0x63BFA0);
inline constexpr Color ribosome = hex(0x1F3A66);

} // namespace sporivex::art::palette
