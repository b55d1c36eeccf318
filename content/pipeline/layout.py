"""Builds layout files. The classes are the widget types of docs/content.md, and their keywords are its keys.

    ImageView('Icon', (40, 60), child, child, image='coin.png', scale=.8)

Positions are y-up, from the bottom left corner of the parent's box. A picture is a frame's or a file's name, or a
Picture, which is then stored beside the layout. Children may come in lists, and None among them is skipped.
"""
from pathlib import PurePosixPath

from .picture import UI_DENSITY, Picture

PICTURE_KEYS = ('image', 'pressed', 'disabled')
# An inline picture of more square points than this gets a file of its own, at its own density.
OWN_FILE_AREA = 200_000

_COMMON_KEYS = 'tag z size anchor scale rotation visible opacity color touch flipX '
_TEXT_KEYS = 'text fontSize textColor outline shadow align valign lineHeight '
_LAYOUT_KEYS = 'clip fill fillOpacity image slice '


def _flattened(children):
    for child in children:
        if isinstance(child, Widget):
            yield child
        elif isinstance(child, str):
            raise TypeError(f'a child must be a widget, not the text {child[:40]!r}')
        elif child is not None:
            yield from _flattened(child)


class Widget:
    """A node of a layout. An inline nine-slice Picture sets `slice` by itself."""

    KEYS = ''

    def __init__(self, name='', position=(0, 0), *children, **keys):
        unknown = keys.keys() - set((_COMMON_KEYS + self.KEYS).split())
        if unknown:
            raise TypeError(f'{type(self).__name__} "{name}" has no key {sorted(unknown)}')
        self.name, self.position, self.children = name, position, list(_flattened(children))
        self.keys = {key: value for key, value in keys.items() if value is not None}

    def add(self, *children):
        self.children += _flattened(children)
        return self

    def declare(self, assets, path, atlases):
        store = _InlinePictures(assets, path)
        root = self._export(store)
        assets.json(path, {'atlases': [store.atlas.path] * store.uses_atlas + list(atlases), 'root': root})

    def _export(self, store):
        node = {'type': type(self).__name__, 'name': self.name, 'position': list(self.position), **self.keys}
        if isinstance(node.get('scale'), (int, float)):
            node['scale'] = [node['scale']] * 2
        if isinstance(node.get('image'), Picture) and node['image'].insets:
            node.setdefault('slice', True)
        for key in PICTURE_KEYS:
            if key in node:
                node[key] = store.name_of(node[key], self.name or 'picture', own_file=isinstance(self, TextAtlas))
        if self.children:
            node['children'] = [child._export(store) for child in self.children]
        return node


class Layout(Widget):
    KEYS = _LAYOUT_KEYS


class ImageView(Widget):
    KEYS = 'image slice'


class Button(Widget):
    KEYS = _TEXT_KEYS + 'image pressed disabled slice'


class Text(Widget):
    KEYS = _TEXT_KEYS


class TextAtlas(Widget):
    KEYS = 'text image cell first advance'


class TextField(Widget):
    KEYS = _TEXT_KEYS + 'placeholder maxLength'


class LoadingBar(Widget):
    KEYS = 'image slice percent fromRight'


class ScrollView(Widget):
    KEYS = _LAYOUT_KEYS + 'direction innerSize bounce'


class PageView(Widget):
    KEYS = _LAYOUT_KEYS


class _InlinePictures:
    """Names and stores the pictures of one layout: those of "UI/Bag/Bag.ExportJson" are "UI/Bag/Bag/WIDGET.png"."""

    def __init__(self, assets, path):
        self._assets, self._folder, self._names = assets, str(PurePosixPath(path).with_suffix('')), {}
        self.atlas, self.uses_atlas = assets.atlas(self._folder + '0.plist', UI_DENSITY), False

    def name_of(self, picture, widget, own_file):
        if isinstance(picture, str):
            if not picture.endswith('.png'):
                raise TypeError(f'the picture of "{widget}" is neither a name nor a Picture')
            self._assets.manifest.wanted.add(picture)
            return picture
        if picture not in self._names:
            name = f'{self._folder}/{widget}.png'
            if name in self._names.values():
                name = f'{self._folder}/{widget}.{len(self._names)}.png'
            if own_file or (picture.width * picture.height > OWN_FILE_AREA and not picture.insets):
                self._assets.picture(name, picture)
            else:
                self.atlas.frame(name, picture)
                self.uses_atlas = True
            self._names[picture] = name
        return self._names[picture]
