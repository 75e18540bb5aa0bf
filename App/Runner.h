/*
 * Declares the call that main passes the process arguments to and whose int it returns.
 */
#pragma once

namespace zudav {
int RunFromCommandLine(int argc, char** argv);
}
