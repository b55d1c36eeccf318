"""The content pipeline, run on small modules in a copy of itself."""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path
from xml.etree import ElementTree

from PIL import Image

CONTENT = Path(__file__).resolve().parents[2] / 'content'
PRELUDE = """\
from pen import *
from pipeline.armature import *
from pipeline.layout import *
from pipeline.picture import Picture

def square(colour, side=10, **options):
    return Picture(fill(box(0, 0, side, side), colour), side, side, **options)

def build(assets):
"""
RED, BLUE = (255, 0, 0, 255), (0, 0, 255, 255)


class PipelineTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.sources, self.out = self.root / 'content', self.root / 'assets'
        shutil.copytree(CONTENT / 'pipeline', self.sources / 'pipeline')
        for name in ('build.py', 'pen.py'):
            shutil.copy(CONTENT / name, self.sources)

    def module(self, name, body):
        (self.sources / f'{name}.py').write_text(PRELUDE + textwrap.indent(textwrap.dedent(body), '    '))

    def build(self, succeeds=True, cache='cache'):
        result = subprocess.run([sys.executable, '-B', self.sources / 'build.py', '--out', self.out, '--jobs', '2'],
                                env={**os.environ, 'VEXMOOR_CONTENT_CACHE': str(self.root / cache)},
                                capture_output=True, text=True, check=False)
        self.assertEqual(result.returncode == 0, succeeds, result.stderr)
        return result.stdout + result.stderr

    def frames(self):
        return {frame.get('name'): frame.attrib for frame in ElementTree.parse(self.out / 'all.plist').getroot()}

    def pixel(self, path, x=0, y=0):
        with Image.open(self.out / path) as image:
            return image.convert('RGBA').getpixel((x, y))

    def test_modules_share_an_atlas_of_trimmed_and_extruded_frames(self):
        self.module('a', "assets.atlas('all.plist').frame('solid.png', square('#ff0000'))")
        self.module('b', """
            atlas = assets.atlas('all.plist')
            atlas.frame('loose.png', Picture(fill(box(10, 20, 5, 5), '#0000ff'), 40, 40))
            atlas.frame('sliced.png', Picture(fill(box(10, 10, 5, 5), '#0000ff'), 30, 30, insets=8))""")
        self.build()
        solid, loose, sliced = (self.frames()[f'{name}.png'] for name in ('solid', 'loose', 'sliced'))
        self.assertEqual([loose[key] for key in ('left', 'top', 'w', 'h', 'fullW')], ['19', '39', '12', '12', '80'])
        self.assertEqual(self.pixel('all.png', int(loose['x']) + 1, int(loose['y']) + 1), BLUE)
        self.assertEqual(self.pixel('all.png', int(solid['x']) - 2, int(solid['y']) - 2), RED)
        self.assertEqual((sliced['w'], sliced['insets']), ('60', '8 8 8 8'))

    def test_only_what_changed_is_built_again_and_stale_files_go(self):
        (self.sources / 'colours.py').write_text("MAIN = '#ff0000'")
        (self.sources / 'theme.py').write_text('from colours import MAIN')
        self.module('a', "import theme\nassets.picture('a.png', square(theme.MAIN))")
        self.module('b', "print('b ran', flush=True)\nassets.picture('b.png', square('#ff0000'))")
        self.assertIn('b ran', self.build())
        self.assertIn(' 0 files written', self.build())

        (self.sources / 'colours.py').write_text("MAIN = '#0000ff'")
        self.assertNotIn('b ran', self.build())
        self.assertEqual(self.pixel('a.png'), BLUE)

        (self.sources / 'b.py').unlink()
        self.build()
        self.assertFalse((self.out / 'b.png').exists())

    def test_a_broken_module_is_named_and_keeps_its_frames_while_the_rest_is_built(self):
        self.module('fragile', "assets.atlas('all.plist').frame('old.png', square('#ff0000'))")
        self.build()
        self.module('fragile', 'undefined()')
        self.module('sound', "assets.atlas('all.plist').frame('new.png', square('#0000ff'))")
        self.assertIn('FAILED fragile', self.build(succeeds=False))
        self.assertEqual(self.frames().keys(), {'old.png', 'new.png'})

    def test_conflicts_are_errors(self):
        self.module('a', "assets.atlas('all.plist').frame('x.png', square('#ff0000'))")
        for complaint, body in (
                ('"x.png" is already declared by a', "assets.atlas('other.plist').frame('x.png', square('#0000ff'))"),
                ('has density 1', "assets.atlas('all.plist', 1).frame('y.png', square('#0000ff'))"),
                ('overfull', "assets.atlas('all.plist').frame('y.png', Picture('', 2100, 4, insets=1))"),
                ("has no key ['colour']", "Text('Label', (0, 0), colour='#ffffff')")):
            with self.subTest(complaint):
                self.module('b', body)
                self.assertIn(complaint, self.build(succeeds=False))

    def test_two_builds_from_nothing_give_the_same_bytes(self):
        self.module('a', """
            art = each(cel(oval(9, 9, 8), paint) for paint in {BLUE, GOLD, JADE, WOOD}) + glow(9, 9, 9, WHITE, .3)
            assets.layout('a.ExportJson', ImageView('Icon', (0, 0), image=Picture(art, 18, 18)))""")
        results = []
        for cache in ('first', 'second'):
            self.build(cache=cache)
            results.append({path.name: path.read_bytes() for path in self.out.iterdir()})
            shutil.rmtree(self.out)
        self.assertIn('a0.png', results[0])
        self.assertEqual(*results)

    def test_an_armature_is_exported_upright_with_baked_eases_and_closed_loops(self):
        self.module('a', """
            rig = Armature('Rig')
            rig.bone('arm', 'body', (5, -30), fill(box(-5, 0, 10, 40), INK))
            rig.bone('body', None, (0, -20), fill(box(-20, -40, 40, 60), INK))
            rig.movement('wave', 1, loop=True).pose(.5, {'arm': (90, 0, -10)}, 'in').event(.5, 'hit')
            assets.armature('Rig.ExportJson', rig)""")
        self.build()
        rig = json.loads((self.out / 'Rig.ExportJson').read_text())
        body, arm = rig['bones']
        self.assertEqual((body['name'], rig['bounds'], arm['pose'][:2]), ('body', [-20, 0, 40, 60], [5, 30]))
        self.assertAlmostEqual(arm['displays'][0]['anchor'][1], 42 / 44, 3)  # two points of margin all round
        keys = rig['movements'][0]['tracks']['arm']
        self.assertIn([.5, 5, 40, 90, 1, 1, 1, 0, 0], keys)
        self.assertEqual(keys[-1], [1, *keys[0][1:]])
        halfway = min(keys, key=lambda key: abs(key[0] - .25))
        self.assertLess(halfway[3], 25)


if __name__ == '__main__':
    unittest.main()
