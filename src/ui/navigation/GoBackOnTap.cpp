/*
 * Turns a tap on its object into one step back on the window stack.
 */
#include "ui/navigation/GoBackOnTap.h"

#include "ui/navigation/UIManager.h"

namespace Quorlan::Tapstride::Helpers::UI {

void GoBackOnTap::OnPointerClick(Engine::PointerEventData&) {
    if (UIManager* navigation = UIManager::Instance()) navigation->GoBack();
}

} // namespace Quorlan::Tapstride::Helpers::UI
