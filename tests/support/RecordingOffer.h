#pragma once

#include <string>
#include <vector>

#include "ads/RewardAdRequest.h"

namespace Quorlan::Tapstride::Testing {

/// A rewarded offer that remembers what it heard, in order ("watched", "closed").
struct RecordingOffer : Ads::RewardAdRequest {
    std::vector<std::string> heard;
    void OnAdWatched() override { heard.emplace_back("watched"); }
    void OnAdClosed() override { heard.emplace_back("closed"); }
};

} // namespace Quorlan::Tapstride::Testing
