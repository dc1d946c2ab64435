/*
 * Wipes the player's save on a click and ends the run. RemoveSave stops what could write, closes
 * the database, has DeleteSaveFiles remove the files and then quits; the connection goes first
 * because it could still hold the files open.
 */
#include "ui/loading/Button_RemoveSave.h"

#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "persistence/SQLConnection.h"
#include "platform/Services.h"
#include "platform/app/IAppControl.h"
#include "save/SaveGuard.h"

using namespace Quorlan::Tapstride;

void Button_RemoveSave::Awake() {
    if (auto* button = GetComponent<Engine::Button>()) button->onClick.AddListener([] { RemoveSave(); });
}

bool Button_RemoveSave::DeleteSaveFiles(const std::filesystem::path& database) {
    bool removed = true;
    for (const char* suffix : {"", "-journal", "-wal", "-shm", ".bak"}) {
        std::filesystem::path file = database;
        // Appended to the whole name, not swapped for the extension: "data.sqlite" gives
        // "data.sqlite-wal".
        file += suffix;
        std::error_code error;
        // With an error code this overload reports a failure instead of throwing, and a missing
        // file is no error, so one stuck file does not keep the others from being tried.
        std::filesystem::remove(file, error);
        if (error) {
            Engine::Log::Error("Removing the save: " + file.string() + " stays (" + error.message() + ")");
            removed = false;
        }
    }
    return removed;
}

void Button_RemoveSave::RemoveSave() {
    // First the guard: a save between here and the quit (a focus change, the autosave) would write it all back.
    if (Save::SaveGuard* guard = Save::SaveGuard::Instance()) guard->Stop();
    SQL::SQLConnection& database = SQL::SQLConnection::Instance();
    const std::filesystem::path path = database.DatabasePath();
    database.CloseConnection();
    DeleteSaveFiles(path);
    Platform::Services::Current().AppControl().Quit();
}
