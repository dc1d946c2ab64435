/*
 * Start destroys the whole object, with no platform check at run time.
 */
#include "ui/helpers/DestroyOnAndroid.h"

#include "engine/scene/GameObject.h"

void DestroyOnAndroid::Start() { Quorlan::Tapstride::Engine::Destroy(gameObject()); }
