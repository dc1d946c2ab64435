#pragma once

#include <filesystem>

#include "engine/scene/Component.h"

/// The confirmed "start over": on its button's click it stops the save guard (so nothing writes the files
/// back), closes the database, deletes the database with its journal files and its backup, and quits. The
/// next start begins from the defaults with a new, empty database. Main thread only.
class Button_RemoveSave final : public Quorlan::Tapstride::Engine::ComponentOf<Button_RemoveSave> {
public:
    /// Deletes the save set around `database` ("data.sqlite" and its "-journal", "-wal", "-shm" and ".bak").
    /// Files already missing are fine; returns false after logging any file that could not be removed.
    static bool DeleteSaveFiles(const std::filesystem::path& database);
    /// Everything the click does.
    static void RemoveSave();

protected:
    void Awake() override;
};
