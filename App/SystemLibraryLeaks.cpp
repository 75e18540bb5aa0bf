/*
 * Tells the leak checker which libraries' leaks to ignore and runs its check from a destructor.
 * Clang shows the address sanitizer through __has_feature and GCC through __SANITIZE_ADDRESS__;
 * without either the destructor does nothing.
 */
#include "App/SystemLibraryLeaks.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZUDAV_LEAK_CHECK 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ZUDAV_LEAK_CHECK 1
#endif

#ifdef ZUDAV_LEAK_CHECK
#include <sanitizer/lsan_interface.h>

// Matched against the library each reported allocation came from.
extern "C" const char* __lsan_default_suppressions() {
  // One pattern a line, matched as part of a name, so _dri.so covers drivers with different
  // prefixes.
  return "leak:libdbus-1.so\n"
         "leak:libfontconfig.so\n"
         "leak:_dri.so\n"
         "leak:libgallium\n";
}
#endif

namespace zudav {

LeakCheckBeforeWindowCloses::~LeakCheckBeforeWindowCloses() {
#ifdef ZUDAV_LEAK_CHECK
  __lsan_do_leak_check();
#endif
}

}  // namespace zudav
