"""Attacks that several characters share. `body` poses say what the legs or the mount do at each stage."""
from units.lib.effects import Trail
from units.lib.gait import BRACE, COIL, LUNGE, REACH
from units.lib.motion import Move, settle, strike

FULL_DRAW = -52


def slash(tip, body=(COIL, LUNGE, REACH), blow=.46, effects=(), **trail):
    """The near hand's weapon is drawn back, then brought over the head and down."""
    coil, lunge, reach = body
    return Move([(blow - .16, coil | dict(near=(-34, -62, -78))),
                 (blow - .1, coil | dict(near=(-44, -62, -84), face='fierce')),
                 (blow, lunge | dict(near=(70, 54, -44)), strike),
                 (blow + .16, reach | dict(near=(90, 50, -24)), settle),
                 (blow + .38, dict(near=(64, -46, -16)))],
                [Trail('near', tip, blow - .06, blow, **trail), *effects], [blow])


def bowshot(aim, blow=.6, ammo='loaded', body=(BRACE, BRACE), effects=()):
    """Raise the bow to the grip `aim`, draw, loose, and take a new arrow from the quiver."""
    steady, after = body
    turn, x, y = aim

    def drawn(pull):
        return dict(nock=(0, pull, 0), near=(0, pull - 24, 0), far=aim, ammo=ammo)
    loosed = dict(near=(-20, -98, -6), far=(turn + 4, x + 7, y), ammo='spent', face='fierce')
    return Move([(.14, steady | drawn(-4) | dict(far=(turn - 12, x - 6, y - 8), torso=3)),
                 (blow - .16, steady | drawn(FULL_DRAW + 5) | dict(torso=-4, head=(4, -3, 0))),
                 (blow - .015, steady | drawn(FULL_DRAW) | dict(torso=-5, head=(5, -3, 0))),
                 (blow, after | loosed | dict(nock=(0, 12, 0), torso=-4), settle),
                 (blow + .05, after | loosed | dict(nock=(0, -8, 0), torso=2)),
                 (blow + .1, after | loosed | dict(nock=(0, 3, 0), torso=3)),
                 (blow + .24, steady | dict(near=(-30, -96, -8)))], effects, [blow])
