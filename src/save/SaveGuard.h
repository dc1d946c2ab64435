#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>
#include <string_view>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace Quorlan::Tapstride::Save {

class SaveGuardBackup;
class SaveGuardNotifications;

/// Writes the whole game state back to the database: every 30 seconds, whenever the app is paused,
/// resumed, gains or loses focus, and on request. It lives in the main scene.
///
/// One save is one transaction over every table (settings, accessories, skins, shop, research), so the
/// file holds either the previous complete save or the new one, whenever the process dies. Around it,
/// "data.sqlite.bak" is replaced with a copy of the database as the previous save left it (taken before the
/// save, written after it off the main thread, see SaveGuardBackup); the database layer restores that copy when the main file is missing or damaged.
///
/// A save that fails writes one error line to the log, leaves the database as the previous save left it,
/// and leaves the next save (autosave or lifecycle) to try again. A backup that cannot be written does not
/// stop the save. When this run's load failed (LoadGate), every save is refused, so the file on disk keeps
/// the player's progress; the player is told so in a message box when the guard starts.
///
/// When created it starts the app-events service (its completion reports the app active and logs
/// "game_start"), and on losing focus it asks the reminder scheduler on its object to schedule the
/// reminders. It saves nothing when destroyed: pause and focus loss come first. Main thread only.
class SaveGuard final : public Engine::ComponentOf<SaveGuard> {
public:
    /// Seconds between autosaves, counted in real time so that a stopped time scale does not stop them.
    static constexpr float AutosaveSeconds = 30;
    /// The app event logged once the app-events service has started.
    static constexpr std::string_view GameStartEvent = "game_start";

    /// The guard of the loaded scene: set when it is created, cleared when it goes.
    [[nodiscard]] static SaveGuard* Instance();

    /// The database file, from SQLConnection, and its backup beside it (".bak" appended).
    std::filesystem::path DatabasePath;
    std::filesystem::path DatabaseBackupPath;
    /// The reminder scheduler on the same object, or null when it has none.
    SaveGuardNotifications* inactiveNotifications = nullptr;

    /// One complete save: the backup of the previous save, "offline_income" stamped with the current time
    /// once the daily reward has been dealt with in this run ("dailyreward_taken"), then the settings,
    /// accessories, skins, shop upgrades and research tokens in one transaction. True when it reached the
    /// disk; false after logging why it did not.
    bool SaveGame();
    /// The same, for controls that want the state on disk at once.
    bool ForceSaveGame();
    /// The part of a save after the backup: "offline_income" stamped as above, then every table in one
    /// transaction, committed. Raises on the first failing step; nothing is kept then.
    static void WriteTables();
    /// Stops saving for the rest of the run: no autosave, and pause, focus and requests write nothing and
    /// leave the database closed. For wiping the save, whose files must not be written back before the quit.
    void Stop();
    [[nodiscard]] bool Stopped() const { return stopped; }
    /// Asks the reminder scheduler to schedule the inactivity reminders; nothing without one.
    void MakeNotifications();

    /// Paused: save. Resumed: save, and report the app active to the app-events service (starting it
    /// first when it is not started yet).
    void OnApplicationPause(bool paused) override;
    /// Gained: reopen the database connection and save. Lost: save, close the connection, schedule the
    /// reminders.
    void OnApplicationFocus(bool focused) override;

    /// Waits for a backup copy still being written (the guard's going does too).
    void FinishBackup();

    /// What the player is told when this run's load failed; {0} is the data folder.
    static constexpr std::string_view LoadFailedMessage =
        "Your saved game in {0} could not be read. The game will not save over it until it can be read.";

    SaveGuard();
    ~SaveGuard() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    /// Saves every AutosaveSeconds for as long as the guard's object is active.
    Engine::Routine AutoSave();
    /// Takes the paths from the process's database; raises when it cannot be opened.
    void TakeDatabasePaths();
    /// The save itself, backup and tables; raises on the first failing step.
    void WriteSave();

    bool stopped = false;
    /// The database as the previous save left it, for the backup; empty (the backup has reported why) when
    /// it cannot be read.
    std::optional<std::vector<unsigned char>> PreviousSave();

    std::unique_ptr<SaveGuardBackup> backup;
    bool refusalLogged = false;
};

} // namespace Quorlan::Tapstride::Save
