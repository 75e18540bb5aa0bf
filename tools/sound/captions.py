"""Captions kept beside the clips: <clip without extension>.caption.json, read by the game's
captions line (`CaptionScript`) whenever the clip starts within hearing.

A caption holds the words (or a bracketed description of a sound), the speaker's name when someone
speaks, and a range in world units from the listener beyond which the sound gets no caption (left
out: heard everywhere), and under "tr" the words (and speaker) in Turkish. Whoever makes a clip
registers its caption here with `add_caption`.
"""
from catalog import JsonDocument, add

# Ranges in world units: a hallway cell is 10 wide, the school 280 across.
NEAR = 40
ROOM = 60
FAR = 100


def caption_path(clip_path):
    return clip_path.rsplit(".", 1)[0] + ".caption.json"


def add_caption(clip_path, text, speaker=None, range=None, turkish=None):
    """`turkish` is the caption's (text, speaker) in Turkish, shown when the game's language is."""
    data = {"speaker": speaker} if speaker else {}
    data["text"] = text
    if range:
        data["range"] = range
    if turkish:
        words, name = turkish
        data["tr"] = {"speaker": name, "text": words} if name else {"text": words}
    add(caption_path(clip_path), f"Caption: {text}", f"read beside `{clip_path}` by `CaptionScript`",
        lambda d=data: JsonDocument(d))
