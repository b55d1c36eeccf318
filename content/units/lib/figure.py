"""What a character's module hands over."""
from dataclasses import dataclass, field

from units.lib.rig import Rig


@dataclass
class Portrait:
    """How the head picture frames the figure: `focus`, a point of `bone`, lands in the middle of a view `span` wide."""
    backdrop: tuple
    pose: dict = field(default_factory=dict)
    bone: str = 'head'
    focus: tuple = (4, -44)
    span: float = 158
    art: str = None  # an arrangement of its own, for a machine too long to frame; `focus` is then a point of it


@dataclass
class Figure:
    """A character. Half the width of `size` is its reach; the height carries its life bar and places its shots."""
    rig: Rig
    size: tuple
    moves: dict
    portrait: Portrait
    muzzle: tuple = None  # the (bone, point) from which its shots leave
    tracers: tuple = None  # each attack's shot, where it has some way to fly before the battle's own appears
