"""A steppe bowman in a fur hat on a stocky dun pony, who shoots burning arrows."""
from pen import *
from units.lib.attacks import bowshot
from units.lib.body import *
from units.lib.effects import Flash, flame, gleam
from units.lib.faces import Eyes, heads, moustache
from units.lib.figure import Figure, Portrait
from units.lib.mounts import *
from units.lib.publish import publish
from units.lib.rig import Rig
from units.lib.weapons import arrow, bow, bowstring, quiver

DUN = ('#e3bd78', '#b98c4c', '#fae2ac')


def head():
    tufts = blobs(*((x, -66 - 7 * (1 - (x / 50) ** 2) - x * .05, 12) for x in range(-42, 48, 14)),
                  (-44, -48, 13), (-42, -32, 13), (-42, -16, 12))
    hat = (cel(taper((2, -108, 3), (0, -122, 5), (-2, -134, .6)), GOLD, 1)
           + cel('M-40,-70Q-30,-100 2,-114Q34,-100 44,-72Z', FLAME, 6,
                 line('M2,-114L-14,-70M2,-114L22,-70', GOLD[0], 3))
           + solid(tufts, IVORY, line('M-34,-66l3,5M-12,-74l2,6M14,-76l1,6M36,-72l-1,6M-44,-40l4,4', IVORY[1], 2), w=3))
    whiskers = (moustache(SOOT, (1, 0, 1.4), (13, 1, 2.8), (19, 10, 2.4), (18, 22, .5))
                + cel('M15,-2h10l-5,12Z', SOOT, 0))
    return heads(Eyes(WOOD, 3, 3.4, droop=5), 'smirk', whiskers + hat, TAN, 'plump')


def figure():
    pattern = line('M-44,-2l9,-9l9,9l9,-9l9,9l9,-9l9,9l9,-9', GOLD[0], 3)
    bedroll = cel(oval(-54, -42, 15), PARCHMENT, 3, line('M-54,-42a3,3 0 1 1 5,3a8,8 0 1 1 -2,-13', WOOD[0], 2))
    pony = Horse(DUN, SOOT, LEATHER, '#8a6a52', SOOT, 'cropped', neck=breast_strap(LEATHER, FLAME),
                 back=bedroll + blanket(CRIMSON, NAVY, pattern) + saddle(LEATHER))
    stave = cel(taper((0, 0, 5), (5, -16, 6), (0, -34, 5.5), (-18, -48, 4), (-18, -58, 3.2), (-4, -68, 1.5)), AMBER, 2,
                line('M-30,-58H4M-10,-18H16', CRIMSON[0], 7))
    body = torso(BLUE, BLUE, FLAME, line('M-8,-62L-8,-46L22,-40V-16', GOLD[0], 5), line(HEM, IVORY[0], 10),
                 buckle=STEEL)
    fire_arrow = arrow(92, FLAME, FLAME) + put(flame(), 94, -8, -24, .62)
    rig = Rig([*pony.parts(scale=.86),
               *person(body, head(), Outfit(BLUE, IVORY, LEATHER, CRIMSON, TAN),
                       behind=[quiver(LEATHER, IVORY), ribbons(CRIMSON, (-4, -108))],
                       carried=bowstring((-19, -51)),
                       held=bow(stave, {'loaded': arrow(92, IVORY), 'fire': fire_arrow}),
                       place=('beast', (-14, -36), .96), seated=True)],
              HORSE_AT_REST | dict(neck=26, skull=-12, far=(-2, 78, -44), nock=(0, -26, 0), near=(0, -48, 0)), 78, -14)
    moves = mounted(rig, dict(far=(-16, 84, -62)), dict(far=(-4, -40, -20), ammo='spent'), period=.5)
    ducking = dict(neck=54, skull=-26)
    burst = Flash(flame(), .6, .24, 'far', (40, -8), (.8, 1.5), (30, -6), turn=-70)
    moves |= dict(normal_attack=bowshot((6, 72, -44), .54, body=(ducking, ducking)),
                  skill_attack=bowshot((3, 74, -50), .6, 'fire', (GATHER | ducking, GATHER | ducking),
                                       [gleam(.2, 'far', (50, -6), FLAME[2]), burst]))
    return Figure(rig, (216, 264), moves, Portrait(LEAF, dict(neck=44, far=(4, 80, -22)), focus=(2, -50), span=162),
                  ('far', (10, -3)), (put(arrow(80, IVORY), -50), put(fire_arrow, -60)))


def build(assets):
    publish(assets, 'CavalryArcher', figure())
