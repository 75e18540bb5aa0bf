"""A walk through the school's hallways made of real input only: W held, a run every fifth second,
turns with the mouse's X axis, jumps timed to Playtime's rope while it holds the player, and clicks
on the door when the player has to leave a room (after a detention).

The walk is steered from the plan's map towards the hallways' wander locations in turn. The script
cannot see the game, so the walk is planned ahead and replayed: each replay watches where the
player really is every quarter second, and where a character pushed, held or carried it off the
planned line, the rest of the walk is planned again from there. A run that earns a detention is
left out and the walk planned again from before it. The game is deterministic, so the finished
script walks the same way every time it is played with the same seed.
"""
import collections
import json
import math
import os
import pathlib
import struct
import subprocess
import sys

REPO = pathlib.Path(__file__).resolve().parents[1]
sys.path.insert(0, str(REPO / "tools" / "level"))
import plan as school_plan  # noqa: E402

SECOND = 60
CHECK = 15            # frames between the replay's looks at the player
TOLERANCE = 1.5       # units the player may stray from the planned line before the walk is replanned
AIM_PASSED = 2.5      # a corner this near is passed; the walk aims at the next one
TURN_BELOW = 2.0      # degrees of heading error left alone
WALK, RUN = 10.0, 16.0
START = 3             # the frame W goes down
HORIZON = 10 * SECOND
# The hallways' wander locations (their indices in the plan), in the order the walk visits them.
TOUR = [10, 4, 6, 2, 15, 11, 1, 5, 3, 9, 13, 7, 8, 14, 12]
ROPE = ("jumps", "jumpDelay", "ropePosition", "ropeHit", "jumpStarted")
WATCHED = ("Player.position", "Player/Transform.eulerAngles", "PlayerScript.jumpRope") + \
    tuple(f"JumpRopeScript.{field}" for field in ROPE)
# The jump rope: jumps in a row it takes, the pauses after a clear and a miss, and how long before
# the rope comes round a jump is started to be at its top then.
JUMPS_TO_WIN, CLEARED_PAUSE, MISSED_PAUSE, JUMP_LEAD = 31, 0.5, 2.0, 16


def f32(value):
    return struct.unpack("f", struct.pack("f", value))[0]


def rope_jumps(rope, first):
    """The frames to press Space on from frame `first`, and the frame the last rope comes round,
    from the rope's state after the frame before: it counts down in float steps like the game."""
    dt = f32(1 / SECOND)
    jumps, delay, position, hit, started = (rope[f"JumpRopeScript.{field}"] for field in ROPE)
    presses, frame = [], first
    while True:
        if delay > 0:
            delay = f32(delay - dt)
        elif not started:
            started, position, hit = True, 1.0, False
        if position > 0:
            position = f32(position - dt)
        elif not hit:
            cleared = frame - JUMP_LEAD >= first
            if cleared:
                presses.append(frame - JUMP_LEAD)
            jumps = jumps + 1 if cleared else 0
            if jumps >= JUMPS_TO_WIN:
                return presses, frame
            hit, started, delay = True, False, CLEARED_PAUSE if cleared else MISSED_PAUSE
        frame += 1


