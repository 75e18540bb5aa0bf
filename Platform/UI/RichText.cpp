/*
 * Turns marked-up text into runs of one style in a single left-to-right scan. At each '<' the
 * characters up to the next '>' are offered to a stack of open tags, which either takes them as a
 * tag or refuses them, and then the '<' stays as an ordinary character. The current run gathers
 * characters until the style really differs, and is then moved into the result. The stack holds a
 * reference to the base run, so the base must outlive the parse.
 */
#include "Platform/UI/RichText.h"

#include <charconv>
#include <map>

namespace zudav {
namespace {

// Built on first use and shared by later calls. Values are packed as 0xRRGGBBAA, the layout
// ParseColour takes apart, and names match in lower case only.
const std::map<std::string_view, uint32_t>& NamedColours() {
  static const std::map<std::string_view, uint32_t> colours = {
      {"aqua", 0x00ffffff},   {"black", 0x000000ff},  {"blue", 0x0000ffff},    {"brown", 0xa52a2aff},
      {"cyan", 0x00ffffff},   {"darkblue", 0x0000a0ff}, {"fuchsia", 0xff00ffff}, {"green", 0x008000ff},
      {"grey", 0x808080ff},   {"gray", 0x808080ff},   {"lightblue", 0xadd8e6ff}, {"lime", 0x00ff00ff},
      {"magenta", 0xff00ffff}, {"maroon", 0x800000ff}, {"navy", 0x000080ff},   {"olive", 0x808000ff},
      {"orange", 0xffa500ff}, {"purple", 0x800080ff}, {"red", 0xff0000ff},     {"silver", 0xc0c0c0ff},
      {"teal", 0x008080ff},   {"white", 0xffffffff},  {"yellow", 0xffff00ff}};
  return colours;
}

// The size check keeps a lone quote character from counting as both the opening and the closing
// one.
std::string_view Unquoted(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
  return v;
}

bool ParseColour(std::string_view v, Color& out) {
  v = Unquoted(v);
  uint32_t rgba = 0;
  if (!v.empty() && v.front() == '#') {
    const std::string_view hex = v.substr(1);
    if (hex.size() != 6 && hex.size() != 8) return false;
    auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), rgba, 16);
    // from_chars stops quietly at the first character that is no hex digit, so the end is checked
    // too; without that "#12345g" would pass as 0x12345.
    if (error != std::errc() || end != hex.data() + hex.size()) return false;
    // Six digits carry no alpha, so an opaque one is appended: ff8000 becomes 0xff8000ff.
    if (hex.size() == 6) rgba = rgba << 8 | 0xff;
  } else {
    auto it = NamedColours().find(v);
    if (it == NamedColours().end()) return false;
    rgba = it->second;
  }
  out = Color((rgba >> 24 & 0xff) / 255.0f, (rgba >> 16 & 0xff) / 255.0f, (rgba >> 8 & 0xff) / 255.0f, (rgba & 0xff) / 255.0f);
  return true;
}

bool ParseSize(std::string_view v, int& out) {
  v = Unquoted(v);
  auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), out);
  // The whole value must be a positive number: "16px", "0" and "-4" are all refused, and the tag
  // then stays in the text.
  return error == std::errc() && end == v.data() + v.size() && out > 0;
}

// The open tags, innermost last; the style of the text is what they add up to.
class StyleStack {
 public:
  explicit StyleStack(const TextRun& base) : base_(base) {}

  // Applies a tag's inner text; false when it is not a tag of ours, or closes nothing.
  bool Apply(std::string_view tag) {
    const bool closing = !tag.empty() && tag.front() == '/';
    const std::string_view name = closing ? tag.substr(1) : tag.substr(0, tag.find('='));
    const auto kind = Kind(name);
    if (kind == kNone) return false;
    if (closing) {
      // The search runs from the innermost tag outwards and removes just the one it finds, so tags
      // may close out of order: after "<b><i></b>" the italic is still open.
      for (auto it = open_.rbegin(); it != open_.rend(); ++it)
        if (it->kind == kind) {
          // A reverse iterator's base() points one past its element, so stepping on once first
          // gives the forward iterator of the element found.
          open_.erase(std::next(it).base());
          return true;
        }
      return false;
    }
    Open entry{kind};
    const bool valued = kind == kSize || kind == kColour;
    // size and color need a value and the other tags must have none, so "size" and "b=1" are both
    // refused. This also guarantees the '=' that the next two lines skip.
    if (valued != (tag.size() > name.size())) return false;
    if (kind == kSize && !ParseSize(tag.substr(name.size() + 1), entry.size)) return false;
    if (kind == kColour && !ParseColour(tag.substr(name.size() + 1), entry.colour)) return false;
    open_.push_back(entry);
    return true;
  }

  TextRun Current() const {
    TextRun run = base_;
    run.text.clear();
    // Going from outermost to innermost, style flags add up while size and colour are overwritten,
    // so the innermost value wins.
    for (const Open& o : open_) {
      if (o.kind == kBold) run.style = run.style | FontStyle::Bold;
      if (o.kind == kItalic) run.style = run.style | FontStyle::Italic;
      if (o.kind == kUnderline) run.style = run.style | FontStyle::Underline;
      if (o.kind == kSize) run.size = o.size;
      // The alpha is multiplied with the base's and not with an outer tag's, so nested colours
      // don't fade each other: alpha 0.5 over a base of 0.5 gives 0.25 at any depth.
      if (o.kind == kColour) run.color = Color(Vector3(o.colour), o.colour.w * base_.color.w);
    }
    return run;
  }

 private:
  enum TagKind { kNone, kBold, kItalic, kUnderline, kSize, kColour };
  struct Open {
    TagKind kind;
    int size = 0;
    Color colour{1};
  };
  static TagKind Kind(std::string_view name) {
    if (name == "b") return kBold;
    if (name == "i") return kItalic;
    if (name == "u") return kUnderline;
    if (name == "size") return kSize;
    if (name == "color") return kColour;
    return kNone;
  }
  const TextRun& base_;
  std::vector<Open> open_;
};

bool SameStyle(const TextRun& a, const TextRun& b) { return a.size == b.size && a.color == b.color && a.style == b.style; }

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, const TextRun& base) {
  std::vector<TextRun> runs;
  StyleStack styles(base);
  TextRun current = styles.Current();
  auto finish = [&] {  // ends the current run, joining it to the last one when their styles agree
    if (current.text.empty()) return;
    // Joining matters when a tag pair encloses nothing: "a<b></b>b" ends the run "a" at the
    // opening tag, yet comes out as the one run "ab".
    if (!runs.empty() && SameStyle(runs.back(), current)) runs.back().text += current.text;
    else runs.push_back(current);
  };
  for (size_t i = 0; i < text.size();) {
    const size_t close = text[i] == '<' ? text.find('>', i + 1) : std::string_view::npos;
    if (close != std::string_view::npos && styles.Apply(text.substr(i + 1, close - i - 1))) {
      TextRun next = styles.Current();
      if (!SameStyle(next, current)) {
        finish();
        current = std::move(next);
      }
      i = close + 1;
      continue;
    }
    // Advancing by one character after a refused '<' lets a real tag behind it still be found: in
    // "1 < <b>2" the first '<' is kept and the bold still applies.
    current.text += text[i++];
  }
  finish();
  return runs;
}

}  // namespace zudav
