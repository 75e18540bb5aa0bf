#include "Platform/Render/PngFile.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

#include <png.h>

#include <csetjmp>
#include <cstring>

namespace zudav {

namespace {

// Beyond any picture of ours, and small enough that a file declaring more (a text chunk of 2 GB in
// a file of a few bytes) is refused before libpng allocates it.
constexpr png_alloc_size_t kLargestChunk = 8 << 20;
constexpr png_uint_32 kMostAncillaryChunks = 256;

// What libpng's callbacks share: the bytes being read, and the reason it gave up.
struct PngInput {
  const std::string& bytes;
  size_t at = 0;
  std::string failure;
};

void ReadBytes(png_structp png, png_bytep out, size_t count) {
  auto& in = *static_cast<PngInput*>(png_get_io_ptr(png));
  if (in.bytes.size() - in.at < count) png_error(png, "read beyond end of data");
  std::memcpy(out, in.bytes.data() + in.at, count);
  in.at += count;
}

[[noreturn]] void Fail(png_structp png, png_const_charp message) {
  static_cast<PngInput*>(png_get_error_ptr(png))->failure = message;
  png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

// libpng's words for a file that stops early name its reader, not the file.
std::runtime_error Failure(const std::string& message) {
  if (message == "read beyond end of data") return std::runtime_error("the file ends before its picture does (cut short?)");
  return std::runtime_error(message);
}

struct PngReader {
  png_structp png = nullptr;
  png_infop info = nullptr;
  ~PngReader() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

// libpng's failures jump back into the frame that called setjmp, so the two steps that may fail
// hold nothing that needs destroying and throw nothing themselves (a browser's build cannot mix
// the jump with exceptions in one function); each returns false, with input.failure set, when
// libpng gives up.

// The header, with every kind of PNG set to become 8-bit RGBA.
bool ReadHeader(png_structp png, png_infop info, PngInput& input) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_read_fn(png, &input, ReadBytes);
  png_set_user_limits(png, kLargestPngSide, kLargestPngSide);
  png_set_chunk_malloc_max(png, kLargestChunk);
  png_set_chunk_cache_max(png, kMostAncillaryChunks);
  // A chunk beyond the limits is otherwise only a warning, and libpng allocates it all the same.
  png_set_benign_errors(png, 0);
  png_read_info(png, info);
  png_set_expand(png);
  png_set_scale_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  return true;
}

bool ReadRows(png_structp png, png_bytepp rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_image(png, rows);
  png_read_end(png, nullptr);
  return true;
}

}  // namespace

DecodedPng DecodePng(const std::string& bytes) {
  // libpng would otherwise call any other file a PNG that ends early.
  constexpr size_t kSignature = 8;
  if (bytes.size() < kSignature || png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, kSignature) != 0)
    throw std::runtime_error("not a PNG picture (it does not start with the PNG signature)");
  PngInput input{bytes};
  PngReader reader;
  reader.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &input, Fail, IgnoreWarning);
  if (reader.png) reader.info = png_create_info_struct(reader.png);
  if (!reader.info) throw std::runtime_error("out of memory");
  if (!ReadHeader(reader.png, reader.info, input)) throw Failure(input.failure);
  const png_uint_32 width = png_get_image_width(reader.png, reader.info);
  const png_uint_32 height = png_get_image_height(reader.png, reader.info);
  if (width == 0 || height == 0 || width > kLargestPngSide || height > kLargestPngSide)
    throw std::runtime_error("a picture of " + std::to_string(width) + "x" + std::to_string(height) + " is beyond " +
                             std::to_string(kLargestPngSide) + " pixels a side");
  DecodedPng out;
  out.width = static_cast<int>(width);
  out.height = static_cast<int>(height);
  out.rgba.resize(size_t(width) * height * 4);
  std::vector<png_bytep> rows(height);
  for (png_uint_32 y = 0; y < height; ++y) rows[y] = out.rgba.data() + size_t(y) * width * 4;
  if (!ReadRows(reader.png, rows.data())) throw Failure(input.failure);
  return out;
}

void SavePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
  // The writer gets only a pointer, so a short buffer would be read past its end.
  if (width <= 0 || height <= 0 || rgba.size() != size_t(width) * height * 4)
    throw std::runtime_error("a screenshot of " + std::to_string(width) + "x" + std::to_string(height) + " has the wrong size");
  if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4))
    throw std::runtime_error("cannot write " + path);
}

}  // namespace zudav
