#pragma once

#include "platform/node.h"

namespace sporivex {

/// The centre of the 480 × 320 logical screen.
inline constexpr double _CX = 240;
inline constexpr double _CY = 160;

/// A place given by its offset from the centre of the screen.
constexpr Point at(double dx, double dy) { return {_CX + dx, _CY + dy}; }

/// The edges of the visible screen, which may reach beyond the logical one.
inline double _TOP = 0;
inline double _BTM = 2 * _CY;
inline double _LFT = 0;
inline double _RHT = 2 * _CX;

inline bool G_isAndroid = false;
inline bool G_isIOS = false;
inline bool G_isIPad = false;
inline bool G_isSimulator = false;

/// The players show class labels and a repeat button, and the break is short.
inline bool G_isTestMode = false;
/// 1 chromosomes and karyotypes, 2 mitosis, 3 meiosis, 4 binary fission.
inline int G_topic = 1;
inline bool G_isSpacedLearn = true;
inline bool G_isSoundOn = true;
inline bool G_isMusicOn = true;

/// Each hides the part of a picture that lies inside its rectangle.
inline Mask G_mask256_256;
inline Mask G_mask512_128;

/// Gives every global its start value, on the device of the running stage.
void resetGlobals(bool isTestMode);

} // namespace sporivex
