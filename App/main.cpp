/*
 * Hands the arguments on and returns the result as the exit status.
 */
#include "App/Runner.h"

int main(int argc, char** argv) { return zudav::RunFromCommandLine(argc, argv); }
