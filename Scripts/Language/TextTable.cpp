/*
 * Looks texts up through a per-engine cache of parsed tables, each read from its JSON file on
 * first use. Get tries the current language, then English, then returns the key itself, and Format
 * fills placeholders in what Get returned. A failed read is cached as an empty optional, so the
 * file is neither read nor reported again in that engine.
 */
#include "Scripts/Language/TextTable.h"

#include <map>
#include <optional>
#include <set>

#include "Platform/Core/Assets.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Subsystem.h"
#include "Platform/Serialization/Json.h"
#include "Scripts/Language/Language.h"

namespace zudav::texts {

namespace {

using Table = std::map<std::string, std::string, std::less<>>;

// The tables read so far in this engine, and the unknown keys already reported, so each fault is
// one line.
class TextTables : public Subsystem {
 public:
  // The reference stays valid while other languages load, because inserting into a std::map moves
  // no entries. Get relies on this when it holds one table and asks for the English one.
  const std::optional<Table>& Of(const std::string& language) {
    auto it = tables_.find(language);
    if (it != tables_.end()) return it->second;
    // The entry goes in before the gaps are reported, since ReportGaps calls back into Of for
    // English and may insert there.
    it = tables_.emplace(language, Read(language)).first;
    if (it->second && language != language::kEnglish) ReportGaps(language, *it->second);
    return it->second;
  }
  bool FirstReport(const std::string& key) { return reported_.insert(key).second; }

 private:
  static std::optional<Table> Read(const std::string& language) {
    const std::string path = TablePath(language);
    try {
      const Json j = ParseJsonWithComments(Assets::ReadText(path));
      if (!j.is_object()) throw std::runtime_error("wants one object of key → text");
      Table table;
      for (const auto& [key, value] : j.items()) {
        // One value that is not a string rejects the whole table, not just its own key.
        if (!value.is_string()) throw std::runtime_error("the value of \"" + key + "\" is not a text");
        table.emplace(key, value.get<std::string>());
      }
      return table;
    } catch (const JsonError& e) {
      Report(path, "line " + std::to_string(e.line) + ": " + e.what(), language);
    } catch (const std::exception& e) {
      Report(path, e.what(), language);
    }
    return std::nullopt;
  }
  // A translation that lacks texts is named once, with the first few keys it lacks.
  void ReportGaps(const std::string& language, const Table& table) {
    const std::optional<Table>& english = Of(language::kEnglish);
    if (!english) return;
    std::string missing;
    size_t count = 0;
    // The count rises for each missing key, but only the first three are named: five missing keys
    // a to e give "lacks 5 texts (a, b, c, …)".
    for (const auto& [key, text] : *english)
      if (!table.contains(key) && ++count <= 3) missing += (missing.empty() ? "" : ", ") + key;
    if (count == 0) return;
    Log::Warning("Texts: " + TablePath(language) + " lacks " + std::to_string(count) + " text" +
                 (count == 1 ? "" : "s") + " (" + missing + (count > 3 ? ", …" : "") + "); the English ones stand in");
  }
  static void Report(const std::string& path, const std::string& why, const std::string& language) {
    Log::Error("Texts: " + path + " is not used (" + why + "); " +
               (language == language::kEnglish ? "texts show their keys" : "the English texts stand in"));
  }

  std::map<std::string, std::optional<Table>> tables_;
  std::set<std::string> reported_;
};

// Returns a pointer into the cached table, or null when the table could not be read or lacks the
// key.
const std::string* Find(const std::optional<Table>& table, const std::string& key) {
  if (!table) return nullptr;
  auto it = table->find(key);
  return it == table->end() ? nullptr : &it->second;
}

}  // namespace

std::string TablePath(const std::string& language) { return "Texts/" + language + ".json"; }

std::string Get(const std::string& key) {
  TextTables& tables = Engine::Current().Get<TextTables>();
  const std::string chosen = language::Current();
  const std::optional<Table>& table = tables.Of(chosen);
  if (const std::string* text = Find(table, key)) return *text;
  const std::optional<Table>& english = tables.Of(language::kEnglish);
  if (const std::string* text = Find(english, key)) return *text;
  // Without an English table its fault has been told, and every key shows as itself.
  if (english && tables.FirstReport(key))
    Log::Error("Texts: no text \"" + key + "\" in " + TablePath(language::kEnglish));
  return key;
}

bool Has(const std::string& key) {
  return Find(Engine::Current().Get<TextTables>().Of(language::kEnglish), key) != nullptr;
}

std::string Format(const std::string& key, std::initializer_list<std::string> values) {
  std::string out;
  const std::string pattern = Get(key);
  for (size_t i = 0; i < pattern.size(); ++i) {
    // A placeholder is one or two digits in braces: "{12}" gives index 12, while "{}" and "{123}"
    // stay as written. The pattern is walked once, so braces inside a filled-in value are not
    // expanded.
    const size_t close = pattern[i] == '{' ? pattern.find('}', i) : std::string::npos;
    if (close != std::string::npos && close > i + 1 && close - i <= 3 &&
        pattern.find_first_not_of("0123456789", i + 1) == close) {
      const size_t index = std::stoul(pattern.substr(i + 1, close - i - 1));
      // An index with no value leaves the placeholder in the text, copied character by character.
      if (index < values.size()) {
        out += *(values.begin() + index);
        i = close;
        continue;
      }
    }
    out += pattern[i];
  }
  return out;
}

}  // namespace zudav::texts
