"""Pictures the level tools write themselves: PNG files from rows of RGB pixels (stdlib only),
and the school's own placeholder textures under Assets/Textures/School/."""
import json
import pathlib
import struct
import zlib

from scene import ASSETS

PLACEHOLDERS = "Textures/School"


def png(path, width, height, pixels):
    """Writes width x height RGB pixels (a flat sequence of bytes, rows from the top) as a PNG."""
    raw = b"".join(b"\0" + bytes(pixels[y * width * 3:(y + 1) * width * 3]) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    pathlib.Path(path).parent.mkdir(parents=True, exist_ok=True)
    pathlib.Path(path).write_bytes(data)


def desk_material():
    """A plain wooden desk top: brown boards with darker grain. Returns the material's path."""
    size = 64
    pix = bytearray()
    for y in range(size):
        for x in range(size):
            grain = (x * 7 + (y // 16) * 23 + (x * y) % 5) % 11
            edge = y % 16 in (0, 15)
            shade = 0.7 if edge else 1.0 - grain * 0.02
            pix += bytes(int(c * shade) for c in (150, 104, 62))
    png(ASSETS / PLACEHOLDERS / "Desk.png", size, size, pix)
    material = f"{PLACEHOLDERS}/Desk.json"
    (ASSETS / material).write_text(json.dumps({"shader": "Unlit", "texture": f"{PLACEHOLDERS}/Desk.png"}) + "\n",
                                   encoding="utf-8")
    return material
