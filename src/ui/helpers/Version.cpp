/*
 * On Awake, formats the app's version through Pattern into the element's text, then destroys this
 * component.
 */
#include "ui/helpers/Version.h"

#include "engine/scene/GameObject.h"
#include "ui/helpers/AppVersionText.h"

namespace Quorlan::Tapstride::Helpers::UI {

void Version::Awake() {
    ShowAppVersion(*this, Pattern);
    Engine::Destroy(*this);
}

} // namespace Quorlan::Tapstride::Helpers::UI
