#pragma once
// Glyphs rasterised by FreeType into one coverage texture, on first use of each character, size
// and style. Fonts are found through fontconfig by family name ("DejaVu Sans" by default), with
// their bold, italic and bold italic faces. A character the font lacks is logged once.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "Platform/Core/Math.h"

namespace zudav {

struct Glyph {
  Vector2 size{0};     // of the bitmap, in pixels
  Vector2 bearing{0};  // from the pen on the baseline to the bitmap's top-left corner (y up)
  float advance = 0;
  Vector4 uv{0};  // u, v of the bitmap's bottom-left corner, then of its top right
};

struct FontMetrics {
  float ascender = 0;   // above the baseline
  float descender = 0;  // below it, negative
  float lineHeight = 0;
  float underlinePosition = 0;  // below the baseline, negative
  float underlineThickness = 1;
};

class FontAtlas {
 public:
  explicit FontAtlas(const std::string& family = "DejaVu Sans");
  ~FontAtlas();
  FontAtlas(const FontAtlas&) = delete;
  FontAtlas& operator=(const FontAtlas&) = delete;

  const Glyph& GetGlyph(uint32_t codepoint, int pixelSize, bool bold, bool italic);
  FontMetrics Metrics(int pixelSize, bool bold, bool italic);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }  // one byte a pixel, the bottom row first
  uint64_t revision() const { return revision_; }  // raised whenever pixels change

 private:
  struct Face;
  Face& FaceOf(bool bold, bool italic);
  bool Place(int w, int h, int& x, int& y);
  void Grow();

  std::string family_;
  void* library_ = nullptr;  // FT_Library
  std::map<int, std::unique_ptr<Face>> faces_;
  std::map<std::tuple<uint32_t, int, int>, Glyph> glyphs_;
  std::set<uint32_t> missing_;  // characters the font lacks, each warned about once
  int width_ = 512, height_ = 512;
  std::vector<uint8_t> pixels_;
  int shelfX_ = 1, shelfY_ = 1, shelfHeight_ = 0;
  uint64_t revision_ = 0;
};

}  // namespace zudav
