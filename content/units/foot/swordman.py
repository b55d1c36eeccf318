"""An imperial swordsman with a beast-faced shield, which he also fights with."""
from pen import *
from units.lib.attacks import slash
from units.lib.body import *
from units.lib.effects import Flash, dust, gleam, impact, streaks
from units.lib.faces import Eyes, heads
from units.lib.figure import Figure, Portrait
from units.lib.gait import COIL, CROUCH, LUNGE, REACH, on_foot, shifted
from units.lib.motion import Move, settle, strike
from units.lib.publish import publish
from units.lib.rig import Rig
from units.lib.weapons import shaft


def helmet():
    return (cel('M-45,-56L-23,-58Q-17,-30 -25,-5Q-45,0 -58,-12Q-47,-30 -45,-56Z', BLUE, 4,
                line('M-58,-12Q-45,0 -25,-5', GOLD[0], 9) + studs([(-38, -40), (-28, -40), (-41, -28), (-29, -26)], 2))
            + cel('M-7,-96L-3,-110H7L11,-96Z', GOLD, 2) + cel(oval(2, -111, 6), GOLD, 2)
            + cel('M-46,-54C-50,-86 -24,-101 2,-101C30,-101 51,-85 48,-60Q0,-70 -46,-54Z', STEEL, 8,
                  line('M4,-101Q-12,-88 -12,-62', STEEL[1], 2) + line('M-35,-72Q-31,-86 -18,-91', WHITE, 5))
            + cel('M-49,-60Q-4,-76 50,-66Q54,-60 50,-56Q32,-61 20,-54Q0,-63 -48,-49Q-52,-54 -49,-60Z', GOLD, 2)
            + cel('M20,-90Q25,-80 33,-77Q31,-64 20,-58Q8,-64 6,-77Q15,-80 20,-90Z', GOLD, 2,
                  studs([(20, -72)], 4.2, CRIMSON)))


def sword():
    facets = (fill('M0,-130V0H20V-130Z', mix(*STEEL[:2], .7))
              + fill('M-20,-66L0,-82V-94L-20,-78ZM-20,-56L0,-72V-76L-20,-60Z', WHITE))
    return (cel('M-10,-18L-15,-100L0,-126L15,-100L10,-18Z', STEEL, 0, facets) + shaft(-14, 18, CRIMSON)
            + cel(oval(0, 20, 7), GOLD, 2)
            + cel('M-23,-27Q-12,-20 0,-28Q12,-20 23,-27Q24,-10 0,-10Q-24,-10 -23,-27Z', GOLD, 2,
                  studs([(0, -18)], 3, JADE)))


def shield():
    half = (fill(taper((2, -10, 2), (10, -18, 3.5), (19, -19, .5)), GOLD[0])
            + cel('M4,-4L18,-11Q19,1 10,1Q6,1 4,-4Z', IVORY, 0) + fill(oval(11, -3, 2.6), INK)
            + fill('M5,12h7l-3,11Z', WHITE))
    beast = (fill('M-15,10Q0,14 15,10Q12,25 0,25Q-12,25 -15,10Z', INK) + half + put(half, flip=True)
             + cel('M0,-1Q7,0 7,5Q14,4 17,8Q10,16 0,11Q-10,16 -17,8Q-14,4 -7,5Q-7,0 0,-1Z', GOLD, 0))
    return put(cel(oval(0, 0, 33, 39), GOLD, 3) + cel(oval(1, 0, 26, 32), CRIMSON, 5, put(beast, 2, -1)), 4, 0, 0, 1.08)


def shield_bash():
    sword_back = dict(near=(-70, -62, -36))
    bash = sword_back | dict(far=(-8, 76, -52, 1.25, 1.25))
    return Move([(.26, COIL | shifted(-14) | sword_back | dict(far=(-14, 18, -40))),
                 (.38, CROUCH | shifted(-18) | sword_back | dict(far=(0, 26, -42), face='fierce')),
                 (.48, LUNGE | shifted(22) | bash, strike), (.68, REACH | shifted(28) | bash, settle)],
                [gleam(.16, 'far', (18, -24), GOLD[2]), dust(.4, -40),
                 Flash(streaks(GOLD), .46, .22, at=(170, -80), grow=(1.3, 1.8), drift=(26, 0), behind=True),
                 impact(.48, 'far', (42, 0), size=1.3)], [.48])


def figure():
    body = torso(STEEL, BLUE, WOOD, scales(-35, -48, 7, 4, STEEL[1]), line(HEM, GOLD[0], 7) + line('M8,-4V20'))
    rig = Rig(person(body + scarf(CRIMSON), heads(Eyes(WOOD), 'grin', helmet()),
                     Outfit(BLUE, WOOD, PARCHMENT, SOOT, pad=pauldron(STEEL)), behind=[plume(CRIMSON, (0, -110))],
                     carried=[grip('far', shield())], held=[grip('near', sword())]),
              dict(near=(-16, -60, -26), far=(0, 50, -18)), 54)
    guard = dict(far=(-20, 16, -8))
    moves = on_foot(rig, dict(near=(-8, -62, -86), far=(14, 64, -50)), dict(near=(-4, -52, -60), far=(70, 14, -8)))
    moves |= dict(normal_attack=slash((0, -126), (COIL, LUNGE | guard, REACH | guard)), skill_attack=shield_bash())
    return Figure(rig, (162, 236), moves, Portrait(SKY, dict(near=(-4, -54, -8), far=(0, 52, -20))))


def build(assets):
    publish(assets, 'SwordMan', figure())
