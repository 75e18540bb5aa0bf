/*
 * Rasterises characters on demand and packs them into one growing single-channel picture. GetGlyph
 * looks in its cache first; on a miss it takes the style's face from FaceOf, renders the glyph,
 * finds room with Place (calling Grow when there is none) and copies the coverage in. A raised
 * revision tells whoever holds a texture of the picture to upload it again. One face serves every
 * pixel size, so SetSize has to come before a face is measured or rendered.
 */
#include "Platform/Render/FontAtlas.h"

#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "Platform/Core/Log.h"

namespace zudav {

struct FontAtlas::Face {
  FT_Face face = nullptr;
  bool synthesiseBold = false;    // the family had no bold face: embolden the regular one
  bool synthesiseItalic = false;  // nor an italic one: slant it
  int size = 0;
  ~Face() {
    if (face) FT_Done_Face(face);
  }
  // FreeType keeps one current size per face; remembering it spares the call while characters of
  // one size follow each other.
  void SetSize(int pixels) {
    if (size == pixels) return;
    size = pixels;
    FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixels));
  }
};

namespace {
#ifdef __EMSCRIPTEN__
// The browser has no fontconfig: the web package ships each family's regular and bold faces as
// /Fonts/<family without spaces>[-Bold].ttf.
std::string FindFontFile(const std::string& family, bool bold, bool italic, bool& exactWeight, bool& exactSlant) {
  std::string base = "/Fonts/";
  for (const char c : family)
    if (c != ' ') base += c;
  // Opening the file only tests that a bold face was shipped. Without one the regular file is
  // returned and exactWeight is false, which makes FaceOf ask for emboldening.
  FILE* boldFile = bold ? std::fopen((base + "-Bold.ttf").c_str(), "rb") : nullptr;
  if (boldFile) std::fclose(boldFile);
  exactWeight = !bold || boldFile;
  exactSlant = !italic;
  return base + (boldFile ? "-Bold.ttf" : ".ttf");
}
#else
// The file fontconfig picks for the family and style, and whether it really has that style.
std::string FindFontFile(const std::string& family, bool bold, bool italic, bool& exactWeight, bool& exactSlant) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_OBLIQUE : FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  std::string file;
  exactWeight = exactSlant = false;
  if (match) {
    FcChar8* path = nullptr;
    // The path belongs to the match, so it is copied before the pattern is destroyed.
    if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) file = reinterpret_cast<const char*>(path);
    int weight = 0, slant = 0;
    // Demi-bold and heavier count as bold, so such a match is not emboldened a second time.
    if (FcPatternGetInteger(match, FC_WEIGHT, 0, &weight) == FcResultMatch) exactWeight = (weight >= FC_WEIGHT_DEMIBOLD) == bold;
    if (FcPatternGetInteger(match, FC_SLANT, 0, &slant) == FcResultMatch) exactSlant = (slant != FC_SLANT_ROMAN) == italic;
    FcPatternDestroy(match);
  }
  return file;
}
#endif
}  // namespace

// The picture's size is read from width_ and height_, which must stay declared before pixels_ to
// be set by then.
FontAtlas::FontAtlas(const std::string& family) : family_(family), pixels_(size_t(width_) * height_, 0) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType could not start");
  library_ = library;
}

FontAtlas::~FontAtlas() {
  // The faces must go first: closing the library also frees its faces, and ~Face would then free
  // them again.
  faces_.clear();
  FT_Done_FreeType(static_cast<FT_Library>(library_));
}

FontAtlas::Face& FontAtlas::FaceOf(bool bold, bool italic) {
  const int key = (bold ? 1 : 0) | (italic ? 2 : 0);
  auto& slot = faces_[key];
  if (slot) return *slot;
  slot = std::make_unique<Face>();
  bool exactWeight = false, exactSlant = false;
  const std::string file = FindFontFile(family_, bold, italic, exactWeight, exactSlant);
  if (file.empty() || FT_New_Face(static_cast<FT_Library>(library_), file.c_str(), 0, &slot->face) != 0)
    throw std::runtime_error("no font for \"" + family_ + "\" (fontconfig found " + (file.empty() ? "nothing" : file) + ")");
  slot->synthesiseBold = bold && !exactWeight;
  slot->synthesiseItalic = italic && !exactSlant;
  return *slot;
}

FontMetrics FontAtlas::Metrics(int pixelSize, bool bold, bool italic) {
  Face& f = FaceOf(bold, italic);
  f.SetSize(pixelSize);
  const FT_Size_Metrics& m = f.face->size->metrics;
  FontMetrics out;
  out.ascender = m.ascender / 64.0f;
  out.descender = m.descender / 64.0f;
  out.lineHeight = m.height / 64.0f;
  // y_scale is 16.16 fixed point and turns font units into 1/64 pixels. With 2048 units to the em
  // at 16 pixels it is 32768, so scale is 1/128 and an underline position of -256 units becomes -2
  // pixels.
  const float scale = float(m.y_scale) / 65536.0f / 64.0f;
  out.underlinePosition = f.face->underline_position * scale;
  out.underlineThickness = std::max(1.0f, f.face->underline_thickness * scale);
  return out;
}

