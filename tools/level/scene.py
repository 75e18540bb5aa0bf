"""Building scene and prefab files (Assets/Scenes/*.json, Assets/Prefabs/*.json) from Python.

A scene is a list of `Obj`s with components. Values that refer to something else are wrapped so
that the writer can check them before the engine does:

  Ref(obj)                  an object reference (the object's id)
  Ref(obj, "AudioSource")   a component reference: that object's component of the type
  Asset("Sounds/x.wav")     a file under Assets/
  Call(obj, "Type.Op", arg) one entry of an event list (a button's onClick …)

The writer compares every component type, field, operation and asset with what the engine's
sources register and what Assets/ holds. What is not there yet (a facility still being written, a
picture not generated yet) is left out and reported, so the scene loads at every stage of the
project; `strict` turns each of those reports into a failure.
"""
import json
import pathlib
import re
import subprocess

REPO = pathlib.Path(__file__).resolve().parents[2]
ASSETS = REPO / "Assets"


class Ref:
    def __init__(self, target, component=None):
        self.target = target          # an Obj, or an id (prefab paths and ids scoped in prefabs)
        self.component = component    # the component type expected on it, or None

    def id(self):
        if isinstance(self.target, Prefab):
            return self.target.path   # a template
        return self.target.id if isinstance(self.target, Obj) else self.target


class Asset:
    def __init__(self, path):
        self.path = path


class Call:
    def __init__(self, target, call, arg=None):
        self.target, self.call, self.arg = target, call, arg


class Obj:
    def __init__(self, id, name=None, tag=None, layer=None, active=True, static=False,
                 position=None, rotation=None, scale=None, prefab=None):
        """`prefab`: a Prefab whose copy this object is; its own entries are laid over the prefab's."""
        self.id, self.name, self.tag, self.layer = id, name, tag, layer
        self.active, self.static, self.prefab = active, static, prefab
        self.position, self.rotation, self.scale = position, rotation, scale
        self.components = []   # (type, fields)
        self.children = []

    def add(self, type_name, **fields):
        self.components.append((type_name, fields))
        return self

    def child(self, obj):
        self.children.append(obj)
        return obj

    def has(self, type_name):
        return any(t == type_name for t, _ in self.component_types())

    def component_types(self):
        own = [(t, f) for t, f in self.components]
        return own + (self.prefab.root.component_types() if self.prefab else [])


class Prefab:
    """A prefab file: its path under Assets/ and the object tree it holds."""

    def __init__(self, path, root):
        self.path, self.root = path, root


def _round(v):
    if isinstance(v, float):
        r = round(v, 4)
        return int(r) if r == int(r) else r
    if isinstance(v, (list, tuple)):
        return [_round(x) for x in v]
    return v


class Registered:
    """Component types, their fields and operations, as the engine's sources register them."""

    _shared = None

    @classmethod
    def shared(cls, revision="HEAD"):
        """One reading of the sources for every file a run writes."""
        if cls._shared is None:
            cls._shared = cls(revision=revision)
        return cls._shared

    REGISTER = re.compile(r'Register<\s*([\w:]+)\s*>\s*\(\s*"([^"]+)"\s*\)')

    def __init__(self, roots=("Platform", "Scripts"), revision="HEAD"):
        """Reads the sources as committed at `revision` (what a commit of the scene can rely on),
        or the working tree when `revision` is None."""
        self.by_class, self.fields, self.operations, self.base = {}, {}, {}, {}
        blocks = []
        for text in self._sources(roots, revision):
            for m in self.REGISTER.finditer(text):
                end = text.find(";", m.end())
                blocks.append((m.group(1), m.group(2), text[m.end():end]))
        for cls, name, chain in blocks:
            self.by_class[cls] = name
            self.fields[name] = set(re.findall(r'\.(?:Field|Property)\s*\(\s*"([^"]+)"', chain))
            self.operations[name] = set(re.findall(r'\.Operation\s*\(\s*"([^"]+)"', chain))
            base = re.search(r'\.Inherits<\s*([\w:]+)\s*>', chain)
            self.base[name] = base.group(1) if base else None

    @staticmethod
    def _sources(roots, revision):
        if revision is None:
            for root in roots:
                for path in sorted((REPO / root).rglob("*.cpp")):
                    yield path.read_text(encoding="utf-8", errors="replace")
            return
        listed = subprocess.run(["git", "-C", str(REPO), "grep", "-l", "Register<", revision, "--", *roots],
                                capture_output=True, text=True).stdout.split()
        for entry in listed:   # "HEAD:Platform/UI/Text.cpp"
            if entry.endswith(".cpp"):
                yield subprocess.run(["git", "-C", str(REPO), "show", entry], capture_output=True,
                                     text=True).stdout

    def has(self, type_name):
        return type_name in self.fields

    def _chain(self, type_name):
        while type_name:
            yield type_name
            cls = self.base.get(type_name)
            type_name = self.by_class.get(cls) if cls else None

    def has_field(self, type_name, field):
        return field == "enabled" or any(field in self.fields.get(t, ()) for t in self._chain(type_name))

    def has_operation(self, type_name, op):
        return op == "SetEnabled" or any(op in self.operations.get(t, ()) for t in self._chain(type_name))

    def is_a(self, type_name, wanted):
        return wanted in self._chain(type_name)