class School:
    def __init__(self):
        self.plan = school_plan.Plan(REPO / "tools" / "level" / "School.plan")
        places = {int(i): (float(r), float(c)) for i, r, c in self.plan.sections["hallway-locations"]}
        self.tour = [self.plan.cell_of(*places[i]) for i in TOUR]
        self.door_out = {d.cell: self.plan.neighbour(d.cell, d.side) for d in self.plan.doors}
        self.paths = {}

    def centre(self, cell):
        x, _, z = self.plan.world(*cell)
        return x, z

    def in_office(self, look):
        return self.plan.region.get(self.cell_at(*look[:2])) == school_plan.OFFICE_ROOM

    def cell_at(self, x, z):
        p = self.plan
        return (int(math.floor(p.rows / 2 - z / school_plan.CELL)), int(math.floor(x / school_plan.CELL + p.cols / 2)))

    def linked(self, a, b):
        region = self.plan.region
        if region.get(a) is None or region.get(b) is None or region[a].startswith("exit") or region[b].startswith("exit"):
            return False
        return region[a] == region[b] or self.door_out.get(a) == b or self.door_out.get(b) == a

    def path(self, start, goal):
        """The cells from start to goal (both included), breadth first; None when there is no way."""
        key = (start, goal)
        if key not in self.paths:
            came = {start: None}
            queue = collections.deque([start])
            while queue and goal not in came:
                cell = queue.popleft()
                for side in "nesw":
                    nxt = self.plan.neighbour(cell, side)
                    if nxt not in came and self.linked(cell, nxt):
                        came[nxt] = cell
                        queue.append(nxt)
            way = []
            cell = goal if goal in came else None
            while cell is not None:
                way.append(cell)
                cell = came[cell]
            self.paths[key] = way[::-1] or None
        return self.paths[key]

    def corners(self, way):
        """The cells of a way where it turns, and its end."""
        out = []
        for i in range(1, len(way)):
            if i == len(way) - 1 or (way[i][0] - way[i - 1][0], way[i][1] - way[i - 1][1]) != \
                    (way[i + 1][0] - way[i][0], way[i + 1][1] - way[i][1]):
                out.append(way[i])
        return out


class Walk:
    """Plans the input from a known state of the player onwards, predicting where it will be."""

    def __init__(self, school, sensitivity, frames):
        self.school, self.sensitivity, self.frames = school, sensitivity, frames
        self.calm_seconds = set()   # runs left out: the principal saw them

    def running(self, frame):
        second = (frame - START) // SECOND
        return frame >= START and second % 5 == 0 and second not in self.calm_seconds

    def plan(self, first, state, held):
        """Commands (frame, input, value, line) for frames first.. and the predicted state at each look,
        from the state after frame first-1: x, z, yaw, jump rope, goal index. `held` is the input then."""
        x, z, yaw, roped, rope, goal = state
        presses, freed = rope_jumps(rope, first) if roped else ([], None)
        held = dict(held)
        commands, expected = [], {}
        school = self.school

        def press(frame, what, value, line):
            if held.get(what, False) != value:
                held[what] = value
                commands.append((frame, what, value, line))

        for frame in range(first, self.frames + 1):
            press(frame, "LeftShift", self.running(frame), f"{frame} key LeftShift {'down' if self.running(frame) else 'up'}")
            if frame == freed:
                roped = False
            jump = frame in presses
            press(frame, "Space", jump, f"{frame} key Space {'down' if jump else 'up'}")
            cell = school.cell_at(x, z)
            if cell == school.tour[goal % len(school.tour)]:
                goal += 1
            way = school.path(cell, school.tour[goal % len(school.tour)])
            turn, speed, click = 0.0, 0.0, False
            if way and frame >= START and not roped:
                aim = next((c for c in school.corners(way) if math.dist((x, z), school.centre(c)) > AIM_PASSED),
                           way[-1])
                ax, az = school.centre(aim)
                error = math.remainder(math.degrees(math.atan2(ax - x, az - z)) - yaw, 360)
                if abs(error) > TURN_BELOW:
                    turn = error
                # A closed room door holds the player until a click opens it.
                leaving = len(way) > 1 and school.door_out.get(cell) == way[1]
                click = leaving and frame % 10 == 0
                speed = 0.0 if leaving else RUN if self.running(frame) else WALK
            press(frame, "Mouse X", turn, f'{frame} axis "Mouse X" {turn / self.sensitivity!r}')
            press(frame, "Fire1", click, f"{frame} button Fire1 {'down' if click else 'up'}")
            yaw += turn
            x += math.sin(math.radians(yaw)) * speed / SECOND
            z += math.cos(math.radians(yaw)) * speed / SECOND
            if frame % CHECK == 0:
                expected[frame] = (x, z, roped, goal)
        return commands, expected


