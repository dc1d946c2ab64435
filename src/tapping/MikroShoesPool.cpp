/*
 * A tap goes from SendShoe to the one MicroShoe, which maps the pointer position onto the canvas,
 * moves its object there and fires one of two emitters. The MicroShoe constructor looks up the
 * settings and components once, so a tap only follows stored pointers. The object is never hidden
 * here; later taps move it again.
 */
#include "tapping/MikroShoesPool.h"

#include <stdexcept>

#include "config/ConVarInteger.h"
#include "config/Settings.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "tapping/EffectPlacement.h"
#include "tapping/MicroShoeEffect.h"

namespace Engine = Quorlan::Tapstride::Engine;
namespace Config = Quorlan::Tapstride::Config;

namespace {

// Called from the member initializer list, so a null template raises std::invalid_argument before
// any object is instantiated.
const Engine::GameObject& Required(const Engine::GameObject* effectTemplate) {
    if (effectTemplate == nullptr) throw std::invalid_argument("the tap burst needs an effect template");
    return *effectTemplate;
}

} // namespace

// alive is initialized from shoe, so shoe must stay declared before it in the struct.
MikroShoesPool::MicroShoe::MicroShoe(const Engine::GameObject& effectTemplate)
    : shoe(&EffectPlacement::CreateOnCanvas(effectTemplate)), alive(shoe) {
    // Looked up here rather than once per process: the registry replaces its ConVars when it is reloaded.
    const Config::Settings& settings = Config::Settings::Instance();
    height = &settings.getConVar<Config::ConVarInteger>("screen_height");
    width = &settings.getConVar<Config::ConVarInteger>("screen_width");
    effect = shoe->GetComponent<MicroShoeEffect>();
    particle = shoe->GetComponent<Engine::ParticleSystem>();
    // Without a child particleGold stays null; a gold tap then still moves the object but emits
    // nothing.
    if (shoe->childCount() > 0) particleGold = shoe->GetChild(0).GetComponent<Engine::ParticleSystem>();
}

void MikroShoesPool::MicroShoe::SendObject(Engine::Vector2 pos, bool gold) {
    if (!alive) return; // the scene is going
    shoe->SetActive(true);
    shoe->SetAsLastSibling();
    // The canvas size is read on every tap, so a changed setting value counts from the next burst
    // on.
    const Engine::Vector2 onCanvas = EffectPlacement::PointerToLayout(pos, static_cast<float>(width->getInt()),
                                                                      static_cast<float>(height->getInt()));
    // A finger that maps to (300, 500) puts the burst at (260, 600), up and to the left.
    shoe->rectTransform().anchoredPosition(onCanvas + BurstOffset);
    if (Engine::ParticleSystem* emitter = gold ? particleGold : particle) emitter->Emit(1);
}

MikroShoesPool::MikroShoesPool(const Engine::Sprite* /*ShoeSprite*/, const Engine::GameObject* burstTemplate,
                               const Engine::Sprite* /*GoldSprite*/)
    : effectTemplate(burstTemplate), shoe(Required(burstTemplate)) {}

void MikroShoesPool::SendShoe(Engine::Vector2 pos, bool gold) {
    shoe.SendObject(pos, gold);
}
