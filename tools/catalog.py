"""The list of generated files.

Every generator module registers the files it makes here: the path under Assets/, what the file
is, which field of the game it is meant for, and a function that builds it. The builder returns an
object with a `save(path)` method (a PIL image, a sound clip, a JSON document), so this module
needs to know nothing about pictures or sound. The manifest is written from the same list, so it
can never forget a file.
"""
import dataclasses
import json
import pathlib
import zlib
from typing import Callable


@dataclasses.dataclass
class Entry:
    path: str          # relative to Assets/
    purpose: str       # what it is, for a scene author
    wiring: str        # the field, object or component that takes it
    build: Callable[[], object]


ENTRIES: list[Entry] = []


def add(path, purpose, wiring, build):
    if any(e.path == path for e in ENTRIES):
        raise ValueError(f"{path} is registered twice")
    ENTRIES.append(Entry(path, purpose, wiring, build))


def add_rows(folder, rows):
    """Registers (file, make, purpose, wiring) rows; `make(file)` builds the file."""
    for file, make, purpose, wiring in rows:
        add(folder + file, purpose, wiring, lambda m=make, f=file: m(f))


def wrap_each(chosen, wrapper_path, purpose, build):
    """Registers a file that wraps each chosen picture (a material, a sprite). The wrapper is what a
    scene names, so it takes over the picture's wiring, and the picture points at its wrapper."""
    for e in [e for e in ENTRIES if chosen(e.path)]:
        target = wrapper_path(e.path)
        add(target, purpose(e), e.wiring, lambda p=e.path: build(p))
        e.wiring = f"texture of `{target}`"


def seed_of(name):
    """A stable seed for a name, so that every file comes out the same on every run."""
    return zlib.crc32(name.encode("utf-8"))


class JsonDocument:
    def __init__(self, data):
        self.data = data

    def save(self, path):
        pathlib.Path(path).write_text(json.dumps(self.data, indent=2, ensure_ascii=False) + "\n",
                                      encoding="utf-8")


def write_manifest(root, path):
    """Writes a Markdown table of every registered file, grouped by folder, with sizes."""
    groups = {}
    for e in sorted(ENTRIES, key=lambda e: e.path):
        groups.setdefault(str(pathlib.PurePosixPath(e.path).parent), []).append(e)
    total = sum((root / e.path).stat().st_size for e in ENTRIES if (root / e.path).exists())
    lines = [
        "# Assets made by tools/generate-assets",
        "",
        "Every file below is generated; edit the generator under `tools/`, not the file, and run",
        "`tools/generate-assets` again. Paths are relative to `Assets/`, the form scene files use.",
        "Pictures that stand in the world have a sprite file (`.json`) beside them that sets their size",
        "and footing (characters stand on the object's origin); scenes name the sprite file.",
        "",
        f"{len(ENTRIES)} files, {total / 1e6:.1f} MB in all.",
        "",
    ]
    for folder, entries in groups.items():
        lines += [f"## {folder}", "", "| file | what it is | wire it to |", "|---|---|---|"]
        for e in entries:
            name = pathlib.PurePosixPath(e.path).name
            lines.append(f"| `{name}` | {e.purpose} | {e.wiring} |")
        lines.append("")
    pathlib.Path(path).write_text("\n".join(lines), encoding="utf-8")
