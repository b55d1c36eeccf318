"""Horses, and the legs and movements that all four-footed mounts share.

A mount's body is the bone `beast`; `neck`, `skull` and `tail` hang on it, and so does each leg's `thigh` and `shin`.
"""
import math
from dataclasses import dataclass, replace

from pen import *
from units.lib.body import dim
from units.lib.effects import dust
from units.lib.faces import MOODS, Eyes
from units.lib.gait import blinking, breathing, carrying, passenger_grip
from units.lib.motion import Move, layered, nudge, settle, strike, wave
from units.lib.rig import ROOT, Part

LEGS = ('hind', 'hind_far', 'fore', 'fore_far')
SADDLE = ('beast', (-12, -36), .84)
BARREL = 'M-70,-6C-70,-34 -44,-40 -20,-32Q10,-26 40,-36C66,-36 76,-12 72,6C68,28 48,34 24,34H-30C-56,34 -70,18 -70,-6Z'
NECK = 'M-24,-8C-20,-40 -6,-68 20,-80L46,-50C36,-34 32,-12 25,16Q-6,18 -24,-8Z'
SKULL = 'M-20,-8C-18,-32 12,-38 28,-22Q42,-8 58,4C72,16 66,40 46,40C34,40 30,32 20,28C-2,26 -22,16 -20,-8Z'
MANES = {
    'flowing': 'M26,-90Q4,-104 -12,-88L-4,-84Q-24,-80 -28,-62L-18,-64Q-36,-50 -34,-32L-26,-38Q-38,-20 '
               '-32,-6Q-14,-10 -10,-26Q-4,-32 -2,-48Q8,-54 10,-68Z',
    'cropped': 'M24,-84L14,-100Q-30,-78 -38,-14L-19,-12Q-14,-56 24,-84Z'}


def flesh(d, paint, inner=''):
    """A shape that runs into others of the same hide, so it has no highlight."""
    return cel(d, (paint[0], paint[1], paint[0]), 3, inner)


def one_hide(trunk, *limbs):
    """Parts that share one outline with `trunk`: their outlines lie behind it, so the joints show no seam."""
    edges = [Part(f'{limb.name}_edge', limb.name, art=silhouette(limb.art, 6.6), outlined=False) for limb in limbs]
    return [*edges, trunk, *(replace(limb, art=unline(limb.art), outlined=False) for limb in limbs)]


def leg(name, at, coat, thigh, shin, length):
    """`thigh` is a shape, and `shin` a shape with its trimmings. Far legs are in shade, and bend under their thighs."""
    far = name.endswith('far')
    coat = dim(coat) if far else coat
    upper = Part(f'thigh_{name}', 'beast', at, flesh(thigh, coat))
    lower = Part(f'shin_{name}', upper.name, (0, length), flesh(shin[0], coat) + shin[1])
    return [lower, upper] if far else [upper, lower]


def legs(**turns):
    """Pose entries from each named leg's (thigh, shin) turns."""
    return {f'{bone}_{name}': turn for name, both in turns.items() for bone, turn in zip(('thigh', 'shin'), both)}


