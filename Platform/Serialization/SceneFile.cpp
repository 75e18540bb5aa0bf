#include "Platform/Serialization/SceneFile.h"

#include <algorithm>
#include <map>
#include <optional>
#include <regex>
#include <set>

#include "Platform/Core/Assets.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Quote.h"
#include "Platform/Serialization/AssetJson.h"
#include "Platform/Serialization/Registry.h"

namespace zudav {
namespace {

// ReadObject refuses a key outside this set, so a misspelled property stops the load. A property
// newly handled there must be listed here too.
const std::set<std::string> kObjectKeys = {"id",       "name",     "tag",   "layer",      "active",  "static",
                                           "position", "rotation", "scale", "components", "children", "prefab"};

struct Source {
  std::string label;  // the file as the message names it
  std::string text;
};

// Where the entry of object `id` starts in the file's text (its id); the text's start without one.
size_t OffsetOfId(const Source& source, const std::string& id) {
  if (id.empty()) return 0;
  std::smatch m;
  std::regex idPattern("\"id\"\\s*:\\s*\"" + std::regex_replace(id, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)") + "\"");
  return std::regex_search(source.text, m, idPattern) ? static_cast<size_t>(m.position(0)) : 0;
}

// The line of `field` inside the entry of object `id`, found in the file's text.
int LineOf(const Source& source, const std::string& id, const std::string& field) {
  const size_t from = OffsetOfId(source, id);
  if (!field.empty()) {
    const size_t at = source.text.find("\"" + field + "\"", from);
    if (at != std::string::npos) return LineOfOffset(source.text, at);
  }
  return LineOfOffset(source.text, from);
}

// An object entry's place in its list: element `index` of `list` ("objects", or "children" of
// the object `parentId`). The file's text is searched for it only when the entry is at fault.
struct EntryPlace {
  std::string parentId;
  const char* list;
  size_t index;
};

int LineOf(const Source& source, const EntryPlace& place) {
  const std::string key = std::string("\"") + place.list + "\"";
  const size_t at = source.text.find(key, OffsetOfId(source, place.parentId));
  if (at == std::string::npos) return LineOf(source, place.parentId, "");
  return LineOfOffset(source.text, OffsetOfElement(source.text, at + key.size(), place.index));
}

template <class T>
T Read(const Json& j, ReadContext& ctx) {
  T value{};
  Codec<T>::Read(value, j, ctx);
  return value;
}

// A text property of an entry, `fallback` when absent; another kind of value is a FieldError.
std::string TextOr(const Json& entry, const char* key, const std::string& fallback) {
  // A key present with the value null does not count as absent: it throws.
  if (!entry.is_object() || !entry.contains(key)) return fallback;
  if (!entry[key].is_string()) throw FieldError("expected a text");
  return entry[key].get<std::string>();
}

// Deeper than any level of ours; a prefab chain or a damaged file would otherwise recurse until the
// stack ends.
constexpr int kMaxObjectDepth = 64;
// A hundred times the objects of our largest level: prefabs that include each other several times
// over would otherwise multiply a few files into millions of objects.
constexpr size_t kMaxObjects = 100000;

// The source is borrowed and is read again when an error is worded, even in the field pass. The
// scene's source is held by the caller of the reader, a prefab's by prefabSources_.
struct Located {
  const Source* source;
  std::string localId;  // the id as written in that file
  std::string label;    // the object as the message names it
};

[[noreturn]] void Fail(const Located& where, const std::string& field, const std::string& message) {
  // Gives, for example: Assets/Scenes/Hall.json:12: object "door1", field "layer": a layer is 0 to
  // 31.
  std::string text = where.source->label + ":" + std::to_string(LineOf(*where.source, where.localId, field)) +
                     ": object \"" + where.label + "\"";
  if (!field.empty()) text += ", field \"" + field + "\"";
  throw SceneLoadError(text + ": " + message);
}

// A text property of an entry as TextOr reads it; another kind of value fails, naming the entry.
std::string TextOf(const Json& entry, const char* key, const std::string& fallback, const Located& where) {
  try {
    return TextOr(entry, key, fallback);
  } catch (const FieldError& e) {
    Fail(where, key, e.what());
  }
}

class SceneReader : public ReadContext {
 public:
  explicit SceneReader(Scene& scene) : scene_(scene) {}

