#!/usr/bin/python3
"""Builds the game's assets from the modules in this folder. See README.md."""
import argparse
import os
import sys
import time
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from pipeline import cache, sheets
from pipeline.builder import Builder


def parse_arguments():
    build_folder = cache.CONTENT.parent / 'build'
    parser = argparse.ArgumentParser(description=__doc__, epilog='A PATTERN is a comma-separated list of globs, each '
                                     'of which may match any part of a name.')
    parser.add_argument('--out', type=Path, default=build_folder / 'assets', help='the asset folder')
    parser.add_argument('--only', metavar='PATTERN', help='run only these modules; the others stay as last built')
    parser.add_argument('--sheet', metavar='PATTERN', help='write contact sheets of these modules or asset paths')
    parser.add_argument('--sheet-dir', type=Path, default=build_folder / 'sheets', help='where the sheets go')
    parser.add_argument('--sheet-zoom', type=float, default=1, help='pixels per point on the sheets')
    parser.add_argument('--jobs', type=int, default=len(os.sched_getaffinity(0)), help='the number of workers')
    return parser.parse_args()


def main():
    options, started = parse_arguments(), time.monotonic()
    with ProcessPoolExecutor(options.jobs) as pool:
        builder = Builder(options.out, pool)
        written = builder.run(options.only)
    for module, name in builder.unknown_pictures():
        print(f'warning: {module} names the picture "{name}", which nothing supplies', file=sys.stderr)
    for problem in builder.problems:
        print(f'FAILED {problem}', file=sys.stderr)
    print(f'{len(builder.manifests)} modules, {written} files written in {time.monotonic() - started:.1f} s')
    if options.sheet:
        for path in sheets.write(builder.manifests, options.sheet, options.sheet_dir, options.sheet_zoom):
            print(path)
    return 1 if builder.problems else 0


if __name__ == '__main__':
    if os.environ.get('PYTHONHASHSEED') != '0':
        # A module that walks over a set must draw the same picture on every run.
        os.execve(sys.executable, [sys.executable, *sys.argv], {**os.environ, 'PYTHONHASHSEED': '0'})
    sys.exit(main())
