#pragma once
// What a crash leaves behind: on a fatal signal (a bad memory access, an abort, a bad instruction
// or arithmetic) the signal's name and a backtrace go to a file opened at the start, stderr says
// where that file is, and the process then dies of the signal as it would have. The handler only
// writes to descriptors opened before, as a signal handler must. A signal that some other handler
// already takes (a sanitizer's, a debugger's) is left to it.
#include <string>

namespace zudav {

// Keeps a copy of `fd` for the rest of the process; `path` is what stderr names. Called again, it
// reports to the new file instead.
void ReportCrashesTo(int fd, const std::string& path);

}  // namespace zudav
