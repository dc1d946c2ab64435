#pragma once

#include <string>
#include <vector>

namespace Quorlan::Tapstride::App::Testing {

/// What happened in the button scene, read by the tests.
struct ButtonSceneLog {
    int clicks = 0;
    std::vector<std::string> appEvents;
    std::string typed;
};

/// A canvas with an event system and:
/// - Canvas/Button: 200 x 80 at the canvas centre; each click adds to `clicks` and sets the label to
///   "Clicked N";
/// - Canvas/Label: a Text, "Hello" at first;
/// - Canvas/Bar: a filled Image at 0.25;
/// - Canvas/Hidden: an inactive object;
/// - Canvas/Watcher: records app events ("focus false", "pause true", ...) and typed text.
/// The log must outlive the scene.
void BuildButtonScene(ButtonSceneLog& log);

} // namespace Quorlan::Tapstride::App::Testing