class Writer:
    """Turns objects into the JSON of a scene or prefab file, leaving out what the engine lacks."""

    def __init__(self, registered=None, strict=False):
        self.registered = registered or Registered.shared()
        self.strict = strict
        self.omitted = []
        self._objects = {}

    def note(self, where, what):
        self.omitted.append(f"{where}: {what}")

    def index(self, roots):
        def walk(o):
            self._objects[o.id] = o
            for c in o.children:
                walk(c)
        for o in roots:
            walk(o)

    def _target_has(self, ref):
        target = ref.target.root if isinstance(ref.target, Prefab) else \
            ref.target if isinstance(ref.target, Obj) else self._objects.get(ref.target)
        if target is None or ref.component is None:
            return True  # an id inside a prefab instance, or a plain object reference
        return any(self.registered.is_a(t, ref.component) and self.registered.has(t)
                   for t, _ in target.component_types())

    def value(self, v, where):
        """The JSON of a field value, or raises LookupError to leave the field out."""
        if isinstance(v, Ref):
            if v.component and not self.registered.has(v.component):
                raise LookupError(f"{v.component} is not registered yet")
            if not self._target_has(v):
                raise LookupError(f"{v.id()} has no {v.component} yet")
            return v.id()
        if isinstance(v, Asset):
            if not (ASSETS / v.path).exists():
                raise LookupError(f"asset {v.path} does not exist yet")
            return v.path
        if isinstance(v, Call):
            type_name, _, op = v.call.partition(".")
            if type_name != "SceneObject":
                if not self.registered.has_operation(type_name, op):
                    raise LookupError(f"call {v.call} is not registered yet")
                if not self._target_has(Ref(v.target, type_name)):
                    raise LookupError(f"call {v.call}: the target has no {type_name} yet")
            entry = {"target": Ref(v.target).id(), "call": v.call}
            if v.arg is not None:
                entry["arg"] = v.arg
            return entry
        if isinstance(v, (list, tuple)):
            out = []
            for i, x in enumerate(v):
                try:
                    out.append(self.value(x, where))
                except LookupError as e:
                    if isinstance(x, Call):  # an event list keeps the calls that exist
                        self.note(where, f"element {i} left out: {e}")
                        continue
                    raise LookupError(f"element {i}: {e}")
            return _round(out)
        return _round(v)

    def component(self, obj, type_name, fields):
        out = {"type": type_name}
        for key, v in fields.items():
            where = f"{obj.id} {type_name}.{key}"
            if not self.registered.has_field(type_name, key):
                self.note(where, "field is not registered yet")
                continue
            try:
                out[key] = self.value(v, where)
            except LookupError as e:
                self.note(where, str(e))
        return out

    def obj(self, o):
        out = {"id": o.id}
        for key, v in (("name", o.name), ("tag", o.tag), ("layer", o.layer),
                       ("prefab", o.prefab.path if o.prefab else None),
                       ("position", o.position), ("rotation", o.rotation), ("scale", o.scale)):
            if v is not None:
                out[key] = _round(list(v) if isinstance(v, tuple) else v)
        if not o.active:
            out["active"] = False
        if o.static:
            out["static"] = True
        comps = []
        for type_name, fields in o.components:
            if self.registered.has(type_name):
                comps.append(self.component(o, type_name, fields))
            else:
                self.note(o.id, f"component {type_name} is not registered yet")
        if comps:
            out["components"] = comps
        if o.children:
            out["children"] = [self.obj(c) for c in o.children]
        return out

    def finish(self, label):
        """Says what was left out, one line for each reason with where it happened first."""
        if not self.omitted:
            return
        reasons = {}
        for line in self.omitted:
            where, _, what = line.partition(": ")
            if what.startswith("field"):   # rare, and each one worth seeing
                what = f"{what}: {where}"
            reasons.setdefault(what, []).append(where)
        print(f"{label}: left out until the engine and the assets have them:")
        for what, places in sorted(reasons.items()):
            more = f" and {len(places) - 1} more" if len(places) > 1 else ""
            print(f"  {what}" if what.endswith(places[0]) else f"  {what} ({places[0]}{more})")
        if self.strict:
            raise SystemExit(f"{label}: --strict and entries were left out")