bool FontAtlas::Place(int w, int h, int& x, int& y) {
  // Glyphs stand side by side on shelves with one free pixel between them, which keeps linear
  // sampling from picking up a neighbour. After a 10 x 12 glyph at (1, 1) the next starts at x =
  // 12, and the next shelf at y = 14.
  if (shelfX_ + w + 1 > width_) {
    shelfX_ = 1;
    shelfY_ += shelfHeight_ + 1;
    shelfHeight_ = 0;
  }
  // On failure the shelf position is kept, so the same call succeeds once Grow has added enough
  // rows.
  if (shelfY_ + h + 1 > height_) return false;
  x = shelfX_;
  y = shelfY_;
  shelfX_ += w + 1;
  shelfHeight_ = std::max(shelfHeight_, h);
  return true;
}

void FontAtlas::Grow() {
  // Twice as tall: rows keep their place (the bottom row first), so only v coordinates halve.
  height_ *= 2;
  // The new rows are appended as zeros. A glyph at y = 100 stays there, while its v goes from
  // 100/512 to 100/1024.
  pixels_.resize(size_t(width_) * height_, 0);
  for (auto& [key, g] : glyphs_) {
    g.uv.y *= 0.5f;
    g.uv.w *= 0.5f;
  }
}

const Glyph& FontAtlas::GetGlyph(uint32_t codepoint, int pixelSize, bool bold, bool italic) {
  const auto key = std::make_tuple(codepoint, pixelSize, (bold ? 1 : 0) | (italic ? 2 : 0));
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  Face& f = FaceOf(bold, italic);
  f.SetSize(pixelSize);
  Glyph glyph;
  // missing_ is keyed by character alone, so other sizes and styles do not repeat the warning.
  // Control characters and the space are exempt.
  if (FT_Get_Char_Index(f.face, codepoint) == 0 && codepoint > ' ' && missing_.insert(codepoint).second) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(codepoint));
    Log::Warning("The font \"" + family_ + "\" has no " + name + "; it shows as the font's blank box");
  }
  if (FT_Load_Char(f.face, codepoint, FT_LOAD_DEFAULT) == 0) {
    FT_GlyphSlot slot = f.face->glyph;
    if (f.synthesiseItalic) {
      // The shear adds 0x366A / 0x10000, about 0.21, of the height to x: a point 10 pixels above
      // the baseline moves about 2 pixels right.
      FT_Matrix shear{0x10000, 0x0366A, 0, 0x10000};  // about 12 degrees
      FT_Outline_Transform(&slot->outline, &shear);
    }
    // The strength is in 1/64 pixels, a sixteenth of the size: 32 pixels give 128, which is 2
    // pixels.
    if (f.synthesiseBold) FT_Outline_Embolden(&slot->outline, pixelSize * 4);
    FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL);
    const FT_Bitmap& bitmap = slot->bitmap;
    glyph.size = Vector2(bitmap.width, bitmap.rows);
    glyph.bearing = Vector2(slot->bitmap_left, slot->bitmap_top);
    glyph.advance = slot->advance.x / 64.0f;
    int x = 0, y = 0;
    if (bitmap.width > 0 && bitmap.rows > 0) {
      while (!Place(int(bitmap.width), int(bitmap.rows), x, y)) {
        if (height_ >= 8192) {
          Log::Warning("The font atlas is full; some characters are not drawn");
          // The entry keeps a zero uv, the corner that shelves starting at 1 leave blank, and
          // being cached it is not tried again.
          return glyphs_[key] = glyph;
        }
        Grow();
      }
      // The atlas keeps the bottom row first; FreeType's bitmap has its top row first.
      for (unsigned row = 0; row < bitmap.rows; ++row) {
        const uint8_t* src = bitmap.buffer + row * bitmap.pitch;
        // With y = 14 and 12 rows, FreeType's row 0 lands in row 25 and its row 11 in row 14.
        const int dstRow = y + int(bitmap.rows - 1 - row);
        std::copy_n(src, bitmap.width, pixels_.data() + size_t(dstRow) * width_ + x);
      }
      glyph.uv = Vector4(float(x) / width_, float(y) / height_, float(x + bitmap.width) / width_,
                         float(y + bitmap.rows) / height_);
      ++revision_;
    }
  }
  // Blank characters and failed loads are cached as well, without a new revision. References into
  // the map stay valid as more glyphs are added.
  return glyphs_[key] = glyph;
}

}  // namespace zudav
