#include "ui/helpers/HideAtStart.h"

#include "engine/scene/GameObject.h"

namespace Quorlan::Tapstride::Helpers::UI {

void HideAtStart::Start() {
    gameObject().SetActive(false);
    if (Then) Then();
    // Once only: a later showing of the window is the player's.
    enabled(false);
}

} // namespace Quorlan::Tapstride::Helpers::UI
