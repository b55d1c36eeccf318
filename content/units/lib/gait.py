"""How people stand, walk, cheer, flinch and fall, and the footwork of their attacks."""
import math

from units.lib.effects import dust
from units.lib.motion import Move, layered, nudge, settle, smooth, strike, wave

# Whole-body attitudes; an attack adds its own grips to them.
COIL = dict(hips=(0, -10, 4), torso=-15, head=8, foot_far=(-14, 4, -3))
CROUCH = dict(hips=(0, -6, 11), torso=8, head=-6, foot_near=(0, -8, 0), foot_far=(0, 6, 0))
LUNGE = dict(hips=(0, 20, 7), torso=14, head=-10, foot_near=(22, -6, -3), foot_far=(0, 26, 0), face='fierce')
REACH = dict(hips=(0, 25, 11), torso=21, head=-12, foot_near=(30, -4, -4), foot_far=(0, 26, 0), face='fierce')
BRACE = dict(hips=(0, 0, 4), foot_near=(0, -8, 0), foot_far=(0, 8, 0))
RECOIL = dict(hips=(0, -10, 3), torso=-11, head=-3, foot_near=(0, -8, 0), foot_far=(-18, 6, -4), face='fierce')
TUCK = dict(foot_near=(35, -4, -12), foot_far=(-10, 6, -16))


def airborne(height, forward=0, turn=0):
    shrink = 1 - height / 300
    return TUCK | dict(root=(turn, forward, -height), shadow=(0, forward, 0, shrink, shrink))


def shifted(forward):
    return dict(root=(0, forward, 0), shadow=(0, forward, 0))


def blinking(t):
    return {'face': 'blink'} if .7 <= t < .77 else {}


def breathing(t):
    rise, later = wave(t, 2), wave(t, 2, .14)
    return dict(hips=(0, 0, 1.4 * rise), torso=(.8 * later, 0, 0, 1 + .012 * rise, 1 - .012 * rise),
                head=(1.6 * wave(t, 1, .2), 0, 1.1 * later), near=(1.6 * later, 0, later), far=(-later, 0, later))


def footfall(t, stride, lift):
    """A foot slides back under the body for half of the cycle, then swings forward through the air."""
    t %= 1
    if t < .5:
        return 0, stride * (1 - 4 * t), 0
    swing = 2 * t - 1
    height = math.sin(math.pi * swing)
    return 34 * wave(swing) * (1 - .4 * swing), stride * (2 * smooth(swing) - 1), -lift * height


def marching(stride=27, lift=16, lean=4, swing=7, steps=1):
    def offsets(t):
        t *= steps
        bob, sway = math.cos(2 * math.tau * (t - .06)), math.cos(math.tau * t)
        legs = dict(foot_near=footfall(t, stride, lift), foot_far=footfall(t + .5, stride, lift))
        return nudge(legs, dict(foot_near=(0, 16, 0), foot_far=(0, -19, 0), hips=(0, 0, 3.2 * bob - 1),
                                torso=lean + 1.4 * bob, head=(-lean / 2 - 1.6 * wave(t, 2), 0, wave(t, 2)),
                                near=(-swing * .6 * sway, -swing * sway, 0), far=(swing * .3 * sway, swing * sway, 0)))
    return offsets


def passenger_grip(rig):
    """The grip that holds on to the other hand's weapon, if one does."""
    return next((side for side in ('near', 'far') if side in rig.parts and rig.parts[side].parent != 'torso'), None)


def carrying(layer, passenger):
    """The layer without its motion of the grip `passenger`."""
    return lambda t: {name: offset for name, offset in layer(t).items() if name != passenger}


def cheer(raised):
    glad = dict(face='glad')
    return Move([(0, glad), (.16, CROUCH | glad), (.42, airborne(40) | raised | glad | dict(torso=-6, head=-8), settle),
                 (.66, raised | glad, strike), (.76, CROUCH | raised | glad, settle), (1, glad)], seconds=.9)


def flinch(rest):
    reel = nudge(rest, dict(hips=(0, -14, 3), torso=-17, head=-12, foot_far=(-25, 0, -7), face='hurt'))
    return Move([(0, dict(face='hurt')), (.2, reel, settle), (.62, dict(hips=(0, -4, 5), torso=4, face='hurt')),
                 (.8, dict(hips=(0, 0, 2)))], seconds=.45)


def fall(flung, dropped):
    """Knocked off its feet, a figure lands on its back. `flung` and `dropped` are its grips in the air and after."""
    kicking = dict(foot_near=(-30, 16, -8), foot_far=(-50, 22, -18))
    down = dropped | dict(root=(-86, 66, -32), head=6, cape=-34, face='dead', shadow=(0, -22, 0, 1.7, 1),
                          foot_near=(-10, 6, 0), foot_far=(14, -6, 0))
    return Move([(0, dict(face='hurt')),
                 (.24, flung | kicking | dict(root=(-38, 14, -44), torso=-10, head=-12, face='hurt'), settle),
                 (.48, down | kicking | dict(head=14), strike), (.62, down | dict(root=(-80, 62, -44)), settle),
                 (.78, down, strike)], [dust(.48, -70, -30, 1), dust(.48, 30, 30)], seconds=.85, wind=0)


def on_foot(rig, raised, dropped, period=.72, **manner):
    """The five movements of someone on foot besides the attacks. `manner` goes to `marching`."""
    passenger = passenger_grip(rig)
    return dict(idle=Move(layer=carrying(layered(breathing, blinking), passenger), seconds=2.4),
                walk=Move(layer=carrying(marching(**manner), passenger), seconds=period, wind=5),
                celebrate=cheer(raised), be_attacked=flinch(rig.rest), die=fall(raised, dropped))
