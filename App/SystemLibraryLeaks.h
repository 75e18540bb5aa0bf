#pragma once
// The sanitized build's leak check reports what the system's libraries keep until the process ends
// (SDL's D-Bus connection, fontconfig's configuration, Mesa's driver); those are not the game's
// leaks. Mesa's driver is unloaded with the window, after which the check could no longer tell its
// allocations from the game's, so a windowed run checks while the window is still open. Elsewhere
// this does nothing.

namespace zudav {

// Runs the leak check when it goes out of scope, once, in place of the one at exit. Declared after
// the window it outlives nothing of: the check runs before the window closes, on every way out.
class LeakCheckBeforeWindowCloses {
 public:
  LeakCheckBeforeWindowCloses() = default;
  LeakCheckBeforeWindowCloses(const LeakCheckBeforeWindowCloses&) = delete;
  LeakCheckBeforeWindowCloses& operator=(const LeakCheckBeforeWindowCloses&) = delete;
  ~LeakCheckBeforeWindowCloses();
};

}  // namespace zudav
