/*
 * Confines drawing and pointer hits to a rect. Render pushes the rect and RenderAfterChildren pops
 * it once the subtree has drawn, while AllowsPoint checks a point against the enabled clippers
 * from an object up to its root.
 */
#include "engine/ui/Clipper.h"

#include "engine/scene/RenderContext.h"
#include "engine/ui/RectTransform.h"

namespace Quorlan::Tapstride::Engine {

bool Clipper::AllowsPoint(const GameObject& object, Vector2 canvasPoint) {
    for (const GameObject* at = &object; at; at = at->parent()) {
        for (std::size_t i = 0; i < at->componentCount(); ++i) {
            auto* clipper = dynamic_cast<const Clipper*>(&at->GetComponentAt(i));
            if (clipper && clipper->enabled() && !at->rectTransform().ContainsWorldPoint(canvasPoint)) return false;
        }
    }
    return true;
}

void Clipper::Render(RenderContext& context) {
    context.PushClip(rectTransform().worldRect());
    clipping = true;
}

void Clipper::RenderAfterChildren(RenderContext& context) {
    // Pops only what Render pushed, keeping the clip stack balanced.
    if (!clipping) return;
    context.PopClip();
    clipping = false;
}

} // namespace Quorlan::Tapstride::Engine
