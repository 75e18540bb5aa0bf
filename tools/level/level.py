"""The static school: floors and walls as box colliders (the navigation mesh is built from them)
and the level meshes that draw walls, floors and ceilings with their textures tiled in world units."""
import json

import geometry
from plan import WALL_HEIGHT
from scene import ASSETS, Asset, Obj

MATERIALS = {"Wall": "Materials/Wall.json", "ExitWall": "Materials/ExitWall.json",
             "Floor": "Materials/Floor.json", "Ceiling": "Materials/Ceiling.json"}


def build(plan, level_dir):
    """The level's objects; writes its mesh files under Assets/<level_dir>/ (emptied first)."""
    root = Obj("level", name="Level", static=True)
    runs = geometry.wall_runs(plan)
    rects = geometry.rectangles([c for c in plan.cells() if plan.walkable(c)])

    colliders = root.child(Obj("colliders", name="Colliders", static=True))
    for i, rect in enumerate(rects):
        x0, z0, x1, z1 = geometry.rect_bounds(plan, rect)
        colliders.child(Obj(f"floor{i}", name="Floor", static=True, position=[(x0 + x1) / 2, -0.5, (z0 + z1) / 2])
                        .add("BoxCollider", size=[x1 - x0, 1, z1 - z0]))
    for i, run in enumerate(runs):
        centre, size = run.box()
        colliders.child(Obj(f"wall{i}", name="Wall", static=True, position=centre).add("BoxCollider", size=size))

    meshes = geometry.MeshSet()
    for run in runs:
        meshes.add_run(run)
    for rect in rects:
        x0, z0, x1, z1 = geometry.rect_bounds(plan, rect)
        meshes.horizontal("Floor", x0, z0, x1, z1, 0, up=True)
        meshes.horizontal("Ceiling", x0, z0, x1, z1, WALL_HEIGHT, up=False)

    out = ASSETS / level_dir
    if out.exists():
        for old in out.glob("*.json"):
            old.unlink()
    out.mkdir(parents=True, exist_ok=True)
    drawn = root.child(Obj("meshes", name="Meshes", static=True))
    for (material, cx, cz), mesh in sorted(meshes.meshes.items()):
        name = f"{material}_{cx}_{cz}"
        (out / f"{name}.json").write_text(json.dumps(mesh, separators=(",", ":")) + "\n", encoding="utf-8")
        drawn.child(Obj(f"mesh_{name}", name=name, static=True)
                    .add("MeshRenderer", mesh=f"{level_dir}/{name}.json", material=Asset(MATERIALS[material])))
    return root, runs
