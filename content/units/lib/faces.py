"""Heads. The pivot is the chin; the face spans x -40 to 47, the eyes are at y -32 and a hat's brim at y -60."""
import math
from dataclasses import dataclass

from pen import *

MOODS = ('calm', 'blink', 'fierce', 'glad', 'hurt', 'dead')
PALE = ('#fbd9b8', '#e6ae88', '#fff0dc')
BRONZED = ('#bd7c4c', '#955731', '#dba070')
THROAT, TONGUE = ('#6a1618',) * 3, '#f07a6a'

JAWS = {
    'round': 'M-40,-44C-40,-70 -20,-82 4,-82C30,-82 45,-68 45,-44C45,-36 48,-30 47,-21C45,-4 28,4 8,4'
             'C-18,4 -40,-8 -40,-44Z',
    'square': 'M-40,-44C-40,-70 -20,-82 4,-82C30,-82 46,-68 46,-44Q49,-22 46,-8Q42,6 22,6H-4C-30,4 -40,-14 -40,-44Z',
    'slim': 'M-40,-44C-40,-70 -20,-82 4,-82C30,-82 45,-68 45,-44C45,-36 47,-30 45,-22C41,-8 28,4 15,5'
            'C-12,2 -40,-10 -40,-44Z',
    'bald': 'M-41,-44C-48,-82 -22,-98 4,-98C34,-98 50,-78 45,-44C45,-36 49,-30 48,-21C46,-4 28,4 8,4'
            'C-18,4 -38,-8 -41,-44Z',
    'plump': 'M-40,-44C-40,-70 -20,-82 4,-82C30,-82 44,-68 44,-44C46,-36 54,-28 52,-16C48,2 28,7 6,7'
             'C-24,7 -42,-8 -40,-44Z'}

MOUTHS = {
    'smirk': line('M8,-12Q19,-5 29,-13', width=2.8) + line('M6,-10l3,-4', width=2),
    'stern': line('M9,-8Q19,-13 29,-9', width=3),
    'lips': fill('M11,-11Q16,-15 19,-12Q23,-15 27,-12Q20,-2 11,-11Z', '#d8453e')
            + line('M9,-12Q19,-7 28,-13', width=1.8),
    'grin': cel('M6,-14Q18,-16 30,-15Q28,-2 18,-2Q8,-2 6,-14Z', THROAT, 0,
                fill(oval(16, -2, 8, 5), TONGUE) + fill(box(4, -18, 28, 7), WHITE)),
    'teeth': cel('M4,-15Q18,-12 32,-16Q31,-3 18,-3Q6,-3 4,-15Z', (WHITE,) * 3, 0,
                 line('M12,-16v14M19,-16v14M26,-16v14', width=1.2)),
    'buck': cel(box(14, -11, 10, 8, 2), (WHITE,) * 3, 0) + line('M7,-14Q19,-7 31,-14', width=2.8),
    'roar': cel('M3,-15Q18,-19 33,-16Q33,4 18,4Q3,4 3,-15Z', THROAT, 0,
                fill(oval(16, 4, 10, 7), TONGUE) + fill('M0,-20H36V-11L30,-8L27,-11H10L7,-7L0,-12Z', WHITE)),
    'laugh': cel('M4,-16Q18,-13 32,-17Q31,3 18,3Q6,3 4,-16Z', THROAT, 0,
                 fill(oval(17, 2, 9, 7), TONGUE) + fill(box(2, -19, 32, 8), WHITE)),
    'wince': cel('M5,-3Q5,-16 18,-15Q31,-17 31,-4Q18,-8 5,-3Z', (WHITE,) * 3, 0,
                 line('M12,-16v14M19,-16v14M25,-16v14', width=1.2)),
    'slack': cel('M16,-10H27V-1Q22,6 16,-1Z', (TONGUE,) * 3, 0) + line('M8,-8Q13,-14 18,-10T30,-11', width=2.8)}
