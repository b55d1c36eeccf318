"""Real crashes: what they leave in the data folder, and what the next start does with it."""

import gzip
import os
import signal
import subprocess
import tempfile
import unittest
from pathlib import Path

PROGRAMS = Path(os.environ['VEXMOOR_BIN'])
BREAKPAD = Path(os.environ['VEXMOOR_BREAKPAD_TOOLS'])


def output_of(*command):
    """What a command prints."""
    return subprocess.run(command, capture_output=True, text=True, errors='replace', check=True).stdout


def store_symbols(program, store):
    """Files a program's symbols where the stack walker looks for them."""
    symbols = output_of(BREAKPAD / 'dump_syms', program)
    identifier = symbols.split(maxsplit=4)[3]
    folder = store / program.name / identifier
    folder.mkdir(parents=True)
    (folder / f'{program.name}.sym').write_text(symbols)


class CrashTest(unittest.TestCase):
    def setUp(self):
        self.data = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.drive = [PROGRAMS / 'vexmoor-drive', '--data-dir', self.data, '--no-draw']

    def test_the_minidump_names_the_crashing_function(self):
        program = PROGRAMS / 'crashing-game'
        self.assertNotEqual(subprocess.run([program, self.data], capture_output=True).returncode, 0)
        [dump] = self.data.glob('*.dmp')

        store_symbols(program, self.data / 'symbols')
        report = output_of(BREAKPAD / 'minidump_stackwalk', '-m', dump, self.data / 'symbols').splitlines()
        self.assertTrue(any(line.startswith('Crash|SIGSEGV') for line in report), report)
        innermost_frames = [line for line in report if line.startswith(('0|0|', '0|1|'))]
        self.assertIn('CStr2Jstring', ' '.join(innermost_frames))

    def test_the_running_game_leaves_a_dump_that_the_next_start_packs(self):
        with subprocess.Popen(self.drive, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True) as game:
            print('step 5', file=game.stdin, flush=True)
            self.assertIn('true', game.stdout.readline())
            game.send_signal(signal.SIGSEGV)
            self.assertNotEqual(game.wait(), 0)
        [dump] = self.data.glob('*.dmp')
        content = dump.read_bytes()
        self.assertTrue(content.startswith(b'MDMP'))

        subprocess.run(self.drive, input='quit\n', capture_output=True, text=True, check=True)
        self.assertFalse(dump.exists())
        self.assertEqual(gzip.decompress(dump.with_suffix('.zip').read_bytes()), content)


if __name__ == '__main__':
    unittest.main()
