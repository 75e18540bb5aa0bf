#include "App/Runner.h"

#include <cstdio>

namespace zudav {
int RunFromCommandLine(int, char**) {
  std::fprintf(stderr, "zudav: not built yet\n");
  return 2;
}
}  // namespace zudav
