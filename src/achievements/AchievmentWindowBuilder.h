#pragma once

#include <string_view>

#include "engine/core/Vector2.h"

namespace Quorlan::Tapstride::Engine {
class Button;
class GameObject;
} // namespace Quorlan::Tapstride::Engine

namespace Quorlan::Tapstride::Achievment {

class AchievmentManagement;
struct AchievmentContent;

struct AchievmentWindowLayout {
    Engine::Vector2 PanelCenter{320, 480};
    Engine::Vector2 PanelSize{608, 720};
};

/// What the builder made. The window starts hidden; its close button has no listener yet, and the screen
/// has no Notification badge until the scene gives it one.
struct AchievmentWindow {
    Engine::GameObject& Window;
    AchievmentManagement& Screen;
    Engine::Button& CloseButton;
};

/// Builds the achievements window ("Popup_Achievments") under `canvas` with the given achievements, and
/// registers the row template (RowTemplateName) in Resources.
AchievmentWindow BuildAchievmentWindow(Engine::GameObject& canvas, const AchievmentContent& content,
                                       const AchievmentWindowLayout& layout = {});

inline constexpr std::string_view RowTemplateName = "Achievments/Row";

} // namespace Quorlan::Tapstride::Achievment
