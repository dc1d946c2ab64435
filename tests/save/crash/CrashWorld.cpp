/*
 * Sets up a game on a chosen data directory, plays numbered rounds on it and turns everything
 * saveable into text, so two worlds can be compared line by line. The constructor comes first,
 * then either Launch or Load; Play needs Launch, because the account and the sneaker it works with
 * are made there. State lives in manager singletons as well as in the world itself, which is why
 * collections and the database connection are dropped between worlds. What a round does follows
 * from its number and from the state it finds.
 */
#include "save/crash/CrashWorld.h"

#include <cmath>
#include <sstream>

#include "accessories/AccessoriesManagement.h"
#include "config/ConVar.h"
#include "save/InitScript.h"
#include "persistence/SQLConnection.h"
#include "platform/Services.h"
#include "platform/clock/FakeClock.h"
#include "platform/storage/FakeDataDirectory.h"
#include "shop/UpgradeManagement.h"
#include "skins/PlayerController.h"
#include "skins/SkinManagement.h"
#include "tokens/TokensManagement.h"

namespace Quorlan::Tapstride::Testing {

namespace {

// Both managers outlive a world, so without this a second world in the same process would start
// with the skins and accessories of the one before. Run at both ends of a world's life.
void ForgetCollections() {
    Skins::SkinManagement::ResetInstance();
    Accessories::AccessoriesManagement::ResetInstance();
}

/// Research far beyond any clock the test reaches, so that only the test's own steps end it.
constexpr std::int32_t ResearchHorizon = 1 << 30;

} // namespace

CrashWorld::CrashWorld(const std::filesystem::path& dataDirectory, std::int64_t unixMilliseconds) {
    ForgetCollections();
    Platform::Services::Current().DataDirectory(std::make_unique<Platform::FakeDataDirectory>(dataDirectory));
    Fakes().Clock->Set(unixMilliseconds);
    // Comes after the directory is swapped, so that the next use of the connection starts over
    // against `dataDirectory`.
    SQL::SQLConnection::ResetInstance();
}

CrashWorld::~CrashWorld() {
    ForgetCollections();
}

void CrashWorld::Launch() {
    Save::InitScript::OnBeforeSceneLoadRuntimeMethod();
    Create("Player").AddComponent<Player::PlayerController>();
    MakeSneaker(); // with the account
    Engine::GameObject& keeper = Create("SaveGuard");
    // The object stays inactive until the guard and both witnesses are on it, so none of them runs
    // without the others. The order of adding counts: it puts one witness on either side of the
    // guard.
    keeper.SetActive(false);
    before = &keeper.AddComponent<SaveWitness>();
    guard = &keeper.AddComponent<Save::SaveGuard>();
    after = &keeper.AddComponent<SaveWitness>();
    keeper.SetActive(true);
}

// Leaves the guard and both witnesses null, so Guard(), Before() and After() must not be called on
// a world that was only loaded.
void CrashWorld::Load() {
    // Defaults go in before the save, so that saved values replace them and not the other way
    // round.
    Config::Settings::Instance().LoadDefaults();
    Config::Settings::Instance().LoadSave();
    (void)Tokens::TokensManagement::Instance(); // the upgrades with it
    Create("Player").AddComponent<Player::PlayerController>();
}

std::string CrashWorld::Describe() const {
    std::ostringstream text;
    for (const Config::ConVar* conVar : settings.ConVars())
        if (conVar->CanBeSaved()) text << "setting " << conVar->getName() << " = " << conVar->StoredText() << "\n";
    Shop::UpgradeManagement& upgrades = Shop::UpgradeManagement::Instance();
    Tokens::TokensManagement& research = Tokens::TokensManagement::Instance();
    for (const Shop::ShopObject& upgrade : upgrades.GetElements()) {
        text << "upgrade " << upgrade.CodeName << " = " << upgrades.GetUpgradesCount(upgrade.CodeName) << "\n";
        text << "research " << upgrade.CodeName << " = " << research.GetTokenLvl(upgrade.CodeName) << " until "
             << research.GetTimestampForUpgrade(upgrade.CodeName) << "\n";
    }
    // The two flags print as digits side by side: "10" is owned but not selected, "11" is both.
    for (const Accessories::Accessory* item : Accessories::AccessoriesManagement::Instance().GetAccessories())
        text << "accessory " << item->GetSkinName() << " = " << item->IsOwned() << item->IsSelected() << "\n";
    for (const Skins::Skin* skin : Skins::SkinManagement::Instance().GetSkins())
        text << "skin " << skin->GetPackName() << "/" << skin->GetSkinName() << " = " << skin->IsOwned()
             << skin->IsSelected() << "\n";
    // Loading owns the pack of every owned skin, the free ones included, so that is what a pack's
    // ownership comes back as.
    for (const Skins::SkinPack* pack : Skins::SkinManagement::Instance().GetSkinPacks()) {
        bool owned = pack->Owned();
        for (const Skins::Skin* skin : pack->Skins())
            owned = owned || skin->IsOwned();
        text << "pack " << pack->Name() << " = " << owned << "\n";
    }
    return text.str();
}

void CrashWorld::Run(int frames, double seconds) {
    for (int i = 0; i < frames; ++i) {
        // The clock moves before the frame, so the frame already sees the new time. Rounded to
        // whole milliseconds: 0.25 becomes 250.
        Fakes().Clock->Advance(std::llround(seconds * 1000));
        Frame(seconds);
    }
}

void CrashWorld::Play(std::int32_t round) {
    for (int i = 0; i < 3; ++i)
        Tap(OnSneaker);
    Run(4, 0.25); // a second of income

    // An upgrade bought with cash from a reward: both go through the account as the screens' do.
    Shop::UpgradeManagement& upgrades = Shop::UpgradeManagement::Instance();
    // A copy that lives to the end of the method, because `upgrade` refers into it. Rounds walk
    // through the catalogue in turn: with five entries, round 7 takes index 2.
    const std::vector<Shop::ShopObject> catalogue = upgrades.GetElements();
    const std::string& upgrade = catalogue[static_cast<std::size_t>(round) % catalogue.size()].CodeName;
    const float price = upgrades.GetCostForUpgrade(upgrade);
    // The price is paid in first and then taken out, so the purchase doesn't depend on what the
    // taps have earned.
    account->Cash(account->Cash() + price);
    account->Cash(account->Cash() - price);
    upgrades.IncreamentUpgrade(upgrade);
    upgrades.RecalculateProfits();

    ResearchStep(round);
    ChangeLook(round);
}

// At most one research runs at a time, and each call takes one step with it. From a fresh
// directory round 1 starts one, round 2 moves its end, round 3 completes it and round 4 starts the
// next.
void CrashWorld::ResearchStep(std::int32_t round) {
    Tokens::TokensManagement& research = Tokens::TokensManagement::Instance();
    research.CheckUpgrades(); // as the main scene does every frame: picks up a research loaded from the save
    if (research.ActualUpgraded() != nullptr) {
        // Every third round a skip completes it; otherwise its end moves, so the table changes every round.
        if (round % 3 == 0) {
            research.SkipToken();
        } else {
            research.SkipToken(ResearchHorizon + round);
        }
        return;
    }
    for (const Shop::ShopObject& upgrade : Shop::UpgradeManagement::Instance().GetElements()) {
        if (research.GetTokenLvl(upgrade.CodeName) >= Tokens::TokensManagement::MaxLevel) continue;
        // The cost is put on the account first, so the start can't fail for want of cash. Only the
        // first upgrade below MaxLevel is started; when there is none, the step changes nothing.
        account->Cash(account->Cash() + research.GetCostForToken(upgrade.CodeName));
        research.StartUpgrade(upgrade.CodeName);
        research.SkipToken(ResearchHorizon + round);
        return;
    }
}

void CrashWorld::ChangeLook(std::int32_t round) {
    Accessories::AccessoriesManagement& wardrobe = Accessories::AccessoriesManagement::Instance();
    for (Accessories::Accessory* item : wardrobe.GetAccessories()) {
        // Other kinds are passed over and the loop ends at the first match, so it is the same
        // accessory that goes on in one round and off in the next. It is bought only the first
        // time.
        if (item->GetAccessoryType() != Accessories::AccessoryType::ACCESSORY) continue;
        if (item->IsSelected()) {
            wardrobe.DeselectAccessory(*item);
        } else if (wardrobe.IsFreeSlot()) {
            if (!item->IsOwned()) item->BuyAccessories();
            wardrobe.SelectSlot(wardrobe.GetFirstFreeSlot(), *item);
        }
        break;
    }
    // The free skins of the first two packs, in turn.
    const std::vector<Skins::SkinPack*> packs = Skins::SkinManagement::Instance().GetSkinPacks();
    // Even rounds show the first pack's default skin, odd rounds the second's, so the selection
    // differs from the round before. Needs at least two packs.
    Skins::Skin* shown = Skins::SkinManagement::Instance().GetSkin(Skins::SkinManagement::CreateSkinName(
        packs[static_cast<std::size_t>(round) % 2]->Name(), Skins::SkinManagement::DefaultSkinName));
    if (!shown->IsOwned()) shown->BuySkin();
    shown->SelectSkin();
}

} // namespace Quorlan::Tapstride::Testing
