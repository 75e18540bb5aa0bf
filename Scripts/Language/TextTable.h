#pragma once
// Every text the game shows, by key, in the current language (Language.h). The tables are data:
// Texts/<language>.json under the assets folder, one object of key → text, e.g.
//   {"menu.story": "Story", "hud.notebooks.story": "{0}/30 ZudavBooks"}
// where {0}, {1}, … stand for the values a caller fills in. A table that cannot be read is logged
// once and the English one stands in; a table that lacks keys the English one has is logged once
// (how many, and the first few) and the English texts stand in for them; a key the English table
// lacks is logged once and shows as the key itself.
#include <initializer_list>
#include <string>

namespace zudav::texts {

std::string Get(const std::string& key);
// Whether the English table holds the key, for kinds of text that only some values have (the
// names of keys: a letter key shows as itself).
bool Has(const std::string& key);
std::string Format(const std::string& key, std::initializer_list<std::string> values);

// Where a language's table lives, relative to the assets folder.
std::string TablePath(const std::string& language);

}  // namespace zudav::texts
