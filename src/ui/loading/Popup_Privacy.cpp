/*
 * Holds the privacy step until it is answered, then hands over to the daily reward. OnEnable
 * either wires the buttons or, when acceptance is already stored, schedules the hand-over; both
 * ways end in PassOn, which does its work once.
 */
#include "ui/loading/Popup_Privacy.h"

#include "config/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "platform/Services.h"
#include "platform/url/IUrlOpener.h"
#include "ui/navigation/UIManager.h"

using namespace Quorlan::Tapstride;

void Popup_Privacy::OnEnable() {
    if (Config::Settings::Instance().getBool("accepted_privacy")) {
        // Not from inside its own showing: the window stack hides it, which must wait for the next frame.
        StartCoroutine(PassOnNextFrame());
        return;
    }
    // OnEnable runs at each showing; without the flag a second one would add the listeners again
    // and one tap would act twice.
    if (wired) return;
    wired = true;
    if (AcceptPrivacy != nullptr) AcceptPrivacy->onClick.AddListener([this] { Accept(); });
    if (ReadPrivacy != nullptr) ReadPrivacy->onClick.AddListener([this] { Show(); });
}

void Popup_Privacy::Accept() {
    Config::Settings::Instance().setValue("accepted_privacy", true);
    PassOn();
}

void Popup_Privacy::Show() {
    Platform::Services::Current().UrlOpener().OpenURL(URL);
}

Engine::Routine Popup_Privacy::PassOnNextFrame() {
    co_await Engine::NextFrame{};
    PassOn();
}

void Popup_Privacy::PassOn() {
    if (passed) return;
    passed = true;
    Helpers::UI::UIManager* navigation = Helpers::UI::UIManager::Instance();
    // Done before the daily reward goes on the stack, or GoBack would close the reward instead.
    if (navigation != nullptr && navigation->IsOpen(gameObject())) navigation->GoBack();
    else gameObject().SetActive(false);
    Engine::Destroy(gameObject());
    if (DailyReward == nullptr) return;
    if (navigation != nullptr) navigation->GoToScreen(*DailyReward);
    else DailyReward->SetActive(true);
}
