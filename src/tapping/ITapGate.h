#pragma once

/// Decides whether a tap on the main sneaker counts right now: false while a window or another screen
/// covers it. The screen navigation implements it and publishes itself here while it lives; the sneaker
/// asks on every tap, so whatever is published at that moment decides.
class ITapGate {
public:
    virtual ~ITapGate() = default;

    [[nodiscard]] virtual bool CanClick() const = 0;
    /// Whether a window covers the main screen right now. Unlike CanClick it only asks: nothing closes.
    [[nodiscard]] virtual bool Covered() const { return false; }

    /// The published gate, or null when no screen navigation is loaded.
    [[nodiscard]] static ITapGate* Instance();
    /// Publishes `gate` (null withdraws). A gate withdraws itself when it goes, so nothing keeps a stale one.
    static void Instance(ITapGate* gate);

protected:
    ITapGate() = default;
    ITapGate(const ITapGate&) = default;
    ITapGate& operator=(const ITapGate&) = default;
};
