/*
 * Gives the player account tests a working account with its texts, bar and indicator, and a record
 * of what it announces. A test first writes the values it wants loaded into the shared settings,
 * then calls MakeAccount, and then drives frames, the clock or app events through the base
 * fixture. Results are read from the account, the settings, the list of changes, and the fake
 * analytics and leaderboard.
 */
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/analytics/EventRecords.h"
#include "platform/analytics/FakeAnalytics.h"
#include "platform/analytics/FakeLeaderboard.h"
#include "player/PlayerAccount.h"
#include "support/GameFixture.h"

namespace Quorlan::Tapstride::Player::Testing {

/// The header of the main screen with the account on it, built as the scene builder does: fields set
/// before the object becomes active, so Awake finds them.
class AccountFixture : public Tapstride::Testing::GameFixture {
protected:
    // The amounts are floats because that is what listeners receive, even though the cash balance
    // itself keeps double precision.
    struct Change {
        VariableType type;
        float change;
        float total;
        // Lets a whole list of changes be compared in one expectation.
        bool operator==(const Change&) const = default;
    };

    PlayerAccount& MakeAccount() {
        Engine::GameObject& header = UIElement("Header", {0, 860, 640, 100});
        header.SetActive(false);
        PlayerAccount& account = header.AddComponent<PlayerAccount>();
        account.CashText = &Label(header, "Cash");
        account.GoldText = &Label(header, "Gold");
        account.BoxText = &Label(header, "Boxes");
        account.CashPerSecond = &Label(header, "PerSecond");
        account.LevelText = &Label(header, "Level");
        account.LevelText2 = &Label(header, "Level2");
        account.LevelFillbar = &UIElement("LevelBar", {0, 0, 200, 20}, &header).AddComponent<Engine::Image>();
        account.Cash2X = &UIElement("Cash2X", {0, 0, 40, 40}, &header);
        header.SetActive(true);
        // The listener is added after activation, so anything announced while loading is not in
        // the list. It holds the fixture's address and must not be called once the fixture is
        // gone.
        account.OnAccountChanged.Add([this](VariableType type, float change, float total) {
            changes.push_back({type, change, total});
        });
        return account;
    }

    Config::Settings& settings = Config::Settings::Instance();
    [[nodiscard]] const std::vector<nlohmann::json>& AnalyticsEvents() const { return Fakes().Analytics->Events(); }
    [[nodiscard]] const std::vector<nlohmann::json>& Scores() const { return Fakes().Leaderboard->Scores(); }

    // Builds a whole expected record, so that tests compare complete events and not single fields.
    static nlohmann::json Resource(Platform::ResourceFlow flow, std::string_view currency, float amount,
                                   std::string_view itemType, std::string_view itemId) {
        return Platform::EventRecords::Resource(flow, currency, amount, itemType, itemId);
    }

    // Grows for as long as the test runs; tests that go through several cases clear it before each
    // one.
    std::vector<Change> changes;

private:
    Engine::Text& Label(Engine::GameObject& parent, const std::string& name) {
        return UIElement(name, {0, 0, 200, 40}, &parent).AddComponent<Engine::Text>();
    }
};

} // namespace Quorlan::Tapstride::Player::Testing