def base_script(chase):
    lines = ['2 set "Game Controller/GameControllerScript.debugMode" true']
    if chase:
        lines.append('2 call "Game Controller/GameControllerScript.GetAngry" 1')
    # The starting hall's two notebooks, counted as found: its swinging doors open at the second.
    lines += ['2 call "Game Controller/GameControllerScript.CollectNotebook"'] * 2
    return lines + [f"{START} key W down"]


def replay(zudav, folder, frames, seed, lines, watches):
    text = "\n".join(lines + [f"{f} watch {w}" for f, w in watches]) + "\n"
    pathlib.Path(folder, "plan.script").write_text(text)
    out = subprocess.run([zudav, "--headless", "--scene", "School", "--prefs", f"{folder}/prefs.json", "--script",
                          f"{folder}/plan.script", "--frames", str(frames), "--seed", str(seed)],
                         check=True, capture_output=True, text=True, env=dict(os.environ, XDG_STATE_HOME=folder)).stdout
    seen = collections.defaultdict(dict)
    for line in out.splitlines():
        if line.startswith("{") and '"watch"' in line:
            entry = json.loads(line)
            seen[entry["frame"]][entry["watch"]] = entry["value"]
    return seen


def player(seen):
    """x, z, yaw, whether the jump rope holds the player and the rope's own look, from one look."""
    (x, _, z), yaw = seen["Player.position"], seen["Player/Transform.eulerAngles"][1]
    return x, z, yaw, bool(seen["PlayerScript.jumpRope"]), seen


def route(zudav, folder, frames, seed, chase):
    """The script's lines, the player's (x, z) at every look, and the number of replays it took."""
    base = base_script(chase)
    first = replay(zudav, folder, 1, seed, base, [(1, w) for w in WATCHED + ("PlayerScript.mouseSensitivity",)])[1]
    walk = Walk(School(), first["PlayerScript.mouseSensitivity"], frames)
    initial = player(first) + (0,)
    committed, goals, start, state = [], {}, 2, initial
    commands, expected = walk.plan(start, state, {})
    # A replay runs a little past the last look that matched: the next stray is most often near.
    reach, replays = min(frames, start + HORIZON), 0
    while True:
        looks = [(f, w) for f in range(CHECK, reach + 1, CHECK) for w in WATCHED]
        seen = replay(zudav, folder, reach, seed, base + [c[3] for c in committed + commands], looks)
        replays += 1
        stray = next((f for f in sorted(expected) if f <= reach and (
            math.dist(player(seen[f])[:2], expected[f][:2]) > TOLERANCE or player(seen[f])[3] != expected[f][2])), None)
        if stray is None and reach == frames:
            return (base + [c[3] for c in committed + commands],
                    [player(seen[f])[:2] for f in range(CHECK, frames + 1, CHECK)], replays)
        if stray is None:
            reach = min(frames, reach + HORIZON)
            continue
        goals.update((f, e[3]) for f, e in expected.items() if f <= stray)
        if stray > CHECK and walk.school.in_office(player(seen[stray])) and not walk.school.in_office(player(seen[stray - CHECK])):
            # A detention: the walk goes back to before its last run, which is left out this time.
            second = max(s for s in range(0, (stray - START) // SECOND + 1, 5) if s not in walk.calm_seconds)
            walk.calm_seconds.add(second)
            stray = (START + second * SECOND - 1) // CHECK * CHECK
        goal = goals.get(stray, 0)
        committed = [c for c in committed + commands if c[0] <= stray]
        held = {what: value for _, what, value, _ in committed}
        start, state = (stray + 1, player(seen[stray]) + (goal,)) if stray else (2, initial)
        commands, expected = walk.plan(start, state, held)
        reach = min(frames, start + HORIZON)
