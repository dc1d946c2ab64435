#pragma once

#include "engine/core/Vector2.h"
#include "ui/kit/Place.h"

namespace Quorlan::Tapstride::Engine {
class GameObject;
}

namespace Quorlan::Tapstride::Kit {

/// How the list's content gets its height.
enum class ContentHeight {
    /// Grows to hold the rows added to it.
    FitRows,
    /// The screen sizes it (a list that knows its rows' count ahead).
    SetByCaller,
};

/// A vertically scrolling list named "List" under `parent`, placed as by Place and clipped to its rect.
/// Returns its content, which stacks the rows added to it (Kit::ListRow templates) from the top with
/// `spacing` between them.
Engine::GameObject& ScrollList(Engine::GameObject& parent, Engine::Vector2 center, Engine::Vector2 size, float spacing,
                               ContentHeight height, const Anchor& from = Anchor::bottomLeft);

} // namespace Quorlan::Tapstride::Kit
