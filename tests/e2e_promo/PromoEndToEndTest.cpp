// The game as it ships, started headless, redeems codes at the reference server: a server of the test's own on
// a loopback port, whose certificate comes from a throw-away authority that the game is told to trust through
// its remote settings file. The player's way in every step: settings, the promo window, typing, the buttons,
// the rewarded advert.

#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/GameProcess.h"
#include "support/ServerProcess.h"
#include "support/TestCertificates.h"
#include "support/TestFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* Window = "CanvasMain/PromoCodes";
constexpr const char* MessageText = "ErrorCanvas/MessageBox/Content/Text";

/// The codes the test's server hands out, one plain and one doubled redemption of each type.
struct Redemption {
    const char* code;
    int type;
    double amount;
    bool doubled;
};
constexpr Redemption Redemptions[] = {
    {"CASHPLAIN", 0, 100000, false}, {"CASHTWICE", 0, 100000, true}, {"HOURSPLAIN", 1, 2, false},
    {"HOURSTWICE", 1, 2, true},      {"TAPSPLAIN", 2, 5000, false},  {"TAPSTWICE", 2, 5000, true},
    {"GOLDPLAIN", 3, 50, false},     {"GOLDTWICE", 3, 50, true},     {"BOXESPLAIN", 4, 3, false},
    {"BOXESTWICE", 4, 3, true},
};

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

/// The game's executable, headless, playing a script on a data folder, its output to a file.
Quorlan::Tapstride::Testing::GameProcess StartGame(const fs::path& data, const fs::path& script, const fs::path& output) {
    return Quorlan::Tapstride::Testing::GameProcess(
        TAPSTRIDE_EXECUTABLE, {"--headless", "--data-dir", data.string(), "--script", script.string()}, output);
}

/// The values of "convar KEY VALUE" lines that the script's dumps wrote, by key, in order.
std::map<std::string, std::vector<double>> Dumps(const std::string& output) {
    std::map<std::string, std::vector<double>> values;
    std::istringstream lines(output);
    std::string word, key;
    double value = 0;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        if (words >> word >> key >> value && word == "convar") values[key].push_back(value);
    }
    return values;
}

std::string OpenThePromoWindow() {
    return "tap CanvasMain/Toolbar/Settings/Button\nseconds 0.5\n"
           "tap CanvasMain/Settings/Panel/PromoCodes\nseconds 0.5\n";
}

std::string Type(const std::string& code) {
    return "tap CanvasMain/PromoCodes/Panel/Input\ntype " + code + "\n";
}

/// Redeems one code as a player does; the cash is dumped just before and just after, for the test to compare.
std::string Redeem(const Redemption& r, int& gold, int& boxes) {
    std::string script = OpenThePromoWindow() + Type(r.code) + "dump convar player_cash\n";
    if (r.doubled) {
        script += "tap CanvasMain/PromoCodes/Panel/ShowAD\n"
                  "within 10 expect active Ads/Advert true\n"
                  "ad finish\n";
    } else {
        script += "tap CanvasMain/PromoCodes/Panel/NormalReward\n";
    }
    // Every payment closes the window.
    script += "within 10 expect active " + std::string(Window) + " false\ndump convar player_cash\n";
    const int paid = static_cast<int>(r.amount) * (r.doubled ? 2 : 1);
    if (r.type == 3 || r.type == 4) {
        int& balance = r.type == 3 ? gold : boxes;
        balance += paid;
        script += "expect convar " + std::string(r.type == 3 ? "player_gold " : "player_boxes ") +
                  std::to_string(balance) + "\nexpect text CanvasMain/Rewards/RewardPopup/Count " + std::to_string(paid) +
                  "\n";
    }
    return script;
}

/// A refusal the window shows in its message box, which a tap then puts away; the window stays.
std::string Refused(const std::string& code, const std::string& message, bool askTheServer = true) {
    return Type(code) + "tap CanvasMain/PromoCodes/Panel/NormalReward\n" +
           (askTheServer ? "within 10 " : "") + "expect text " + MessageText + " \"" + message + "\"\n" +
           "expect active " + Window + " true\n"
           "tap ErrorCanvas/MessageBox\nframes 2\nexpect exists ErrorCanvas/MessageBox false\n";
}

class PromoEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        for (const Redemption& r : Redemptions) {
            std::ostringstream amount;
            amount << r.amount;
            Admin(std::string("create --code ") + r.code + " --type " + std::to_string(r.type) + " --amount " +
                  amount.str());
        }
        Admin("create --code RETIRED --type 3 --amount 5");
        Admin("deactivate RETIRED");
        // The script redeems more than a player may in a minute by default.
        server = std::make_unique<promotest::ServerProcess>(std::vector<std::string>{
            "--db", Codes(), "serve", "--cert", certificates.serverCertificate(), "--key", certificates.serverKey(),
            "--bind", "127.0.0.1", "--port", "0", "--device-rate", "600"});

        fs::create_directory(data);
        // Each plain redemption declines the advert's double, and declined offers bring on an interstitial;
        // this player is not to meet one in the middle of typing codes.
        Write(data / "remote_settings.json", "{\"promo_server_url\": \"https://127.0.0.1:" +
                                                 std::to_string(server->port()) + "\", \"promo_ca_file\": \"" +
                                                 certificates.caFile() + "\", \"skips_to_ad\": 1000}");
        // Rewarded adverts always at hand, loaded again a moment after each one.
        Write(data / "ads.json", R"({"fill_rate": 1, "latency_seconds": 0.1, "seed": 1})");
    }

    std::string Codes() const { return folder.file("codes.sqlite"); }

    void Admin(const std::string& arguments) const {
        const std::string command =
            std::string(PROMO_SERVER_BINARY) + " --db '" + Codes() + "' " + arguments + " >/dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }

    fs::path ScriptFile() const { return folder.path() / "script.txt"; }
    fs::path OutputFile() const { return folder.path() / "output.txt"; }

    /// Plays the script in the game; what it printed.
    std::string Play(const std::string& script) {
        Write(ScriptFile(), script);
        const int status = StartGame(data, ScriptFile(), OutputFile()).Wait();
        std::string printed = Read(OutputFile());
        EXPECT_EQ(status, 0) << printed;
        return printed;
    }

    promotest::TestCertificates certificates;
    promotest::TestFolder folder;
    fs::path data = folder.path() / "game";
    std::unique_ptr<promotest::ServerProcess> server;
};

TEST_F(PromoEndToEnd, RedeemsEachTypePlainAndDoubledThenShowsTheServersRefusals) {
    // The first windows of a new player, then what the game's income is, which hours and taps are paid in.
    std::string script = "seconds 3.8\ntap CanvasMain/Privacy/Panel/Accept\nframes 2\n"
                         "tap CanvasMain/FirstShoe/Panel/Select\nframes 2\n"
                         "dump convar dollars_per_second\ndump convar accessories_bonus\n";
    int gold = 50;
    int boxes = 5;
    for (const Redemption& r : Redemptions)
        script += Redeem(r, gold, boxes);
    script += OpenThePromoWindow() + Refused("GOLDPLAIN", "Code was already used by You:)") +
              Refused("NOSUCHCODE", "Code incorrect:)") + Refused("RETIRED", "Code inactive!") +
              Refused("ab", "Promo code has 2 - 32 letters:)", false) +
              "expect convar player_gold " + std::to_string(gold) + "\nexpect convar player_boxes " +
              std::to_string(boxes) + "\n";

    const auto dumps = Dumps(Play(script));
    ASSERT_EQ(dumps.count("dollars_per_second"), 1u);
    const double income = dumps.at("dollars_per_second").at(0) * dumps.at("accessories_bonus").at(0);
    ASSERT_GT(income, 0);
    const double tap = std::max(1.0, std::nearbyint(income * 0.1));
    const std::vector<double>& cash = dumps.at("player_cash");
    ASSERT_EQ(cash.size(), 2 * std::size(Redemptions));
    for (std::size_t i = 0; i < std::size(Redemptions); ++i) {
        const Redemption& r = Redemptions[i];
        const double unit = r.type == 0 ? 1 : r.type == 1 ? 3600 * income : r.type == 2 ? tap : 0;
        const double expected = r.amount * unit * (r.doubled ? 2 : 1);
        // The game earns its income meanwhile: a second's worth or two between the two looks.
        EXPECT_NEAR(cash[2 * i + 1] - cash[2 * i], expected + income, income + 0.01) << r.code;
    }
}

TEST_F(PromoEndToEnd, ADoubledRewardWhoseAdvertIsCutShortByAKillIsPaidOnceAndAnnouncedAtTheNextLaunch) {
    // The server uses the code up as it answers; the game is killed while the advert for the double plays,
    // long before any autosave, as a phone ends a game its advert has paused.
    Write(ScriptFile(), "seconds 3.8\ntap CanvasMain/Privacy/Panel/Accept\nframes 2\n"
                        "tap CanvasMain/FirstShoe/Panel/Select\nframes 2\n" +
                            OpenThePromoWindow() + Type("GOLDTWICE") +
                            "tap CanvasMain/PromoCodes/Panel/ShowAD\n"
                            "within 10 expect active Ads/Advert true\n"
                            "dump convar promo_unpaid_reward\n"
                            // Waits, at a device's pace, for the kill.
                            "within 50 expect convar player_gold 0\n");
    Quorlan::Tapstride::Testing::GameProcess game = StartGame(data, ScriptFile(), OutputFile());
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(50);
    while (Read(OutputFile()).find("convar promo_unpaid_reward") == std::string::npos &&
           std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    game.Kill();
    ASSERT_EQ(game.Wait(), -SIGKILL) << Read(OutputFile());
    ASSERT_NE(Read(OutputFile()).find("convar promo_unpaid_reward 3:50"), std::string::npos) << Read(OutputFile());

    // Paid plainly (its advert was never seen to the end) once the main scene is up, on the reward display.
    Play("seconds 3.8\nexpect convar player_gold 100\n"
         "expect active CanvasMain/Rewards/RewardPopup true\n"
         "expect text CanvasMain/Rewards/RewardPopup/Count 50\n"
         "expect convar promo_unpaid_reward \"\"\n");
    // And not again.
    Play("seconds 3.8\nexpect convar player_gold 100\n");
}

} // namespace
