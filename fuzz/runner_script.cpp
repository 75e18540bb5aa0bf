// A runner script, as --script reads it.
#include "App/RunnerScript.h"
#include "fuzz/FuzzSupport.h"

using namespace zudav;

ZUDAV_FUZZ_TARGET {
  try {
    ParseRunnerScript(fuzz::Text(data, size), "Fuzz.script");
  } catch (const ScriptError&) {
  }
  return 0;
}