  void ReadObjects(const Json& list, const Source& source) {
    if (!list.is_array()) throw SceneLoadError(source.label + ":1: \"objects\" must be an array");
    for (size_t i = 0; i < list.size(); ++i) ReadObject(list[i], EntryPlace{"", "objects", i}, nullptr, source, "");
  }

  // Must run after ReadObjects has created every object, since a field may refer to any of them.
  // Fields are set in the order the entry yields its keys.
  void ReadFields() {
    for (auto& p : pending_) {
      scope_ = p.scope;
      for (auto& [key, value] : p.entry->items()) {
        if (key == "type") continue;
        const FieldInfo* field = p.info->FindField(key);
        if (!field) Fail(p.where, key, "unknown field of " + p.info->name());
        try {
          field->read(*p.component, value, *this);
        } catch (const SceneLoadError&) {
          // A field can load a template, whose own error already names its file and line; wrapping
          // it again would add a second, misleading location.
          throw;
        } catch (const std::exception& e) {
          Fail(p.where, key, e.what());
        }
      }
    }
    scope_.clear();
  }

  // Templates are exempt, and so are components the file leaves disabled: neither runs until code
  // copies or enables it, and that code sets what it needs (a learning game's controller is the
  // notebook's).
  void CheckRequiredReferences() const {
    // The enabled flag and the references are both read from the component itself, so this is
    // meaningful only after ReadFields. Required fields of base types count too. The isSet call
    // needs no null check, because Required() accepts only fields that have it.
    for (auto& p : pending_)
      if (p.component->enabled)
        for (const TypeInfo* t = p.info; t; t = t->base())
          for (auto& field : t->fields)
            if (field.required && !field.isSet(*p.component))
              Fail(p.where, field.name, p.info->name() + " cannot work without it, and it is missing or null");
  }

  SceneObject* ResolveObject(const std::string& key) override {
    // A key ending in .json names a prefab file, not an id, and yields the root object of its
    // template.
    if (key.size() > 5 && key.ends_with(".json")) return &LoadTemplate(key);
    // Searches from the innermost instance outwards. With scope "hall/door1/" the key "knob" is
    // tried as "hall/door1/knob", "hall/knob" and "knob", then gives null. The search for the next
    // slash starts at size - 2 to step over the trailing one.
    for (std::string scope = scope_;; ) {
      auto it = ids_.find(scope + key);
      if (it != ids_.end()) return it->second;
      if (scope.empty()) return nullptr;
      const size_t cut = scope.rfind('/', scope.size() - 2);
      scope = cut == std::string::npos ? "" : scope.substr(0, cut + 1);
    }
  }

 private:
  struct Pending {
    Component* component;
    const TypeInfo* info;
    const Json* entry;
    std::string scope;
    Located where;
  };

