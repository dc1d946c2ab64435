/*
 * Finds console variables by name, gives typed access to them, and moves the savable ones to and
 * from a ConVarTable. `conVars` owns the variables in the order they were added and `byKey` points
 * into it, so the two must change together, as AddNewConVar does. The typed getters go through
 * getConVar and then test for the concrete kinds they accept. LoadSave fills just the variables
 * already registered, so registration has to come first.
 */
#include "config/Settings.h"

#include <limits>

#include "config/ConVarBool.h"
#include "config/ConVarDouble.h"
#include "config/ConVarFloat.h"
#include "config/ConVarFloatRemote.h"
#include "config/ConVarInteger.h"
#include "config/ConVarIntegerRemote.h"
#include "config/ConVarStringRemote.h"
#include "config/ConVarString.h"
#include "config/Format.h"
#include "config/GameSession.h"
#include "persistence/SqlConVarTable.h"

namespace Quorlan::Tapstride::Config {

namespace {

[[noreturn]] void WrongKind(std::string_view key, std::string_view kind) {
    throw std::invalid_argument(Format::Text("ConVar {0} isn't type {1}", {key, kind}));
}

} // namespace

Settings& Settings::Instance() {
    // Throws when no session is open. The registry belongs to the session, so a new session starts
    // with an empty one and references kept from an earlier session are dead.
    return GameSession::Get().Ensure<Settings>([] { return std::unique_ptr<Settings>(new Settings()); });
}

// Null for an unknown key, for callers that expect a miss; getConVar throws instead.
ConVar* Settings::Find(std::string_view key) const {
    auto found = byKey.find(key);
    return found == byKey.end() ? nullptr : found->second;
}

ConVar& Settings::getConVar(std::string_view key) const {
    if (ConVar* conVar = Find(key)) return *conVar;
    throw std::invalid_argument("Not found ConVar : " + std::string(key));
}

bool Settings::getBool(std::string_view key) const {
    if (auto* flag = dynamic_cast<ConVarBool*>(&getConVar(key))) return flag->getBool();
    WrongKind(key, "bool");
}

std::int32_t Settings::getInt(std::string_view key) const {
    ConVar& conVar = getConVar(key);
    // The local and remote kinds are separate classes, so each needs its own test.
    if (auto* local = dynamic_cast<ConVarInteger*>(&conVar)) return local->getInt();
    if (auto* remote = dynamic_cast<ConVarIntegerRemote*>(&conVar)) return remote->getInt();
    WrongKind(key, "Integer");
}

float Settings::getFloat(std::string_view key) const {
    ConVar& conVar = getConVar(key);
    if (auto* local = dynamic_cast<ConVarFloat*>(&conVar)) return local->getFloat();
    if (auto* remote = dynamic_cast<ConVarFloatRemote*>(&conVar)) return remote->getFloat();
    // Narrowing may lose digits: 16777217 held as a double comes back as 16777216.
    if (auto* wide = dynamic_cast<ConVarDouble*>(&conVar)) return static_cast<float>(wide->getDouble());
    WrongKind(key, "Float");
}

double Settings::getDouble(std::string_view key) const {
    ConVar& conVar = getConVar(key);
    if (auto* wide = dynamic_cast<ConVarDouble*>(&conVar)) return wide->getDouble();
    // Widening keeps the float's exact value, so 0.1f reads as about 0.100000001, not 0.1.
    if (auto* local = dynamic_cast<ConVarFloat*>(&conVar)) return local->getFloat();
    if (auto* remote = dynamic_cast<ConVarFloatRemote*>(&conVar)) return remote->getFloat();
    WrongKind(key, "Float");
}

std::string Settings::getString(std::string_view key) const {
    ConVar& conVar = getConVar(key);
    if (auto* text = dynamic_cast<ConVarString*>(&conVar)) return text->getString();
    if (auto* remote = dynamic_cast<ConVarStringRemote*>(&conVar)) return remote->getString();
    WrongKind(key, "String");
}

bool Settings::setValue(std::string_view key, const Value& value) {
    return getConVar(key).setValue(value);
}

// An unknown key throws, but a variable of another kind, such as a bool or a string, is left as it
// is without an error.
void Settings::IncrementConVar(std::string_view key) {
    ConVar& conVar = getConVar(key);
    if (auto* counter = dynamic_cast<ConVarInteger*>(&conVar)) {
        // A lifetime counter stops at its largest value rather than wrapping negative.
        std::int32_t current = counter->getInt();
        counter->setValue(current == std::numeric_limits<std::int32_t>::max() ? current : current + 1);
    } else if (auto* amount = dynamic_cast<ConVarFloat*>(&conVar)) {
        amount->setValue(amount->getFloat() + 1.0f);
    } else if (auto* wide = dynamic_cast<ConVarDouble*>(&conVar)) {
        wide->setValue(wide->getDouble() + 1.0);
    }
}

void Settings::AddNewConVar(std::unique_ptr<ConVar> conVar) {
    if (!conVar) throw std::invalid_argument("AddNewConVar needs a ConVar");
    const std::string& key = conVar->getName();
    // Both refusals come before either container is touched, so a failed call leaves the registry
    // as it was.
    if (Find(key)) throw std::invalid_argument("An item with the same key has already been added. Key: " + key);
    // Must precede the move below, after which `conVar` is null.
    byKey.emplace(key, conVar.get());
    conVars.push_back(std::move(conVar));
}

void Settings::LoadSave() {
    for (const auto& [key, text] : Table().GetConVars()) {
        ConVar* conVar = Find(key);
        if (!conVar) continue; // a key from an older version of the game
        // Only what the game saves is loaded back: a row for anything else (the screen size) is not its own.
        if (!conVar->CanBeSaved()) continue;
        // Each row has its own try, so one unreadable text doesn't stop the rows after it. A
        // remote kind's refusal to take stored text is an invalid_argument too and ends here.
        try {
            // Saved texts are read culture-free, so a save survives a change of language.
            conVar->setValue(conVar->ParseStoredText(text));
        } catch (const std::invalid_argument&) {
            // A bad row keeps the default; the next save writes a good one.
        } catch (const std::out_of_range&) {
        }
    }
}

// The pointers are borrowed from `conVars` and keep its order.
std::vector<ConVar*> Settings::Select(bool prestigeOnly) const {
    std::vector<ConVar*> selected;
    for (const auto& conVar : conVars)
        if (conVar->CanBeSaved() && (!prestigeOnly || conVar->GetIsPrestige())) selected.push_back(conVar.get());
    return selected;
}

// Hands over every savable variable, prestige or not.
void Settings::DumpConVars() {
    SaveCVars(Select(false));
}

// Hands the table just the savable prestige variables; the values held in memory are not reset
// here.
void Settings::ClearNonPrestigeCVars() {
    SaveCVars(Select(true));
}

void Settings::SaveCVars(const std::vector<ConVar*>& list) {
    Table().WriteConVars(list);
}

// Unlike Select, this includes variables that are not saved.
std::vector<ConVar*> Settings::ConVars() const {
    std::vector<ConVar*> all;
    all.reserve(conVars.size());
    for (const auto& conVar : conVars)
        all.push_back(conVar.get());
    return all;
}

// Takes ownership and destroys the previous table, so references from the getter below must not be
// kept across this call. Passing null brings back the SQL table on next use.
void Settings::Table(std::unique_ptr<ConVarTable> newTable) {
    table = std::move(newTable);
}

ConVarTable& Settings::Table() {
    // Made on first use, so a table set beforehand keeps the SQL one from being created.
    if (!table) table = std::make_unique<SqlConVarTable>();
    return *table;
}

} // namespace Quorlan::Tapstride::Config
