#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "config/ConVar.h"
#include "config/ConVarTable.h"

namespace Quorlan::Tapstride::Config {

/// The process-wide registry of every ConVar, by key, in the order they were added.
/// LoadDefaults creates the game's 45 ConVars; LoadSave and DumpConVars move their values
/// from and to the database's `settings` table.
///
/// Lookups of an unknown key raise std::invalid_argument "Not found ConVar : <key>"; the
/// typed getters raise "ConVar <key> isn't type bool" (Integer, Float, String) for a
/// ConVar of another kind. Main thread only.
class Settings {
public:
    /// The open game session's registry, created empty on first use and destroyed with the session.
    static Settings& Instance();

    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    [[nodiscard]] ConVar& getConVar(std::string_view key) const;
    /// The ConVar as its concrete kind, for features that keep a typed reference.
    template <class Kind> [[nodiscard]] Kind& getConVar(std::string_view key) const {
        if (auto* kind = dynamic_cast<Kind*>(&getConVar(key))) return *kind;
        throw std::invalid_argument("ConVar " + std::string(key) + " is of another kind");
    }

    /// ConVarBool only.
    [[nodiscard]] bool getBool(std::string_view key) const;
    /// ConVarInteger and ConVarIntegerRemote.
    [[nodiscard]] std::int32_t getInt(std::string_view key) const;
    /// ConVarFloat and ConVarFloatRemote; a ConVarDouble rounded to the nearest float.
    [[nodiscard]] float getFloat(std::string_view key) const;
    /// ConVarDouble, ConVarFloat and ConVarFloatRemote: every amount at its full precision.
    [[nodiscard]] double getDouble(std::string_view key) const;
    /// ConVarString and ConVarStringRemote.
    [[nodiscard]] std::string getString(std::string_view key) const;

    /// The ConVar's own setValue: check or parse, store, notify.
    bool setValue(std::string_view key, const Value& value);
    /// Adds 1 to a ConVarInteger (held at its largest value), a ConVarFloat or a ConVarDouble, through
    /// setValue; other kinds are left alone.
    void IncrementConVar(std::string_view key);
    /// Registers under its name; a name already present raises std::invalid_argument.
    void AddNewConVar(std::unique_ptr<ConVar> conVar);

    /// Registers the game's ConVars with their defaults, in table order, without notifying. One
    /// already registered keeps its object, listeners included, and only takes its default value,
    /// so a cached reference stays live; ConVars added by features are dropped.
    void LoadDefaults();
    /// Stores every row of the `settings` table into its ConVar, notifying. Rows that are
    /// unusable (unknown key, remote ConVar, bad text) are skipped silently; an error of
    /// the table itself propagates.
    void LoadSave();
    /// Writes every ConVar that can be saved.
    void DumpConVars();
    /// Writes the ConVars that can be saved and survive a prestige reset.
    void ClearNonPrestigeCVars();
    void SaveCVars(const std::vector<ConVar*>& list);

    /// Every ConVar in registry order.
    [[nodiscard]] std::vector<ConVar*> ConVars() const;
    [[nodiscard]] std::size_t Count() const { return conVars.size(); }

    /// The table LoadSave and SaveCVars use; by default (and after a null one) the
    /// `settings` table of the game database.
    void Table(std::unique_ptr<ConVarTable> table);

private:
    Settings() = default;

    [[nodiscard]] ConVar* Find(std::string_view key) const;
    [[nodiscard]] ConVarTable& Table();
    [[nodiscard]] std::vector<ConVar*> Select(bool prestigeOnly) const;

    std::vector<std::unique_ptr<ConVar>> conVars;
    std::map<std::string, ConVar*, std::less<>> byKey;
    std::unique_ptr<ConVarTable> table;
};

} // namespace Quorlan::Tapstride::Config