@dataclass
class Horse:
    """A breed and its harness. Each piece of harness is drawn over the part that it is named after."""
    coat: tuple
    mane: tuple
    bridle: tuple = CRIMSON
    muzzle: str = '#dcb4a8'
    sock: tuple = None
    cut: str = 'flowing'
    markings: str = ''
    blaze: bool = False
    back: str = ''
    neck: str = ''
    brow: str = ''

    def skulls(self):
        ear = cel('M-8,4Q-13,-14 -3,-26Q10,-14 8,4Z', self.coat, 2, fill('M-3,2Q-6,-8 -2,-16Q4,-8 3,2Z', '#e8a79c'))
        features = (fill(oval(58, 26, 24, 26), self.muzzle) + self.blaze * line('M26,-24Q44,-6 60,8', WHITE, 12)
                    + line('M44,-4Q30,10 29,34M32,14Q4,26 -18,-2', self.bridle[0], 5) + fill(oval(55, 15, 3, 4.4), INK)
                    + line('M40,28Q48,34 60,31'))
        forelock = cel('M-4,-30Q16,-46 34,-22Q24,-24 20,-16Q10,-24 -4,-22Z', self.mane, 2)
        blank = (put(ear, 14, -26, 14) + cel(SKULL, self.coat, 5, features) + (self.brow or forelock)
                 + put(ear, -7, -22, -14) + studs([(31, 15)], 4))
        return {mood: blank + put(Eyes(WOOD, 2, 1.6).one(mood), 11, -1, scale=.85) for mood in MOODS}

    def leg(self, name, x, girth):
        hoof = (cel('M-10,20H10Q15,25 16,33H-11Z', SOOT, 2)
                + (cel(box(-10.5, 13, 21, 9, 4), self.sock, 1) if self.sock else ''))
        return leg(name, (x, 18), self.coat, limb(31, girth, 10), (limb(18, 9.6, 8.4), hoof), 31)

    def parts(self, x=-20, scale=1):
        tail = cel('M4,-4C-14,-26 -40,-16 -42,8Q-42,26 -58,32Q-46,38 -36,32Q-38,44 -46,50C-16,50 -12,22 -10,10'
                   'Q-6,2 4,8Z', self.mane, 4, line('M-14,-6Q-32,-6 -32,20', self.mane[2]))
        neck = (flesh(NECK, self.coat, fill('M46,-50Q30,-30 22,20H50ZM0,-50Q10,-26 36,-26L46,-50Z', self.coat[1]))
                + cel(MANES[self.cut], self.mane, 3) + self.neck)
        return [Part('mount', ROOT, (x, 0), scale=scale), *self.leg('hind_far', -26, 17), *self.leg('fore_far', 58, 13),
                Part('tail', 'beast', (-66, -18), tail, tip=(-50, 40)),
                *one_hide(Part('beast', 'mount', (0, -83), cel(BARREL, self.coat, 8, self.markings)),
                          *self.leg('hind', -48, 21), *self.leg('fore', 38, 17),
                          Part('neck', 'beast', (54, -12), neck)),
                Part('harness', 'beast', art=self.back), Part('skull', 'neck', (26, -56), self.skulls(), switch='face')]


def saddle(paint):
    return cel('M-40,-48Q-30,-32 -8,-32Q12,-32 20,-44Q28,-26 14,-12Q-10,-4 -32,-12Q-44,-26 -40,-48Z', paint, 3)


def blanket(paint, trim, detail=''):
    cloth = 'M-48,-36Q-10,-26 26,-34L24,12Q-12,22 -50,10Z'
    return cel(cloth, paint, 4, detail + line('M26,-34L24,12Q-12,22 -50,10L-48,-36', trim[0], 9))


def breast_strap(paint, tassel=None):
    strap = cel('M-22,-20Q0,-2 31,-12L29,-1Q-4,10 -25,-10Z', paint, 2, studs([(-10, -7), (4, -3), (18, -4)], 2))
    return strap + (cel('M24,4Q36,16 32,28L25,24L18,29Q12,16 24,4Z', tassel, 2) + cel(oval(24, 4, 5), GOLD, 2)
                    if tassel else '')


HORSE_AT_REST = dict(neck=10, skull=-4) | legs(hind=(16, -16), hind_far=(-6, 6), fore=(3, -3), fore_far=(-20, 26))
GATHER = dict(beast=(-9, -10, -6), neck=-2, skull=8, torso=-8, head=5) | legs(
    hind=(6, -6), hind_far=(-2, 2), fore=(-34, 60), fore_far=(-14, 40))
REAR = dict(beast=(-27, -16, -20), neck=10, skull=6, torso=12, head=4) | legs(
    hind=(34, -10), hind_far=(22, 0), fore=(-52, 84), fore_far=(-30, 76))
SPRING = dict(beast=(5, 18, 3), neck=52, skull=-26, hips=(0, 20, -6), torso=10, head=-12, face='fierce') | legs(
    hind=(30, 6), hind_far=(20, 6), fore=(-22, 12), fore_far=(-32, 20))
