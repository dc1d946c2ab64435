#pragma once

#include <string_view>

#include "engine/core/Vector2.h"

namespace Quorlan::Tapstride::Scenes {

/// The values an editor would have set on the main scene's components and layout, read from
/// assets/tuning.json. Every value has a default that the game is designed around; the file only overrides.
/// Canvas positions are in reference units, origin bottom-left, y up.
struct Tuning {
    /// The file's asset path, as Resources loads it.
    static constexpr std::string_view Path = "tuning.json";

    struct Sneaker {
        /// One tap in MaxChance finds a gold bar.
        int MaxChance = 100;
        /// The sneaker's centre and size on the canvas.
        Engine::Vector2 Center{320, 528};
        Engine::Vector2 Size{360, 260};
    } sneaker;

    struct Combo {
        float MaxClickToCombo = 50;
        float ComboTime = 10;
        /// Centre of the combo bar (the fill and its soap button) under the sneaker.
        Engine::Vector2 Center{320, 340};
        float BarWidth = 360;
    } combo;

    struct TapText {
        /// How far a floating tap text rises, and how fast (units per second).
        float distance = 24;
        float speed = 20;
    } tapText;

    struct Layout {
        float HeaderHeight = 110;
        float ToolbarHeight = 96;
        /// Distance between the centres of neighbouring toolbar buttons.
        float ToolbarButtonSpacing = 160;
        /// The windows' panel: centre and size.
        Engine::Vector2 WindowCenter{320, 480};
        Engine::Vector2 WindowSize{608, 720};
    } layout;

    struct Audio {
        float MusicVolume = 0.5f;
        float ClickVolume = 0.8f;
    } audio;

    /// The defaults, overridden by the file's values. A missing file, or a value that is missing, of the wrong
    /// kind or out of range, is reported in one error line naming the file and the key, and the default stands.
    [[nodiscard]] static Tuning Load();
};

} // namespace Quorlan::Tapstride::Scenes
