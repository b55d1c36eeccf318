"""The body that every person shares.

The hands are posed and the arms follow. The bones `near` and `far` are the two grips, posed as (turn, x, y) from the
middle of the belt, where the shoulders are at y -47 and the chin at y -56. A grip may instead ride on the other one.
"""
from dataclasses import dataclass

from pen import *
from units.lib.rig import ROOT, Arm, Link, Part

LEATHER = ('#74482a', '#4f2f1a', '#a06c40')
BRONZE = ('#e0a040', '#a86a24', '#ffdc8a')
STRAW = ('#e9c672', '#c2943f', '#fbe7a6')
NAVY = ('#34457e', '#232c58', '#5c74b8')
TEAL = ('#27a5a8', '#17727e', '#74dcd4')
SKIRTS = {'tunic': 'M-26,-14H26Q35,0 35,12Q0,23 -35,12Q-35,0 -26,-14Z',
          'robe': 'M-26,-14H26Q36,8 40,30Q0,41 -40,30Q-36,8 -26,-14Z',
          'tails': 'M-26,-14H26Q34,-2 35,10L14,13L8,-2L0,16Q-22,30 -46,26Q-36,4 -26,-14Z'}
CHEST = 'M-27,-54Q0,-70 25,-54Q34,-34 26,-10H-26Q-34,-34 -27,-54Z'
HEM = 'M-35,11Q0,22 35,11'
THIGH_LENGTH = 30
SHOOTER_PLACE = (ROOT, (0, 0), .92)  # a battle shows shooters a tenth larger than footmen


def dim(paint):
    """Limbs on the far side sit in shade."""
    return mix(paint[0], paint[1], .75), mix(paint[1], INK, .2), paint[0]


def scales(x, y, columns, rows, colour, size=10):
    return line(each(f'M{x + size * (c + r % 2 / 2)},{y + r * size * .72}q{size / 2},{size * .9} {size},0'
                        for r in range(rows) for c in range(columns)), colour, 1.6)


def torso(chest, skirt, belt, chest_detail='', skirt_detail='', cut='tunic', buckle=GOLD):
    return (cel(SKIRTS[cut], skirt, 4, skirt_detail) + cel(CHEST, chest, 6, chest_detail)
            + cel('M-29,-19Q0,-13 29,-19V-8Q0,-2 -29,-8Z', belt, 2)
            + (cel(oval(8, -10, 8), buckle, 2, studs([(8, -10)], 2.4, belt)) if buckle else ''))


def scarf(paint):
    return cel('M-24,-62H26Q26,-46 9,-40Q-16,-44 -24,-62Z', paint, 3)


def pauldron(paint, trim=GOLD):
    return (cel('M-15,2H15L14,14Q0,19 -14,14Z', paint, 2)
            + cel('M-16,5C-19,-19 19,-19 16,5Q0,11 -16,5Z', paint, 3, line('M-16,4Q0,10 16,4', trim[0], 6)))


def cape(paint, detail=''):
    cloth = 'M14,-6Q-22,-10 -38,14Q-48,34 -66,42Q-58,52 -44,50Q-44,62 -34,68Q-4,64 14,44Z'
    return Part('cape', 'torso', (-14, -52), cel(cloth, paint, 6, line('M-14,8Q-26,36 -42,50', paint[1], 3) + detail),
                tip=(-44, 56))


def plume(paint, at):
    hair = 'M4,2C8,-22 -22,-32 -40,-16Q-50,-6 -64,-8Q-58,2 -47,2Q-52,11 -62,15Q-40,21 -30,8Q-20,-2 -6,8Z'
    return Part('plume', 'head', at, cel(hair, paint, 4, line('M-4,-4Q-22,-20 -40,-2', paint[1], 2)), tip=(-55, 0))