STOOP = SPRING | dict(beast=(7, 22, 5), neck=60, torso=14)
STEADY = dict(neck=42, skull=-20)


def pacing(lags, swing, fold, rock, bounce, cycles=1):
    """A gait. `lags` are the delays of `LEGS`, in cycles."""
    def offsets(t):
        t *= cycles
        pose = dict(beast=(rock * wave(t, 1, .55), 0, bounce * (wave(t, 1 if rock > 2 else 2, .3) - .4)),
                    neck=4 - rock * 1.3 * wave(t, 1, .65) + 2 * wave(t, 2), skull=-4 + 3 * wave(t, 1, .8),
                    tail=rock * 4)
        for name, lag in zip(LEGS, lags):
            lifted = max(0, -wave(t, 1, lag))
            front = name.startswith('fore')
            pose[f'thigh_{name}'] = -swing * math.cos(math.tau * (t - lag)) - lifted * fold * (.4 if front else .2)
            pose[f'shin_{name}'] = lifted * fold * (1 if front else .6)
        return pose
    return offsets


def canter(cycles=1):
    return pacing((0, .12, .42, .56), 32, 72, 5, 5, cycles)


def trot(cycles=1):
    return pacing((0, .5, .5, 0), 22, 62, 1, 2.5, cycles)


def riding(t):
    return dict(hips=(0, 0, 2.4 * wave(t, 1, .45)), torso=6 - 5 * wave(t, 1, .62), head=-4 + 2 * wave(t, 1, .7),
                near=3 * wave(t, 1, .8), far=2 * wave(t, 1, .8))


def grazing(t):
    """A mount at a halt nods, and paws the ground once."""
    paw = math.sin(math.pi * min(1, max(0, (t - .15) / .35))) ** 2
    return dict(beast=(0, 0, .8 * wave(t, 2)), neck=2.5 * wave(t, 1, .1), skull=2.5 * wave(t, 2, .3),
                tail=7 * wave(t, 2), thigh_fore_far=-40 * paw, shin_fore_far=66 * paw)


def collapse(drop):
    """A mount flat on its belly, `drop` lower than it stood."""
    return dict(beast=(3, 0, drop), neck=66, skull=-36, tail=-10, face='dead') | legs(
        hind=(74, 12), hind_far=(80, 6), fore=(-80, -8), fore_far=(-86, -4))


def mounted(rig, raised, dropped, gait=None, period=.6, drop=48, thrown=(-88, -58, 42), rear=REAR):
    """The five movements of a rider besides the attacks. `thrown` is where the rider ends up, from the saddle."""
    passenger = passenger_grip(rig)
    glad, hurt = raised | dict(face='glad'), dict(face='hurt')
    down = collapse(drop) | dropped | dict(man=thrown, root=(0, 44, 0), shadow=(0, 0, 0, 1.6, 1))
    pawing = rear | glad | legs(fore=(-24, 60), fore_far=(-62, 90))
    return dict(
        idle=Move(layer=carrying(layered(breathing, grazing, blinking), passenger), seconds=2.4),
        walk=Move(layer=carrying(layered(gait or canter(), riding), passenger), seconds=period, wind=6),
        celebrate=Move([(0, dict(face='glad')), (.3, rear | glad), (.46, pawing), (.62, rear | glad),
                        (.82, glad | dict(beast=(3, 0, 4), neck=20), strike), (1, dict(face='glad'))], seconds=1.3),
        be_attacked=Move([(0, hurt), (.22, nudge(rig.rest | GATHER, hurt | dict(torso=-12, head=-14)), settle),
                          (.66, hurt | dict(beast=(2, -3, 2), torso=5)), (.82, {})], seconds=.45),
        die=Move([(0, hurt), (.28, rear | raised | hurt | dict(man=(-16, -8, -14)), settle),
                  (.56, down | dict(man=(-64, -52, -30), neck=20), strike), (.7, down, strike),
                  (.8, nudge(down, dict(man=(4, 0, -8), neck=-6)), settle), (.9, down, strike)],
                 [dust(.56, -70, -40, 1.1), dust(.56, 70, 40, 1.1)], seconds=.95, wind=0))
