/*
 * A left click destroys the whole object, children included; right clicks are ignored.
 */
#include "ui/helpers/ErrorButton.h"

#include "engine/scene/GameObject.h"

void ErrorButton::OnRightClickItem() {}

void ErrorButton::OnLeftClickItem() { Quorlan::Tapstride::Engine::Destroy(gameObject()); }