def ribbons(paint, at, name='ribbons'):
    """The two loose ends of a headband."""
    ends = (cel(taper((0, 0, 3), (-16, 10, 6), (-26, 28, 6), (-42, 38, 1)), dim(paint), 2)
            + cel(taper((0, 0, 3), (-18, -4, 6), (-36, 6, 6.5), (-56, 4, 1)), paint, 2))
    return Part(name, 'head', at, ends, tip=(-46, 16))


def feather(paint, *knots):
    spine = spline([knot[:2] for knot in knots])
    return cel(taper(*knots), paint, 2, line(poly(spine)[:-1], paint[1], 1.6))


@dataclass
class Outfit:
    """What the limbs wear."""
    sleeve: tuple
    cuff: tuple
    trousers: tuple
    boots: tuple
    hands: tuple = SKIN
    pad: str = ''  # worn on each shoulder
    brawn: float = 0
    boot_top: tuple = None

    def boot(self):
        shoe = 'M-11,-25H10V-15C19,-15 25,-10 25,-3Q25,0 21,0H-10Q-13,0 -13,-5Z'
        return (cel(shoe, self.boots, 3, line('M-14,-1H26', PARCHMENT[1], 6))
                + cel(box(-13, -28, 26, 9, 4), self.boot_top or self.cuff, 2))

    def leg(self, side, x):
        return [Part(f'leg_{side}', 'man', art=cel(limb(THIGH_LENGTH, 14, 11), self.trousers)),
                Part(f'foot_{side}', 'man', (x * 1.6, 0), self.boot()),
                Link(f'leg_{side}', ('hips', (x, 0)), (f'foot_{side}', (0, -22)), THIGH_LENGTH)]

    def seated_leg(self):
        return Part('leg_near', 'hips', (-6, 6),
                    put(cel(limb(22, 14, 12), self.trousers), turn=-34) + put(self.boot(), 12, 48, 6))

    def arm(self, side, x):
        upper = cel(limb(20, 11 + self.brawn, 9 + self.brawn), self.sleeve, 3) + self.pad
        fore = put(cel(limb(13, 8.5 + self.brawn, 10 + self.brawn / 2), self.cuff, 3), 0, -21)
        return [Part(f'fore_{side}', 'torso', art=fore), Part(f'arm_{side}', 'torso', art=upper), Arm(side, (x, -47))]

    def fist(self, side):
        knuckles = line('M3,-4h9M3,3h9', mix(self.hands[1], INK, .3), 1.8)
        return Part(f'hand_{side}', side, art=cel(box(-11, -10.5, 22, 21, 9), self.hands, 3, knuckles))


def grip(side, art='', parent='torso'):
    """What a hand holds. A dict of drawings follows the `ammo` switch."""
    return Part(side, parent, art=art, switch='ammo' if isinstance(art, dict) else None)


def person(body, faces, outfit, far=(), held=(), behind=(), worn=(), carried=(), place=(ROOT, (0, 0), 1), seated=False):
    """The pieces of a person, back to front.

    `far` is a grip that stays behind the body, `carried` one in front of the legs and `held` those in front of
    everything but the near hand. `behind` and `worn` are loose parts at the very back and over the head. `place` is
    the (bone, position, scale) of the soles, or of the seat for someone `seated`.
    """
    parent, at, scale = place
    far_fist = [outfit.fist('far')]
    legs = [outfit.seated_leg()] if seated else [*outfit.leg('far', 13), *outfit.leg('near', -13)]
    far_in_front = any(getattr(part, 'name', None) == 'far' for part in held)
    return [Part('man', parent, at, scale=scale), Part('hips', 'man', (0, 0 if seated else -48)), *behind,
            *outfit.arm('far', 22 + outfit.brawn), *far, *([] if far_in_front else far_fist), *legs,
            Part('torso', 'hips', art=body), *carried, Part('head', 'torso', (2, -60), faces, switch='face'), *worn,
            *outfit.arm('near', -26 - outfit.brawn), *held, *(far_fist if far_in_front else []), outfit.fist('near')]
