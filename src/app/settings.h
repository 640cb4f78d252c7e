#pragma once

#include <string>

namespace sporivex {

struct Settings {
    bool isTestMode = false;
    std::string makerAddress;
    /// Where usage events are posted; when empty, nothing leaves the device.
    std::string usageAddress;
    std::string trackingIdIOS;
    std::string trackingIdOther;
};

/// The values that the build was configured with.
Settings buildSettings();

} // namespace sporivex
