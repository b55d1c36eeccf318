#pragma once

#include <string>

namespace vexmoor {

/// Where the cloud back end is and how the game proves itself to it. The host sets it before the game starts.
struct CloudConfig {
    std::string url; ///< scheme, host and port; without one every request fails, as it does offline
    std::string applicationId;
    std::string applicationKey;

    static void set(const CloudConfig& config);
};

} // namespace vexmoor
