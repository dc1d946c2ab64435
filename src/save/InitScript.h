#pragma once

namespace Quorlan::Tapstride::Save {

/// The first of the game's own code to run in a process. The app runs OnBeforeSceneLoadRuntimeMethod once,
/// before the first scene is loaded, so that every component of that scene finds the registry filled from
/// the save, the database open, the launch counted and the income per second computed; and
/// OnAfterSceneLoadRuntimeMethod once after the first scene has loaded.
///
/// Main thread only.
class InitScript {
public:
    InitScript() = delete;

    /// In order: the registry's defaults, then the values of the `settings` table (the first use of the
    /// database, which finds or restores "data.sqlite"); "open_app_count" raised by one; "last_version" set to
    /// the app's version; every pending reminder cancelled; the upgrade manager and then the research
    /// manager created; "dollars_per_second" recomputed. A database or managers left by an earlier run in the
    /// same process are dropped first. An error ends the hook at its step and propagates;
    /// the steps before it stay done, and every save of the run is refused (LoadGate). Nothing is written to the
    /// database here: the first save does that.
    static void OnBeforeSceneLoadRuntimeMethod();
    /// Does nothing; the place for work that needs the first scene loaded.
    static void OnAfterSceneLoadRuntimeMethod();

private:
    static void LoadEverything();
};

} // namespace Quorlan::Tapstride::Save
