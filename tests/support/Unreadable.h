#pragma once
// Files their reader may not open. Permissions do not stop root, so a test run as root reads them
// as the user nobody for the while.
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

#include "support/TempDirectory.h"

namespace zudav::test {

// Writes `text` to `file` with no permission to read it.
inline void WriteUnreadable(const std::string& file, const std::string& text) {
  TempDirectory::Write(file, text);
  ::chmod(file.c_str(), 0);
}

// What `read` returns, read with the rights of the user nobody when the tests run as root.
template <class F>
auto AsNobody(F&& read) {
  struct Restore {
    bool root = ::geteuid() == 0;
    ~Restore() {
      if (root && ::seteuid(0) != 0) std::terminate();
    }
  } restore;
  if (restore.root && ::seteuid(65534) != 0) throw std::runtime_error("cannot read as the user nobody");
  return read();
}

}  // namespace zudav::test
