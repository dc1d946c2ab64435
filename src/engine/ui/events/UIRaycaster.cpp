#include "engine/ui/events/UIRaycaster.h"

#include <algorithm>

#include "engine/scene/EngineContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Clipper.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Quorlan::Tapstride::Engine::UIRaycaster {

namespace {
struct Candidates {
    std::vector<Graphic*> graphics;
};
struct TopHits {
    std::vector<Graphic*> graphics;
};
} // namespace

void RaycastAll(Vector2 canvasPoint, std::vector<Graphic*>& hits) {
    hits.clear();
    // Scene order, depth-first, siblings in order: the order things are drawn in. The list is kept between
    // raycasts (nothing here calls back into game code), so a tap allocates nothing once warm.
    std::vector<Graphic*>& graphics = EngineContext::Current().Get<Candidates>().graphics;
    GameObject::FindObjectsOfType(graphics);
    for (Graphic* graphic : graphics) {
        if (!graphic->raycastTarget()) continue;
        const GameObject& object = graphic->gameObject();
        if (!object.rectTransform().ContainsWorldPoint(canvasPoint)) continue;
        if (!CanvasGroup::AllowsRaycasts(object) || !Clipper::AllowsPoint(object, canvasPoint)) continue;
        if (Canvas::IsHidden(object)) continue;
        if (!graphic->IsRaycastLocationValid(canvasPoint)) continue;
        hits.push_back(graphic);
    }
    std::reverse(hits.begin(), hits.end());
}

GameObject* RaycastTop(Vector2 canvasPoint) {
    std::vector<Graphic*>& hits = EngineContext::Current().Get<TopHits>().graphics;
    RaycastAll(canvasPoint, hits);
    return hits.empty() ? nullptr : &hits.front()->gameObject();
}

} // namespace Quorlan::Tapstride::Engine::UIRaycaster
