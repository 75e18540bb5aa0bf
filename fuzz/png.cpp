// A picture file, as textures and sprites read it.
#include <stdexcept>

#include "Platform/Render/PngFile.h"
#include "fuzz/FuzzSupport.h"

using namespace zudav;

ZUDAV_FUZZ_TARGET {
  try {
    DecodePng(fuzz::Text(data, size));
  } catch (const std::runtime_error&) {
  }
  return 0;
}
