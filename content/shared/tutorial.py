"""What the tutorial points with: the ring, the arrow, the gloved hand and the notes on newly opened places."""
from kit import icons, pieces
from kit.notes import bubble
from pen import *
from pipeline.picture import Picture

RING = 54
NOTE = (232, 96)


def ring_of_light():
    d = oval(0, 0, RING)
    halo = fade(oval(0, 0, RING + 16), (GOLD[0], 0, .55), (GOLD[0], .7, .77), (GOLD[0], 0, 1), radial=True)
    glints = each(sparkle(x, y, 11 if i % 2 else 7) for i, (x, y) in enumerate(ring(4, RING, .5)))
    return Picture.centred(halo + line(d, INK, 9, .75) + line(d, GOLD[0], 5.5) + line(d, GOLD[2], 2) + glints,
                           2 * (RING + 16))


def arrow():
    """Drawn at twice the size at which it is shown."""
    d = 'M-22-68H22Q28-68 28-62V-8H50Q60-8 54 1L6 60Q0 67-6 60L-54 1Q-60-8-50-8H-28V-62Q-28-68-22-68Z'
    gloss = fill('M-20-60H-4V0H-42L-20 0Z', GOLD[2], .7) + fill('M-44 0H-4V46Z', GOLD[2], .45)
    return Picture.centred(line(d, WHITE, 20) + solid(d, (GOLD[0], AMBER[1], GOLD[2]), gloss, sh=(9, 7), w=5.5, hi=3),
                           136, 156)


def hand():
    """A white glove whose fingertip is at the picture's top left corner."""
    index = box(-8, 0, 16, 56, 8)
    fist = (box(6, 27, 14, 30, 7) + box(18, 31, 13, 28, 6.5) + box(29, 37, 12, 26, 6)
            + 'M-8 44H41V60Q41 76 30 80H2Q-8 74-8 62Z')
    thumb = taper((4, 74, 8), (-10, 61, 8), (-19, 48, 6.5)) + oval(-19, 48, 6.6)
    creases = line('M8 31V48M19.5 35V50M30.5 41V53M-8 50V58', IVORY[1], 2.2)
    glove = (line(thumb, INK, 6) + solid(index + fist, IVORY, creases, sh=(3, 3))
             + solid(thumb, IVORY, sh=(0, 0), w=0, hi=0))
    cuff = solid(box(-4, 78, 40, 15, 5), CRIMSON, line('M-4 82H36', GOLD[0], 2), sh=(2, 3)) + pieces.stud(27, 87)
    return Picture(at(9, 8, glove, cuff, r=-32, s=1.05), 104, 108)


def build(assets):
    assets.atlas('tutorial.plist').frames({
        'tutorial_circle.png': ring_of_light(),
        'tutorial_arrow_down.png': arrow(),
        'tutorial_finger.png': hand(),
        'tutorial_pvp_unlock_tip.png': bubble(NOTE, 135, icons.swords(), '竞技场已开放', '去和其他战队较量吧'),
        'tutorial_trial_unlock_tip.png': bubble(NOTE, 97, icons.crown(), '试炼已开放', '通过试炼赢取奖励'),
        'tutorial_draw_card_tip.png': bubble(NOTE, 116, icons.coin(), '金币充足', '来一次十连抽吧')})
