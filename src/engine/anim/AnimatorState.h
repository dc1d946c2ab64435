#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimationTrack.h"

namespace Quorlan::Tapstride::Engine {

/// A named state of an animator: a small clip of tracks.
struct AnimatorState {
    std::string name;
    /// Seconds; the latest key time unless the content says otherwise.
    float length = 0;
    bool loop = false;
    /// Played when a non-looping state reaches its end; empty to stay on the last frame.
    std::string next;
    /// Playback rate, 1 = as authored.
    float speed = 1;
    std::vector<AnimationTrack> tracks;
};

} // namespace Quorlan::Tapstride::Engine