  // A prefab instance: the prefab's root entry with the instance's values laid over it.
  Json ExpandPrefab(const Json& entry, const Located& where, const Source*& source) {
    const Json& pathValue = entry["prefab"];
    if (!pathValue.is_string()) Fail(where, "prefab", "expected a prefab path");
    const std::string path = pathValue.get<std::string>();
    // Each prefab file is read and parsed once per load, however many instances it has.
    auto& cached = prefabs_[path];
    if (!cached) {
      auto prefab = std::make_unique<Prefab>();
      prefab->source.label = Assets::FullPath(path);
      try {
        prefab->source.text = Assets::ReadText(path);
      } catch (const std::exception& e) {
        Fail(where, "prefab", e.what());
      }
      try {
        prefab->root = ParseJsonWithComments(prefab->source.text);
      } catch (const JsonError& e) {
        throw SceneLoadError(prefab->source.label + ":" + std::to_string(e.line) + ": " + e.what());
      }
      cached = std::move(prefab);
    }
    source = &cached->source;
    Json root = cached->root;
    if (!root.is_object()) throw SceneLoadError(source->label + ":1: a prefab is one object entry");
    const auto typeOf = [&](const Json& comp, const Located& at) {
      if (!comp.is_object()) Fail(at, "components", "a component entry must be a JSON object");
      return TextOf(comp, "type", "", at);
    };
    const Located inPrefab{source, TextOf(root, "id", "", Located{source, "", where.label}), where.label};
    for (const char* list : {"components", "children"})
      if (root.contains(list) && !root[list].is_array()) Fail(inPrefab, list, "expected an array");
    // The instance's entry is expanded once; a second level would be read as a plain entry.
    if (root.contains("prefab")) Fail(inPrefab, "prefab", "a prefab's own entry cannot be an instance of a prefab");
    for (auto& [key, value] : entry.items()) {
      if (key == "prefab" || key == "id") continue;
      if ((key == "children" || key == "components") && !value.is_array()) Fail(where, key, "expected an array");
      if (key == "children") {
        for (auto& child : value) root["children"].push_back(child);
      } else if (key == "components") {
        for (auto& comp : value) {
          const std::string type = typeOf(comp, where);
          bool merged = false;
          for (auto& own : root["components"]) {
            if (typeOf(own, inPrefab) != type) continue;
            for (auto& [f, v] : comp.items()) own[f] = v;
            merged = true;
            break;
          }
          if (!merged) root["components"].push_back(comp);
        }
      } else {
        root[key] = value;
      }
    }
    return root;
  }

