"""The object through which a module's `build(assets)` declares its files."""
import json
import pickle
from collections import namedtuple
from dataclasses import dataclass, field
from pathlib import PurePosixPath

from . import cache
from .picture import UI_DENSITY

# The files that stay loaded for the whole run, and those that the loading scene brings in for a battle.
RESIDENT = 'Game/cardview.plist'
BATTLE_HITS = 'UnitArmature/Debuff_BeAttacked.plist'
BATTLE_SHOTS = 'UnitArmature/RemoteAttackEffects.plist'
BATTLE_IMAGES = 'Game/game_images.plist'

# `kind` says what makes the cache entry: 'picture' a rendering, 'job' a call, 'data' nothing (it is there already).
File = namedtuple('File', 'path kind key suffix')
Frame = namedtuple('Frame', 'atlas density name key insets')


@dataclass
class Manifest:
    """All that one module declared. It holds keys only; what they stand for is in the cache."""

    files: list = field(default_factory=list)
    frames: list = field(default_factory=list)
    wanted: set = field(default_factory=set)  # pictures that its layouts and armatures name


class Atlas:
    """One module's share of an atlas."""

    def __init__(self, manifest, path, density):
        self._manifest, self.path, self.density = manifest, path, density

    def frame(self, name, picture):
        """Adds a frame and returns its name, which must be unique in the whole game."""
        key = picture.at_density(self.density).order()
        self._manifest.frames.append(Frame(self.path, self.density, name, key, picture.borders))
        return name

    def frames(self, pictures):
        """Adds a dictionary of frames by name."""
        for name, picture in pictures.items():
            self.frame(name, picture)

    def sequence(self, pattern, pictures, first=1):
        """Adds the frames of an animation, named by a pattern such as 'Spark{}.png' or 'Spark{:02}.png'."""
        return [self.frame(pattern.format(number), picture) for number, picture in enumerate(pictures, first)]


class Assets:
    """Collects one module's declarations. Paths count from the asset folder."""

    def __init__(self, source_key):
        self.manifest, self._source_key = Manifest(), source_key

    def picture(self, path, picture):
        """A picture file of its own, '.png' or '.jpg'. Returns the path."""
        self.manifest.files.append(File(path, 'picture', picture.order(), PurePosixPath(path).suffix))
        return path

    def atlas(self, path, density=UI_DENSITY):
        """An atlas to add frames to. Any number of modules may add to one, all at the same density."""
        return Atlas(self.manifest, path, density)

    def layout(self, path, root, atlases=()):
        """A layout file. Inline pictures go into an atlas beside it; `atlases` names others that it should load."""
        root.declare(self, path, atlases)

    def armature(self, path, armature):
        """An armature file, with the atlas of its parts beside it."""
        armature.declare(self, path)

    def data(self, path, content):
        """A file of the given text or bytes."""
        content = content.encode() if isinstance(content, str) else content
        key = cache.digest(content)
        cache.store(key, '.data', content)
        self.manifest.files.append(File(path, 'data', key, '.data'))

    def json(self, path, value):
        self.data(path, json.dumps(value, ensure_ascii=False, separators=(',', ':')))

    def produce(self, path, function, *arguments):
        """A file that `function(target, *arguments)` writes, for slow work: such calls run in parallel.

        The function is a top-level one and the arguments can be pickled. `target` is a Path with the suffix of `path`.
        The result is kept until the declaring module, or anything that it imports, changes.
        """
        key = cache.digest(self._source_key, path)
        cache.store(key, '.call', pickle.dumps((function, arguments)))
        self.manifest.files.append(File(path, 'job', key, PurePosixPath(path).suffix))


def run_job(key, suffix):
    function, arguments = pickle.loads(cache.entry(key, '.call').read_bytes())
    with cache.replacing(cache.entry(key, suffix)) as scratch:
        function(scratch, *arguments)
