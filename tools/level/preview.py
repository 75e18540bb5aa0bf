#!/usr/bin/python3
"""Draws a plan from above as a PNG, for checking a level by eye: floors, wall runs (their
collider boxes), doors, exits and the listed places.

Usage: tools/level/preview.py [PLAN] OUT.png
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from plan import Plan  # noqa: E402
from geometry import wall_runs  # noqa: E402
from pictures import png  # noqa: E402

SCALE = 3  # pixels a world unit


def main():
    args = sys.argv[1:]
    plan = Plan(args[0] if len(args) > 1 else pathlib.Path(__file__).with_name("School.plan"))
    out = args[-1]
    w, h = int(plan.cols * 10 * SCALE), int(plan.rows * 10 * SCALE)
    pix = bytearray([30, 30, 30] * w * h)
    x_left, z_top = -plan.cols * 5, plan.rows * 5

    def fill(x0, z0, x1, z1, color):
        for py in range(max(0, int((z_top - z1) * SCALE)), min(h, int((z_top - z0) * SCALE))):
            row = py * w * 3
            for px in range(max(0, int((x0 - x_left) * SCALE)), min(w, int((x1 - x_left) * SCALE))):
                pix[row + px * 3:row + px * 3 + 3] = bytes(color)

    for cell in plan.cells():
        reg = plan.region.get(cell)
        if reg is None:
            continue
        color = (200, 200, 190) if reg == "hall" else (120, 200, 120) if reg.startswith("exit") else \
            {"faculty": (200, 150, 150), "office": (160, 140, 210), "closet": (150, 150, 150)}.get(
                plan.room_kind(reg), (170, 190, 220))
        fill(*plan.cell_bounds(cell), color)
    for run in wall_runs(plan):
        (cx, _, cz), (sx, _, sz) = run.box()
        fill(cx - sx / 2, cz - sz / 2, cx + sx / 2, cz + sz / 2, (20, 20, 60))
    for sd in plan.swinging:
        mx, mz = plan.edge_midpoint(sd.cell, sd.side)
        if sd.side == "n":
            fill(mx - 5, mz - 0.5, mx + 5, mz + 0.5, (230, 120, 20))
        else:
            fill(mx - 0.5, mz - 5, mx + 0.5, mz + 5, (230, 120, 20))
    for d in plan.doors:
        mx, mz = plan.edge_midpoint(d.cell, d.side)
        if d.side in "ns":
            fill(mx - 2.5, mz - 0.5, mx + 2.5, mz + 0.5, (200, 40, 40))
        else:
            fill(mx - 0.5, mz - 2.5, mx + 0.5, mz + 2.5, (200, 40, 40))
    for section, color in (("hallway-locations", (0, 160, 0)), ("places", (255, 0, 255))):
        for entry in plan.list(section):
            r, c = float(entry[-3 if section == "places" else 1]), float(entry[-2 if section == "places" else 2])
            x, _, z = plan.world(r, c)
            fill(x - 1.5, z - 1.5, x + 1.5, z + 1.5, color)
    png(out, w, h, pix)


if __name__ == "__main__":
    main()
