/*
 * Writes each watch, event or summary as one compact JSON line. Whatever goes out passes through
 * Write, which shortens floats, replaces invalid UTF-8 instead of throwing, and flushes so that a
 * reader on a pipe sees the line at once.
 */
#include "App/JsonLines.h"

#include <cstdlib>

#include "Platform/Core/FloatChars.h"

namespace zudav {

// Works through arrays and objects recursively. 0.1f arrives as 0.10000000149011612, survives the
// round trip through float, and becomes the double nearest "0.1". A double with more precision
// than a float fails the comparison and stays as it is.
JsonLine ShortFloats(JsonLine value) {
  if (value.is_structured()) {
    for (auto& element : value) element = ShortFloats(std::move(element));
  } else if (value.is_number_float()) {
    const double d = value.get<double>();
    const float f = static_cast<float>(d);
    if (static_cast<double>(f) == d) {
      char text[32];
      // One byte is held back for the terminator, which strtod needs.
      const auto result = ToChars(text, text + sizeof text - 1, f);
      *result.ptr = '\0';
      value = std::strtod(text, nullptr);
    }
  }
  return value;
}

void JsonLines::Write(const JsonLine& line) {
  const std::string text = ShortFloats(line).dump(-1, ' ', false, JsonLine::error_handler_t::replace);
  std::fprintf(out_, "%s\n", text.c_str());
  std::fflush(out_);
}

void JsonLines::Watch(uint64_t frame, const std::string& path, const Json& value) {
  Write(JsonLine{{"frame", frame}, {"watch", path}, {"value", JsonLine(value)}});
}

void JsonLines::Event(uint64_t frame, const std::string& kind, const JsonLine& fields) {
  JsonLine line{{"frame", frame}, {"event", kind}};
  for (auto& [key, value] : fields.items()) line[key] = value;
  Write(line);
}

}  // namespace zudav