MOOD_MOUTHS = {'fierce': 'roar', 'glad': 'laugh', 'hurt': 'wince', 'dead': 'slack'}


@dataclass
class Eyes:
    """A pair of eyes. `anger` slants lids and brows; `droop` lowers the lids."""
    iris: tuple = WOOD
    anger: float = 3
    brow: float = 2.8
    brow_colour: str = INK
    lash: bool = False
    droop: float = 0

    def one(self, mood, look=3):
        """The near eye, around its own centre."""
        anger = {'fierce': self.anger + 3, 'glad': -2, 'hurt': -4, 'dead': -4}.get(mood, self.anger)
        shut = {'blink': 'M-11,0Q0,8 10,1', 'glad': 'M-10,4Q0,-12 10,4', 'hurt': 'M-9,-8L9,1L-9,7',
                'dead': 'M-8,-7L8,9M8,-7L-8,9'}.get(mood)
        low = self.droop * .7
        brow = taper((-12, low - 17, .8), (-3, anger * .4 - 18 + low, self.brow * .9),
                     (12, anger * 1.5 - 17 + low, self.brow))
        return (line(shut, width=3.8) if shut else self._open(anger, look)) + (
            fill(brow, self.brow_colour) if self.brow else '')

    def _open(self, anger, look):
        lid = f'M-11,-3C-11,{self.droop - 13} -1,{anger - 16 + self.droop} 10,{anger - 7 + self.droop / 2}'
        white = lid + 'C13,5 8,12 0,12C-7,12 -11,6 -11,-3Z'
        toward = math.copysign(1, look)
        ball = (fill(oval(look, 1, 7.8, 10), self.iris[1]) + fill(oval(look, 5, 5.8, 5.4), self.iris[2])
                + fill(oval(look, .5, 4.4, 6.2), '#22140c') + put(line(lid, INK, 5, .18), 0, 2.5)
                + fill(oval(look - 3 * toward, self.droop * .4 - 2.5, 3) + oval(look + 3.4 * toward, 5.5, 1.3), WHITE))
        lashes = 'M-10,-6l-6,-4M-11,-2l-6,-1' if self.lash else ''
        return clip(white, fill(white, WHITE) + ball) + line(white, width=1.7) + line(lid + lashes, width=3.4)

    def pair(self, mood):
        return (put(self.one(mood), 2, -32)
                + f'<g transform="translate(33,-32) scale(-.78,.96)">{self.one(mood, -3)}</g>')


def heads(eyes, mouth, gear, skin=SKIN, jaw='round', marks='', beard='', back='', big_nose=False):
    """A whole head in every mood. From the back: `back`, the face with its `marks`, `beard`, the features, `gear`."""
    cheeks = fill(oval(-9, -15, 8, 4.5) + oval(40, -17, 5, 4), '#f0705a', .42)
    brim_shade = '' if jaw == 'bald' else fill('M-44,-90H50V-49Q0,-57 -44,-42Z', skin[1])
    blank = (back + cel(JAWS[jaw], skin, 4, cheeks + brim_shade + marks)
             + cel(oval(-35, -25, 8, 10), skin, 2, line('M-33,-29q-6,1 -2,8', skin[1])) + beard)
    crease = mix(skin[1], INK, .3)
    nose = (fill(oval(22, -23, 8, 6.4), mix(skin[0], '#e8604a', .3)) + line('M21,-30C33,-29 33,-16 19,-17', crease)
            + fill(oval(21, -25, 2.6, 1.6), skin[2]) if big_nose else line('M20,-25q6,3 0,6', crease, 2.2))
    return {mood: blank + eyes.pair(mood) + MOUTHS[MOOD_MOUTHS.get(mood, mouth)] + nose + gear for mood in MOODS}


def moustache(paint, *knots):
    """Two wings from under the nose; the (dx, dy, half width) knots describe the near one."""
    return each(cel(taper(*((20 + dx * side, dy - 17, width) for dx, dy, width in knots)), paint, 1)
                   for side in (.8, -1))
