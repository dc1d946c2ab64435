#pragma once

#include <string>
#include <string_view>

#include "config/ConVarValue.h"
#include "engine/core/Event.h"

namespace Quorlan::Tapstride::Config {

/// A named, typed value of game state. The registry (Settings) owns every ConVar;
/// features look one up once, keep a reference and listen to OnValueChange, which fires
/// after every successful store, also when the value did not change.
///
/// Stores go through setValue (checks, stores, notifies) or, without notifying, through
/// setInternalValue and tryParse. A rejected store raises and leaves the value as it was.
class ConVar {
public:
    /// (the ConVar that changed, value before the store, value after it)
    using ConVarChanged = Engine::Event<ConVar&, const Value&, const Value&>;

    ConVarChanged OnValueChange;

    virtual ~ConVar() = default;
    ConVar(const ConVar&) = delete;
    ConVar& operator=(const ConVar&) = delete;

    /// "name value", the value in its display text: "player_lvl 3".
    [[nodiscard]] virtual std::string ToString() const;
    /// Parses a text by the kind's rule and stores it without notifying; false (and the
    /// value kept) when the text does not parse.
    virtual bool tryParse(std::string_view text) = 0;
    /// Stores a value of the kind's type, or a text parsed by the kind's rule, without
    /// notifying. A text that does not parse raises the parser's error; a value of
    /// another type raises std::invalid_argument with the kind's rejection message.
    virtual bool setInternalValue(const Value& value) = 0;
    /// The value that a text read back from the database stands for (see StoredText()).
    /// Raises like setInternalValue when the text is unusable.
    [[nodiscard]] virtual Value ParseStoredText(std::string_view text) const = 0;

    [[nodiscard]] bool GetIsPrestige() const { return isPrestige; }
    [[nodiscard]] const std::string& getName() const { return name; }
    [[nodiscard]] bool CanBeSaved() const { return canBeSaved; }
    [[nodiscard]] const Value& getValue() const { return value; }
    /// The text the database keeps for the current value; the same in every culture.
    [[nodiscard]] std::string StoredText() const { return Config::StoredText(value); }

    /// Tells the listeners, in subscription order. A listener that raises has its message
    /// written to the error log and ends this notification; this never raises.
    void InvokeOnValue(const Value& oldValue, const Value& newValue);
    /// setInternalValue, then InvokeOnValue(previous value, stored value). Errors of
    /// setInternalValue propagate and nothing is notified.
    bool setValue(const Value& value);

    /// Gives `target` the value `source` holds, without notifying: the registry puts a ConVar back to its
    /// default in place, so that whoever holds it keeps a live object.
    static void Reset(ConVar& target, const ConVar& source) { target.value = source.value; }

protected:
    ConVar(std::string name, Value defaultValue, bool isPrestige, bool canBeSaved);

    void Store(Value newValue) { value = std::move(newValue); }
    /// The kind's rejection message with this ConVar's name in place of {0}.
    [[nodiscard]] std::string Rejection(std::string_view pattern) const;

private:
    std::string name;
    Value value;
    bool canBeSaved;
    bool isPrestige;
};

} // namespace Quorlan::Tapstride::Config
