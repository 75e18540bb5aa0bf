#pragma once
#include <functional>
#include <string>

namespace zudav {

struct Application {
  // Quit raises the quit event first; the frame driver stops after the current frame.
  static void Quit();
  static bool quitRequested();
  static bool isQuitting();  // from the quit event on
  static int AddQuitHandler(std::function<void()> handler);
  static void RemoveQuitHandler(int id);

  // Only http and https addresses are opened, by starting the desktop's opener without a shell.
  // Returns false for any other address.
  static bool OpenURL(const std::string& url);
  // Where an opened address goes; the headless runner reports it instead of starting a browser.
  static void SetUrlOpener(std::function<void(const std::string& url)> opener);
  static bool IsWebAddress(const std::string& url);

  // Honoured by the window; headless ignores them. -1 means as fast as allowed.
  static inline int targetFrameRate = -1;
  static inline int vSyncCount = 1;
  static inline bool isHeadless = true;
  // The testers' tools, off for players: whether the log console shows (it holds across scenes),
  // and whether the debug panel can be opened at all (only when the game was started for debugging).
  static inline bool showLogConsole = false;
  static inline bool debugMode = false;

  static void Reset();  // a fresh application state, for each run and test
};

}  // namespace zudav
