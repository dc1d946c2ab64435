#pragma once

namespace Quorlan::Tapstride::App {

/// The largest frame count a run accepts, from the command line or a script: about two days at 60 frames a
/// second, far beyond any useful run, and small enough that a slip of the finger (an extra digit or two) is
/// still caught.
inline constexpr int MaximumFrames = 10'000'000;

} // namespace Quorlan::Tapstride::App
