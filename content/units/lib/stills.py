"""The units as still drawings, for the screens that they people."""
from units.lib.rig import Stance


def posed(unit, move=None, moment=0):
    """A unit (its module) at rest or at a moment (0 to 1) of a movement, about 240 tall, standing on the origin."""
    figure = unit.figure()
    rig = figure.rig
    return Stance(rig, figure.moves[move].pose(rig, moment, True) if move else rig.rest).draw()