  void ReadObject(const Json& rawEntry, const EntryPlace& place, Transform* parent, const Source& rawSource,
                  const std::string& scope, int depth = 0) {
    Located where{&rawSource, "", "(unnamed)"};
    if (!rawEntry.is_object())
      throw SceneLoadError(rawSource.label + ":" + std::to_string(LineOf(rawSource, place)) + ": entry " +
                           std::to_string(place.index + 1) + " of \"" + place.list +
                           "\": an object entry must be a JSON object, not " + rawEntry.type_name());
    const std::string localId = TextOf(rawEntry, "id", "", where);
    where.label = TextOf(rawEntry, "name", "(unnamed)", where);
    where.localId = localId;
    if (!localId.empty()) where.label = localId;
    if (depth > kMaxObjectDepth) Fail(where, "children", "objects nest deeper than " + std::to_string(kMaxObjectDepth) + " levels");
    if (++objectCount_ > kMaxObjects)
      Fail(where, "", "the scene would hold more than " + std::to_string(kMaxObjects) +
                          " objects, counting those its prefab instances add");

    const Source* source = &rawSource;
    Json expanded;
    std::string innerScope = scope;
    const Json* entry = &rawEntry;
    std::optional<InstanceChain> chain;
    std::optional<std::string> rootAlias;  // the prefab root's own id, inside the instance
    if (rawEntry.contains("prefab")) {
      if (rawEntry["prefab"].is_string()) {
        const std::string path = rawEntry["prefab"].get<std::string>();
        if (std::find(expanding_.begin(), expanding_.end(), path) != expanding_.end())
          Fail(where, "prefab", "prefab \"" + path + "\" contains an instance of itself");
        chain.emplace(expanding_, path);
      }
      expanded = ExpandPrefab(rawEntry, where, source);
      entry = &expanded;
      // Ids inside the prefab are scoped by the instance; its root answers to the instance's id.
      innerScope = scope + (localId.empty() ? "#" + std::to_string(anonymous_++) : localId) + "/";
      where.source = source;
      where.localId = TextOf(expanded, "id", "", where);
      TextOf(expanded, "name", "", where);
      if (!where.localId.empty()) rootAlias = innerScope + where.localId;
    }
    for (auto& [key, value] : entry->items())
      if (!kObjectKeys.count(key)) Fail(where, key, "unknown object property");

    const std::string fullId = scope + localId;
    if (!localId.empty() && ids_.count(fullId)) Fail(where, "id", "the id \"" + localId + "\" is used twice");

    SceneObject& object = scene_.CreateObject(TextOr(*entry, "name", localId.empty() ? std::string("GameObject") : localId));
    if (!localId.empty()) ids_[fullId] = &object;
    if (rootAlias) ids_[*rootAlias] = &object;

    AssetReadContext none;
    // Each property is read under its own name, so an error names the field it is in.
    auto property = [&](const char* key, auto&& apply) {
      if (!entry->contains(key)) return;
      try {
        apply((*entry)[key]);
      } catch (const FieldError& e) {
        Fail(where, key, e.what());
      }
    };
    property("tag", [&](const Json& j) { Codec<std::string>::Read(object.tag, j, none); });
    property("layer", [&](const Json& j) { Codec<int>::Read(object.layer, j, none); });
    property("static", [&](const Json& j) { Codec<bool>::Read(object.isStatic, j, none); });
    bool active = true;
    property("active", [&](const Json& j) { Codec<bool>::Read(active, j, none); });
    object.SetActive(active);
    if (parent) object.transform().SetParent(parent, false);
    property("position", [&](const Json& j) { object.transform().SetLocalPosition(Read<Vector3>(j, none)); });
    property("rotation", [&](const Json& j) { object.transform().SetLocalRotation(Read<Quaternion>(j, none)); });
    property("scale", [&](const Json& j) { object.transform().SetLocalScale(Read<Vector3>(j, none)); });
    if (object.layer < 0 || object.layer > 31) Fail(where, "layer", "a layer is 0 to 31");

    if (entry->contains("components")) {
      const Json& list = (*entry)["components"];
      if (!list.is_array()) Fail(where, "components", "expected an array");
      for (auto& comp : list) {
        if (!comp.is_object()) Fail(where, "components", "a component entry must be a JSON object");
        const std::string typeName = TextOf(comp, "type", "", where);
        const TypeInfo* info = Registry::Find(typeName);
        if (!info || !info->type->create) Fail(where, "type", "unknown component type \"" + typeName + "\"");
        Component* c = info->type == &ComponentType::Of<Transform>() ? &object.transform() : &object.AddComponent(*info->type);
        // Keep the entry alive: expanded prefab entries are local to this call.
        entries_.push_back(std::make_unique<Json>(comp));
        pending_.push_back(Pending{c, info, entries_.back().get(), innerScope, where});
      }
    }
    if (entry->contains("children")) {
      const Json& children = (*entry)["children"];
      if (!children.is_array()) Fail(where, "children", "expected an array");
      for (size_t i = 0; i < children.size(); ++i)
        ReadObject(children[i], EntryPlace{where.localId, "children", i}, &object.transform(), *source, innerScope, depth + 1);
    }
  }

  // The prefabs whose instances enclose the object being read, innermost last.
  struct InstanceChain {
    InstanceChain(std::vector<std::string>& chain, const std::string& path) : chain(chain) { chain.push_back(path); }
    ~InstanceChain() { chain.pop_back(); }
    std::vector<std::string>& chain;
  };

