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
    stride = width * 3
    raw, prev = bytearray(), bytes(stride)
    for y in range(height):
        row = bytes(pixels[y * stride:(y + 1) * stride])
        up = bytes((row[i] - prev[i]) & 255 for i in range(stride))   # each byte less the one above
        raw += b"\2" + up
        prev = row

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


def read_png(path):
    """The pixels of an 8-bit RGB or RGBA PNG without interlacing (what the game's screenshots
    are): width, height, and the RGB bytes, rows from the top."""
    data = pathlib.Path(path).read_bytes()
    pos, idat, width = 8, b"", 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, color, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or color not in (2, 6) or interlace:
                raise ValueError(f"{path}: only 8-bit RGB or RGBA without interlacing")
            channels = 3 if color == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b, c = prev[i], prev[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    rgb = bytearray()
    for line in rows:
        for x in range(width):
            rgb += line[x * channels:x * channels + 3]
    return width, height, rgb


def scaled(width, height, rgb, new_width, new_height):
    """A smaller copy, each pixel the average of the pixels it covers."""
    out = bytearray()
    for y in range(new_height):
        y0, y1 = y * height // new_height, max(y * height // new_height + 1, (y + 1) * height // new_height)
        for x in range(new_width):
            x0, x1 = x * width // new_width, max(x * width // new_width + 1, (x + 1) * width // new_width)
            total, n = [0, 0, 0], 0
            for yy in range(y0, y1):
                base = (yy * width) * 3
                for xx in range(x0, x1):
                    i = base + xx * 3
                    total[0] += rgb[i]
                    total[1] += rgb[i + 1]
                    total[2] += rgb[i + 2]
                    n += 1
            out += bytes(t // n for t in total)
    return out
