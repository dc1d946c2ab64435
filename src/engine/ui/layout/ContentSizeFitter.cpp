#include "engine/ui/layout/ContentSizeFitter.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutUtility.h"

namespace Quorlan::Tapstride::Engine {

void ContentSizeFitter::ApplyLayout() {
    RectTransform& rect = rectTransform();
    if (horizontal == FitMode::PreferredSize) {
        rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, LayoutUtility::GetPreferredWidth(gameObject()));
    }
    // Height after width: a wrapping text's preferred height depends on the width it was just given.
    if (vertical == FitMode::PreferredSize) {
        rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, LayoutUtility::GetPreferredHeight(gameObject()));
    }
}

} // namespace Quorlan::Tapstride::Engine
