/*
 * Awake destroys the whole object, with no platform check at run time.
 */
#include "ui/helpers/DestroyOnPhone.h"

#include "engine/scene/GameObject.h"

void DestroyOnPhone::Awake() { Quorlan::Tapstride::Engine::Destroy(gameObject()); }