def command_line(doc):
    """The options every scene builder takes; returns them parsed."""
    import argparse
    parser = argparse.ArgumentParser(description=doc.splitlines()[0])
    parser.add_argument("--strict", action="store_true",
                        help="fail instead of leaving out what the project lacks so far")
    parser.add_argument("--working-tree", action="store_true",
                        help="take the registered components from the working tree, not from HEAD")
    args = parser.parse_args()
    Registered.shared(None if args.working_tree else "HEAD")
    return args


def write_json(path, data, header=None):
    """Writes a scene or prefab file; `header` lines become a comment at the top (files allow them)."""
    text = ""
    if header:
        text = "".join(f"// {line}".rstrip() + "\n" for line in header)
    text += _dump(data, "") + "\n"
    path = pathlib.Path(path)
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding="utf-8")


def _dump(v, indent):
    """JSON with one object entry or field a line, and short values kept on one line."""
    flat = json.dumps(v, ensure_ascii=False, separators=(", ", ": "))
    if len(flat) + len(indent) <= 110 or not isinstance(v, (dict, list)):
        return flat
    inner = indent + "  "
    if isinstance(v, dict):
        items = [f"{inner}{json.dumps(k, ensure_ascii=False)}: {_dump(x, inner)}" for k, x in v.items()]
        return "{\n" + ",\n".join(items) + "\n" + indent + "}"
    if all(not isinstance(x, (dict, list)) for x in v):   # a long list of numbers or names
        lines, line = [], []
        for x in v:
            part = json.dumps(x, ensure_ascii=False)
            if line and len(inner) + sum(len(p) + 2 for p in line) + len(part) > 108:
                lines.append(line)
                line = []
            line.append(part)
        lines.append(line)
        return "[\n" + ",\n".join(inner + ", ".join(l) for l in lines) + "\n" + indent + "]"
    return "[\n" + ",\n".join(inner + _dump(x, inner) for x in v) + "\n" + indent + "]"


def write_scene(name, objects, settings=None, navigation=None, header=None, writer=None, strict=False):
    w = writer or Writer(strict=strict)
    w.index(objects)
    data = {}
    if settings:
        data["settings"] = {}
        for key, v in settings.items():
            try:
                data["settings"][key] = w.value(v, f"settings.{key}")
            except LookupError as e:
                w.note(f"settings.{key}", str(e))
    if navigation:
        data["navigation"] = navigation
    data["objects"] = [w.obj(o) for o in objects]
    write_json(ASSETS / "Scenes" / f"{name}.json", data, header)
    w.finish(f"Scenes/{name}.json")
    return data


def write_prefab(path, root, header=None, writer=None, strict=False):
    w = writer or Writer(strict=strict)
    w.index([root])
    data = w.obj(root)
    write_json(ASSETS / path, data, header)
    w.finish(path)
    return data
