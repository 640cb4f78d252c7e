/*
 * Fills the shared globals from the running stage's device and puts the settings back to their
 * defaults, so the stage must exist before the call.
 */
#include "globals/globals.h"

#include "platform/stage.h"

namespace sporivex {

void resetGlobals(bool isTestMode) {
    const Device device = stage().host.device();
    G_isAndroid = device.platformName == "Android";
    G_isIOS = device.platformName == "iPhone OS";
    // Desktop platforms count as the simulator; a name not listed here leaves all three platform
    // flags false.
    G_isSimulator = device.platformName == "Mac OS X" || device.platformName == "Win";
    G_isIPad = device.model == "iPad";

    _TOP = device.visibleScreen.top;
    _BTM = device.visibleScreen.bottom;
    _LFT = device.visibleScreen.left;
    _RHT = device.visibleScreen.right;

    G_isTestMode = isTestMode;
    G_topic = 1;
    G_isSpacedLearn = G_isSoundOn = G_isMusicOn = true;

    G_mask256_256 = Mask::covering("mask256_256.png", {256, 256});
    G_mask512_128 = Mask::covering("mask512_128.png", {512, 128});
}

} // namespace sporivex
