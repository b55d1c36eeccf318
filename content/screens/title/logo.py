"""The game's name in its own carved capitals, before a shield and crossed swords."""
from kit import pieces
from kit.icons import *

# (width, outline) of each capital, 100 high and standing on y = 0. A hole winds against its letter.
CAPITALS = {
    'V': (92, 'M-4-100H38L32-88 47-38 62-88 56-100H96L86-86 58 0H34L6-86Z'),
    'E': (70, 'M0-100H68V-70L58-77H34V-61H56V-39H34V-23H60L70-31V0H0L7-12V-88Z'),
    'X': (84, 'M-2-100H38L35-91 43-72 51-91 48-100H86L76-88 58-51 78-12 88 0H46L50-9 42-28 '
              '34-9 38 0H-2L8-12 26-51 8-88Z'),
    'M': (106, 'M0-100H34L53-56 72-100H106L99-88V-12L106 0H68L73-11V-54L58-20H48L33-54V-11L38 0H0L7-12V-88Z'),
    'O': (86, 'M43-102C102-102 102 2 43 2C-16 2-16-102 43-102ZM43-78C21-78 21-22 43-22C65-22 65-78 43-78Z'),
    'R': (84, 'M0-100H44C86-100 88-54 61-44L77-12 88 0H54L38-38H34V-12L41 0H0L7-12V-88Z'
              'M34-79V-58H40C55-58 55-79 40-79Z')}
GAP, BEND = 5, 1500  # the word follows an arc of this radius


def on_arc(word, draw):
    """`draw(outline)` for each capital, the first and last somewhat larger."""
    scales = [1.26 if i == 0 else 1.12 if i == len(word) - 1 else 1 for i in range(len(word))]
    widths = [CAPITALS[letter][0] * scale + GAP for letter, scale in zip(word, scales)]
    x, art = -sum(widths) / 2, ''
    for letter, scale, width in zip(word, scales, widths):
        middle, (own_width, outline) = x + width / 2, CAPITALS[letter]
        art += at(middle, middle ** 2 / (2 * BEND), at(-own_width / 2, 50, draw(outline)), s=scale,
                  r=math.degrees(middle / BEND))
        x += width
    return art


def gilded(outline):
    face = fade(box(-10, -104, 130, 108), '#fffbd8', (GOLD[0], 1, .48), ('#f7a928', 1, .52), '#ffc843')
    bevel = at(2.5, 3, line(outline, WHITE, 4, .85)) + at(-2, -3.5, line(outline, '#c8641a', 5, .8))
    return line(outline, '#5a1c10', 7) + clip(outline, face, bevel)


def wordmark(word='VEXMOOR'):
    def backing(colour, width):
        return on_arc(word, lambda outline: line(outline, colour, width) + fill(outline, colour))

    return (at(0, 9, backing(INK, 32)) + backing(INK, 32) + at(0, 7, backing(CRIMSON[1], 21)) + backing(CRIMSON[0], 21)
            + at(0, 6, backing('#5a1c10', 7)) + on_arc(word, gilded))


def logo():
    blades = pair(at(0, 0, put(sword(62), 0, -2, scale=3.6), r=52))
    arms = put(shield(), 0, -12, scale=5.6) + put(crown(), 0, -122, scale=1.9)
    glints = each(sparkle(*glint) for glint in ((-318, -34, 20), (96, -50, 15), (300, 62, 12)))
    return put(blades + arms + put(pieces.ribbon(196, '六国征战', 30, BLUE), 0, 106, scale=1.4) + wordmark() + glints,
               scale=.86)
