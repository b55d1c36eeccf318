"""Steers vexmoor-drive from Python: the commands, and ways to find what is on screen.

    with Game(folder) as game:
        game.tap_on(name="Button_start")
        game.wait_for(kind="MainMenuScene")
        game.shot("hub.png")
"""
import json
import os
import subprocess
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
BIN = Path(os.environ.get("VEXMOOR_BIN", ROOT / "build/release/bin"))
START_TIME = 1736942400  # Wednesday 2025-01-15 12:00 UTC
DAY = 86400
FPS = 60
HEIGHT = 640


class Node:
    """One entry of the driver's tree, with its parent and children."""

    def __init__(self, entry, parent=None):
        self.kind, self.box, self.depth = entry["class"], entry["box"], entry["depth"]
        self.name, self.tag, self.frame = entry.get("name"), entry.get("tag"), entry.get("frame")
        self.text, self.touch = entry.get("text"), entry.get("touch", False)
        self.parent, self.children = parent, []

    @property
    def center(self):
        x, y, width, height = self.box
        return x + width / 2, y + height / 2

    def ancestors(self):
        node = self.parent
        while node:
            yield node
            node = node.parent

    def descendants(self):
        for child in self.children:
            yield child
            yield from child.descendants()

    def matches(self, inside=None, containing=None, **fields):
        """`inside` is the class or name of an ancestor, `containing` a part of the text; the rest must be equal."""
        return (all(getattr(self, field) == value for field, value in fields.items())
                and (containing is None or containing in (self.text or ""))
                and (inside is None or any(inside in (above.kind, above.name) for above in self.ancestors())))

    def __repr__(self):
        details = " ".join(f"{field}={getattr(self, field)!r}" for field in ("name", "tag", "frame", "text", "touch")
                           if getattr(self, field) not in (None, False))
        return f"{self.kind} {[round(value) for value in self.box]} {details}".rstrip()


def link(nodes):
    """Finds each node's parent. The tree comes in drawing order, where a child behind its parent is listed first.

    A node drawn behind its parent cannot be told from a last child of the parent's elder sibling; it counts as that.
    """
    path, orphans = {}, []
    for node in nodes:
        path = {depth: above for depth, above in path.items() if depth < node.depth}
        node.parent = path.get(node.depth - 1)
        for orphan in orphans:
            if not orphan.parent and orphan.depth == node.depth + 1:
                orphan.parent = node
        if not node.parent and node.depth > 0:
            orphans.append(node)
        path[node.depth] = node
    for node in nodes:
        if node.parent:
            node.parent.children.append(node)
    return nodes


class Game:
    """One run of the game. Leaving the `with` block quits it and checks that it ended cleanly with nothing missing."""

    def __init__(self, data_dir, width=1136, seed=1, time=START_TIME, draw=False, cloud_url=None, env=None, zoom=1,
                 network=None):
        """`width` is in points, and the frame has `zoom` pixels to a point; `network` is the mode that the command
        `network` would set, in force from the first request on."""
        self.data_dir, self.width, self.ended = Path(data_dir), width, False
        self.history, self.sounds, self.analytics, self.missing = [], [], [], []
        size = f"{round(width * zoom)}x{round(HEIGHT * zoom)}"
        self.arguments = [str(BIN / "vexmoor-drive"), "--data-dir", str(data_dir), "--size", size,
                          "--seed", str(seed), "--time", str(time), "--draw-on-demand" if draw else "--no-draw",
                          *(["--cloud-url", cloud_url] if cloud_url else []),
                          *(["--network", network] if network else [])]
        self.process = subprocess.Popen(self.arguments, stdin=subprocess.PIPE, stdout=subprocess.PIPE, encoding="utf-8",
                                        env={**os.environ, "TZ": "UTC", **(env or {})})

    def __enter__(self):
        return self

    def __exit__(self, error, *_):
        self.kill() if error else self.quit()

    def ask(self, line):
        """The raw answer to one command."""
        self.history.append(line)
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        reply = self.process.stdout.readline()
        assert reply, f"the game died with code {self.process.wait()} at {line!r}"
        answer = json.loads(reply)
        self.ended = answer.get("ended", False)
        return answer

    def send(self, line):
        answer = self.ask(line)
        assert answer["ok"], f"{line}: {answer['error']}"
        return answer

    def quit(self):
        if self.process.poll() is None and not self.ended:
            self.log()
            self.send("quit")
        self.process.communicate()
        assert self.process.returncode == 0, f"the game exited with code {self.process.returncode}"
        assert not self.missing, f"missing: {self.missing}"

    def kill(self):
        self.process.kill()
        self.process.wait()
        self.process.stdout.close()
        try:
            self.process.stdin.close()
        except BrokenPipeError:
            pass

    def step(self, frames=1):
        self.send(f"step {frames}")

    def wait(self, seconds):
        self.step(round(seconds * FPS))

    def tap(self, x, y, settle=0.5):
        self.send(f"tap {x:.1f} {y:.1f}")
        if not self.ended:
            self.wait(settle)

    def drag(self, start, end, frames=6, release=True):
        self.send("down {:.1f} {:.1f}".format(*start))
        for frame in range(1, frames + 1):
            self.step()
            self.send("move {:.1f} {:.1f}".format(*(a + (b - a) * frame / frames for a, b in zip(start, end))))
        if release:
            self.send("up {:.1f} {:.1f}".format(*end))

    def back(self, settle=0.5):
        self.send("key back")
        if not self.ended:
            self.wait(settle)

    def type(self, text):
        self.send(f"type {text}")

    def shot(self, file):
        Path(file).parent.mkdir(parents=True, exist_ok=True)
        self.send(f"shot {file}")

    def log(self):
        """What is new in the journal; all of it also adds up in `sounds`, `analytics` and `missing`."""
        answer = self.send("log")
        for key in ("sounds", "analytics", "missing"):
            getattr(self, key).extend(answer[key])
        return answer

    def tree(self):
        return link([Node(entry) for entry in self.send("tree")["nodes"]])

    def dump(self):
        return "\n".join("  " * node.depth + repr(node) for node in self.tree())

    def find_all(self, **wanted):
        """The visible nodes that match (see `Node.matches`; the class is `kind`), in drawing order."""
        return [node for node in self.tree() if node.matches(**wanted)]

    def find(self, **wanted):
        """The topmost match, or None."""
        return next(reversed(self.find_all(**wanted)), None)

    def wait_for(self, seconds=10, **wanted):
        """Runs the game until something matches, and returns it."""
        return self.wait_until(lambda: self.find(**wanted), seconds, wanted)

    def wait_until(self, condition, seconds=10, what="the condition", frames=10):
        for _ in range(round(seconds * FPS / frames) + 1):
            if found := condition():
                return found
            self.step(frames)
        raise AssertionError(f"waited {seconds} s in vain for {what}; on screen:\n{self.dump()}")

    def tap_on(self, settle=0.5, **wanted):
        self.tap(*self.wait_for(**wanted).center, settle)


class Scenario(unittest.TestCase):
    """A test with a fresh data folder."""

    def setUp(self):
        self.folder = self.new_folder()

    def new_folder(self):
        return Path(self.enterContext(tempfile.TemporaryDirectory(prefix="vexmoor-play-")))
