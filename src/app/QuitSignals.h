#pragma once

namespace Quorlan::Tapstride::App {

/// Turns SIGINT and SIGTERM (Ctrl+C in a terminal, a logout) into a polite request to stop, so the game
/// finishes its frame and is told it is losing focus and pausing — and saves — instead of dying mid-write.
namespace QuitSignals {
/// Installs the handlers, and ignores SIGXFSZ; harmless to call again.
void Install();
/// True once a signal has arrived since the last Clear.
[[nodiscard]] bool Received();
void Clear();
} // namespace QuitSignals

} // namespace Quorlan::Tapstride::App
