"""What a module hands to the build: a drawing with the rectangle of it that makes the picture."""
from dataclasses import dataclass, replace

from . import raster

UI_DENSITY, GROUND_DENSITY, HALF_SIZE_DENSITY = 2, 1.5, 1


@dataclass(frozen=True)
class Picture:
    """`width` by `height` points of a drawing, from its point (`left`, `top`).

    `insets` (one number, or left, top, right, bottom) make it a nine-slice. `density` is its pixels per point as a file
    of its own; in an atlas it takes the atlas's.
    """

    art: str
    width: float
    height: float
    left: float = 0
    top: float = 0
    insets: object = None
    density: float = UI_DENSITY

    @classmethod
    def centred(cls, art, width, height=None, **options):
        """A picture whose middle is the drawing's origin."""
        height = height or width
        return cls(art, width, height, -width / 2, -height / 2, **options)

    @classmethod
    def fitted(cls, art, **options):
        """A picture just large enough for the drawing; `anchor` then tells where its origin lies."""
        left, top, width, height = raster.grown(raster.measure(art), 2)
        # Even sizes are whole pixels at every density in use.
        return cls(art, width + width % 2, height + height % 2, left, top, **options)

    @classmethod
    def around(cls, art, **options):
        """The smallest picture that holds the drawing and has its origin in the middle."""
        left, top, width, height = raster.grown(raster.measure(art), 1)
        return cls.centred(art, 2 * max(-left, left + width), 2 * max(-top, top + height), **options)

    @property
    def size(self):
        return self.width, self.height

    @property
    def anchor(self):
        """The drawing's origin as an anchor point: shares of the size, from the bottom left."""
        return round(-self.left / self.width, 5), round(1 + self.top / self.height, 5)

    @property
    def borders(self):
        """The four insets, or None."""
        if self.insets is None:
            return None
        return tuple(self.insets) if isinstance(self.insets, (tuple, list)) else (self.insets,) * 4

    def at_density(self, density):
        return replace(self, density=density)

    def order(self):
        """Files the picture for rendering and returns its key."""
        pixels = [max(1, round(length * self.density)) for length in self.size]
        return raster.order(self.art, (self.left, self.top, *self.size), pixels, self.density)
