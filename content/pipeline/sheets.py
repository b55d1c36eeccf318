"""Contact sheets: one of each module's pictures, and one of each layout and each armature."""
import json
from pathlib import PurePosixPath

import cairo

from . import cache, preview
from .modules import matches

GROUND, CELL, CAPTION = '#6d737c', '#79808a', '#fff6dc'
SHEET_WIDTH, GAP, CAPTION_HEIGHT = 1640, 8, 14
SCREEN = (1136, 640)
MOMENTS, MOMENT_WIDTH = 8, 250


def write(manifests, pattern, folder, zoom):
    """Writes the sheets of the modules, atlases and files that match. Yields their paths."""
    find = preview.sprite_finder(manifests)
    for module, manifest in manifests.items():
        files = [file for file in manifest.files if matches(pattern, module) or matches(pattern, file.path)]
        documents = [file for file in files if file.path.endswith('.ExportJson')]
        # The parts of a layout or an armature are better seen in place.
        stems = [file.path.removesuffix('.ExportJson') for file in manifest.files if file.path.endswith('.ExportJson')]
        names = [frame.name for frame in manifest.frames if matches(pattern, frame.atlas) or matches(pattern, module)
                 if frame.atlas.removesuffix('0.plist') not in stems]
        names += [file.path for file in files if str(PurePosixPath(file.path).parent) not in stems]
        sprites = [(name, find(name)) for name in names if find(name)]
        if sprites:
            yield _save(_picture_sheet(sprites, zoom), folder / f'{module.replace("/", "-")}.png')
        for file in documents:
            document = json.loads(cache.entry(file.key, file.suffix).read_bytes())
            sheet = _layout_sheet if 'root' in document else _armature_sheet
            name = file.path.removesuffix('.ExportJson').replace('/', '-')
            yield _save(sheet(document, find, zoom), folder / f'{name}.png')


def _save(pen, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    pen.get_target().write_to_png(str(path))
    return path


def _blank(width, height, zoom):
    pen = cairo.Context(cairo.ImageSurface(cairo.FORMAT_RGB24, round(width * zoom), round(height * zoom)))
    preview.set_colour(pen, GROUND)
    pen.paint()
    pen.scale(zoom, zoom)
    return pen


def _caption(pen, x, y, words):
    preview.set_font(pen, 11)
    preview.set_colour(pen, CAPTION)
    pen.move_to(x, y + 11)
    pen.show_text(words)
    pen.new_path()


def _picture_sheet(sprites, zoom):
    limit = max(SHEET_WIDTH / zoom, *(sprite.size[0] + 2 * GAP for _, sprite in sprites))
    x, y, row_height, places = GAP, GAP, 0, []
    for name, sprite in sprites:
        width = max(sprite.size[0], 5.6 * len(name.removesuffix('.png')))
        if x + width + GAP > limit:
            x, y, row_height = GAP, y + row_height + GAP, 0
        places.append((round(x), round(y)))
        x, row_height = x + width + GAP, max(row_height, sprite.size[1] + CAPTION_HEIGHT)
    pen = _blank(limit, y + row_height + GAP, zoom)
    for (name, sprite), (x, y) in zip(sprites, places):
        _caption(pen, x, y, name.removesuffix('.png'))
        area = (x, y + CAPTION_HEIGHT, *sprite.size)
        preview.set_colour(pen, CELL)
        pen.rectangle(*area)
        pen.fill()
        sprite.draw(pen, area)
    return pen


def _layout_sheet(layout, find, zoom):
    width, height = layout['root'].get('size', SCREEN)
    page = max(width, SCREEN[0]), max(height, SCREEN[1])
    pen = _blank(*page, zoom)
    pen.translate((page[0] - width) / 2, (page[1] + height) / 2)
    preview.draw_widget(pen, {**layout['root'], 'position': (0, 0), 'anchor': (0, 0)}, find)
    return pen


def _armature_sheet(armature, find, zoom):
    """A row for each movement: evenly spaced moments, each event taking the place of the nearest one."""
    rows = []
    for movement in armature['movements'] or [{'name': 'rest', 'duration': 0, 'loop': False, 'tracks': {}}]:
        steps = MOMENTS if movement['loop'] else MOMENTS - 1
        moments = [(movement['duration'] * i / steps, '') for i in range(MOMENTS)]
        for event in movement.get('events', ()):
            slot = min(round(event['time'] / movement['duration'] * steps), MOMENTS - 1)
            moments[slot] = event['time'], event['name']
        rows.append([(f'{movement["name"]} {time:.2f} {event}', preview.posed_sprites(armature, movement, time, find))
                     for time, event in moments])
    x, y, width, height = armature['bounds']
    width, height, centre = width * 1.5, height * 1.3, (x + width / 2, -y - height * .58)
    scale = min(1, MOMENT_WIDTH / width)
    cell = max(width * scale, 150), height * scale + CAPTION_HEIGHT
    pen = _blank(cell[0] * MOMENTS, cell[1] * len(rows), zoom)
    for row, moments in enumerate(rows):
        for column, (words, parts) in enumerate(moments):
            pen.save()
            pen.translate(column * cell[0], row * cell[1])
            _caption(pen, 2, 0, words)
            pen.translate(cell[0] / 2, (cell[1] + CAPTION_HEIGHT) / 2)
            pen.scale(scale, scale)
            pen.translate(-centre[0], -centre[1])
            preview.draw_sprites(pen, parts)
            pen.restore()
    return pen