  Scene& scene_;
  std::vector<std::string> expanding_;
  size_t objectCount_ = 0;
  std::map<std::string, SceneObject*> ids_;
  std::vector<Pending> pending_;
  std::vector<std::unique_ptr<Json>> entries_;
  struct Prefab {
    Source source;
    Json root;
  };
  std::map<std::string, std::unique_ptr<Prefab>> prefabs_;
  std::string scope_;
  // Numbers the instances without an id across the whole read ("#0/", "#1/"), so that no two share
  // a scope.
  int anonymous_ = 0;
};

std::unique_ptr<Scene> Read(const std::string& sceneName, const Source& source, bool isPrefab) {
  Json doc;
  try {
    doc = ParseJsonWithComments(source.text);
  } catch (const JsonError& e) {
    throw SceneLoadError(source.label + ":" + std::to_string(e.line) + ": " + e.what());
  }
  auto scene = std::make_unique<Scene>(sceneName);
  SceneReader reader(*scene);
  try {
    if (isPrefab) {
      if (!doc.is_object()) throw SceneLoadError(source.label + ":1: a prefab is one object entry");
      reader.ReadObjects(Json::array({doc}), source);
    } else {
      if (!doc.is_object()) throw SceneLoadError(source.label + ":1: a scene file is a JSON object");
      for (auto& [key, value] : doc.items()) {
        if (key == "objects") continue;
        const std::string at = source.label + ":" + std::to_string(LineOf(source, "", key)) + ": ";
        if (key != "settings" && key != "navigation") throw SceneLoadError(at + "unknown scene property \"" + key + "\"");
        if (!value.is_object()) throw SceneLoadError(at + "\"" + key + "\" must be an object");
        if (key == "navigation") {
          scene->settings.push_back({key, value.dump(), at.substr(0, at.size() - 2)});
          continue;
        }
        for (auto& [name, setting] : value.items()) {
          const std::string place = source.label + ":" + std::to_string(LineOf(source, "", name));
          if (!Scene::IsDeclaredSetting(name)) Log::Warning(place + ": unknown scene setting \"" + name + "\"");
          else scene->settings.push_back({name, setting.dump(), place});
        }
      }
      reader.ReadObjects(doc.value("objects", Json::array()), source);
    }
    reader.ReadFields();
    if (!isPrefab) reader.CheckRequiredReferences();
  } catch (const Json::exception& e) {
    // Every value is checked before it is used; this keeps a case missed to one located line.
    const std::string what = e.what();
    throw SceneLoadError(source.label + ": " + what.substr(what.find("] ") == std::string::npos ? 0 : what.find("] ") + 2));
  }
  return scene;
}

std::map<std::string, std::unique_ptr<Scene>>& Templates() {
  static std::map<std::string, std::unique_ptr<Scene>> templates;
  return templates;
}

}  // namespace

// The label serves only for messages. Prefabs named in the text are still read from the assets.
std::unique_ptr<Scene> ReadScene(const std::string& sceneName, const std::string& text, const std::string& fileLabel) {
  return Read(sceneName, Source{fileLabel, text}, false);
}

std::unique_ptr<Scene> LoadSceneFile(const std::string& sceneName) {
  const std::string path = "Scenes/" + sceneName + ".json";
  if (!Assets::Exists(path)) throw SceneLoadError("no scene named " + Quote(sceneName) + " in " + Assets::FullPath("Scenes"));
  std::string text;
  try {
    text = Assets::ReadText(path);
  } catch (const AssetError& e) {
    throw SceneLoadError(e.what());
  }
  return Read(sceneName, Source{Assets::FullPath(path), text}, false);
}

SceneObject& LoadTemplate(const std::string& prefabPath) {
  static std::set<std::string> loading;
  auto& slot = Templates()[prefabPath];
  if (!slot) {
    if (loading.count(prefabPath)) throw FieldError("prefab \"" + prefabPath + "\" contains itself");
    loading.insert(prefabPath);
    struct Done {
      const std::string& path;
      ~Done() { loading.erase(path); }
    } done{prefabPath};
    std::string text;
    try {
      text = Assets::ReadText(prefabPath);
    } catch (const std::exception& e) {
      Templates().erase(prefabPath);
      throw FieldError(e.what());
    }
    auto scene = Read(prefabPath, Source{Assets::FullPath(prefabPath), text}, true);
    Templates()[prefabPath] = std::move(scene);
  }
  for (auto& o : Templates()[prefabPath]->objects())
    if (!o->transform().parent()) return *o;
  throw FieldError("prefab \"" + prefabPath + "\" is empty");
}

// The next LoadTemplate reads its file again. The cache no longer keeps alive the objects that
// earlier calls returned.
void ClearTemplates() { Templates().clear(); }

void UseSceneFiles(Engine& engine) { engine.SetSceneLoader(LoadSceneFile); }

}  // namespace zudav
