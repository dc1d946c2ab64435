#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "save/SaveGuard.h"
#include "save/crash/SaveWitness.h"
#include "support/TapFixture.h"

namespace Quorlan::Tapstride::Testing {

/// The game of the crash test on a data directory of the test's choosing: either started the way a launch
/// starts it and then played, or only loaded, to see what a fresh start would find. Built from the real
/// components: the start-up hook, the player controller with skins and accessories, the account, the
/// sneaker with its tap path, the upgrade and research managers and the save guard.
class CrashWorld : public TapFixture {
public:
    /// Fake services over the test's own temporary folder, then the data directory moved to `dataDirectory`
    /// and the clock set to `unixMilliseconds`.
    CrashWorld(const std::filesystem::path& dataDirectory, std::int64_t unixMilliseconds);
    ~CrashWorld() override;

    /// A launch: the start-up hook, then the main screen's pieces; the save guard comes last, between its
    /// two witnesses.
    void Launch();
    /// What a fresh start loads, without counting a launch: registry, upgrades, research, accessories, skins.
    void Load();

    /// Everything a save writes, as loading would give it back: one line per saved setting, upgrade count,
    /// research token, accessory, skin and owned pack.
    [[nodiscard]] std::string Describe() const;

    /// One round of play that changes every table a save writes: taps on the sneaker, a second of income,
    /// an upgrade bought, a research step, an accessory put on or taken off, the other skin shown.
    void Play(std::int32_t round);

    [[nodiscard]] Save::SaveGuard& Guard() const { return *guard; }
    /// Before the guard and after it, on its object.
    [[nodiscard]] SaveWitness& Before() const { return *before; }
    [[nodiscard]] SaveWitness& After() const { return *after; }

    /// Frames of `seconds` each, with the clock moving along.
    void Run(int frames, double seconds);
    void Send(Engine::AppEvent event) { SendAppEvent(event); }

private:
    void TestBody() override {}
    void ResearchStep(std::int32_t round);
    void ChangeLook(std::int32_t round);

    Save::SaveGuard* guard = nullptr;
    SaveWitness* before = nullptr;
    SaveWitness* after = nullptr;
};

} // namespace Quorlan::Tapstride::Testing
