"""Bowls, plates and bottles, seen from a little above."""

from dataclasses import dataclass

from art.kit.paint import FINE_LINE, drum, fill, flat, gloss, shadow, solid, stroke
from art.kit.palette import BLUE, GLASS, RED, STEEL, TEAL, WHITE, Tone, mix
from art.kit.shapes import arc, box, circle, cylinder, ellipse, on_ellipse, path
from art.kit.svg import clip, cut_out, group, place

FORESHORTENING = 0.42  # The height of a level circle on the screen, as a share of its width.


@dataclass(frozen=True)
class Bowl:
    """A bowl whose origin is the middle of its rim. Draw `back()`, the contents, then `front()`; or `holding(...)`.

    It reaches `radius` to either side, `rim_height` up and `depth` down; its shadow lies a little lower.
    """

    radius: float
    depth: float
    tone: Tone = TEAL
    dots: str | None = None  # The colour of the dots on a white band; no band without it.
    foreshortening: float = FORESHORTENING

    @property
    def rim_height(self):
        """The rim's vertical radius."""
        return self.radius * self.foreshortening

    @property
    def inner_radii(self):
        """The horizontal and vertical radius of the opening."""
        lip = 4 + self.radius * 0.07
        return self.radius - lip, self.rim_height - lip * 0.78

    @property
    def opening(self):
        """The shape through which the inside is seen."""
        return ellipse(0, 0, *self.inner_radii)

    def shadow(self):
        """The shadow on the counter."""
        return shadow(self.radius * 0.07, self.depth - self.radius * 0.08, self.radius * 0.8, self.radius * 0.16)

    def back(self):
        """The rim and the inside."""
        across, down = self.inner_radii
        lining = Tone(mix(WHITE.base, self.tone.base, 0.17), mix(WHITE.base, self.tone.shade, 0.32))
        return group(
            solid(ellipse(0, 0, self.radius, self.rim_height), WHITE, depth=4),
            fill(self.opening, lining.shade),
            clip(self.opening, fill(ellipse(across * 0.07, down * 0.34, across, down), lining.base)),
            stroke(self.opening, width=FINE_LINE),
        )

    def near_rim(self):
        """The near half of the rim alone, for a vessel with a wall of its own."""
        rim = solid(ellipse(0, 0, self.radius, self.rim_height), WHITE, depth=4)
        return clip(self._near_half, cut_out(self.opening, rim), stroke(self.opening, width=FINE_LINE))

    def steel_rim(self):
        """The whole rim of a pan."""
        ring = solid(ellipse(0, 0, self.radius, self.rim_height), STEEL, depth=4)
        return group(cut_out(self.opening, ring), stroke(self.opening, width=FINE_LINE))

    def pan_front(self, wall):
        """A pan's own wall, under the near half of its steel rim."""
        mouth = ellipse(0, 0, self.radius, self.rim_height)
        return group(cut_out(mouth, wall), clip(self._near_half, self.steel_rim()))

    def front(self):
        """The outside and the near half of the rim, which hide the lower part of the contents."""
        return group(cut_out(ellipse(0, 0, self.radius, self.rim_height), self._outside()), self.near_rim())

    def inside(self, *contents):
        """Contents cut so that they may rise above the rim but never show through the wall."""
        across, down = self.inner_radii
        return clip(path(arc(0, 0, across, down, 0, 180), "V", -4 * self.radius, "H", across, "Z"), contents)

    def liquid(self, tone, level=0.8, *floating):
        """A liquid's surface, from `level` 0 (a puddle) to 1 (the brim), with whatever floats on it."""
        across, down = self.inner_radii
        width = 0.62 + 0.38 * level
        centre = down * 0.85 * (1 - level)
        surface = ellipse(0, centre, across * width, down * width)
        lit = fill(ellipse(across * 0.04, centre + down * 0.13, across * width, down * width), tone.base)
        shine = gloss(arc(0, centre + down * 0.1, across * width * 0.74, down * width * 0.66, 205, 250), 4, 0.6)
        edge = stroke(surface, tone.deep, 2)
        return clip(self.opening, fill(surface, tone.shade), clip(surface, lit, shine), edge, floating)

    def holding(self, *contents, standing=True):
        """The whole bowl with its contents; on its shadow unless it is lifted."""
        return group(standing and self.shadow(), self.back(), self.inside(contents), self.front())

    @property
    def _near_half(self):
        """The shape of everything below the middle of the rim."""
        return box(0, self.radius, self.radius * 3, self.radius * 2)

    def _outside(self):
        """The wall on its foot."""
        wall, base = self.radius * 0.975, self.depth - 5 - self.radius * 0.04
        foot = self.radius * 0.42
        left = ("C", -wall, base * 0.58, -wall * 0.7, base * 0.88, -foot, base * 0.96)
        right = ("C", wall * 0.7, base * 0.88, wall, base * 0.58, wall, 0)
        body = path("M", -wall, 0, left, "Q", 0, base * 1.05, foot, base * 0.96, right, "Z")
        stand = cylinder(0, base * 0.8, foot, foot * 0.2, self.depth - base * 0.8 - foot * 0.2)
        shine = arc(0, base * 0.1, wall * 0.86, base * 0.72, 138, 156)
        return group(
            solid(stand, self.tone.darker(0.2), depth=4),
            solid(body, self.tone, self.dots and self._band(base), depth=self.radius * 0.11),
            not self.dots and gloss(shine, 2 + self.radius * 0.035, 0.5),
        )

    def _band(self, base):
        """The dotted white band round a wall that reaches down to `base`."""
        wall_height = base - self.rim_height
        course = (0, wall_height * 0.42, self.radius, self.rim_height)
        dots = [circle(*on_ellipse(*course, angle), wall_height * 0.06) for angle in range(30, 151, 12)]
        return group(stroke(arc(*course, 0, 180), WHITE.base, wall_height * 0.26), fill("".join(dots), self.dots))


def plate(radius, trim=BLUE, foreshortening=FORESHORTENING):
    """A plate about the origin, with a white rim and a glazed well. Food fits within 0.8 of its radius."""
    height = radius * foreshortening
    thickness = 5 + radius * 0.035
    well = ellipse(0, height * 0.03, radius * 0.8, height * 0.75)
    return group(
        shadow(radius * 0.04, thickness + height * 0.12, radius, height),
        solid(ellipse(0, thickness, radius * 0.985, height), trim, depth=4),
        solid(ellipse(0, 0, radius, height), WHITE, depth=3),
        stroke(ellipse(0, 0, radius * 0.91, height * 0.88), trim.base, 2 + radius * 0.014),
        glazed_well(well, trim),
    )


def glazed_well(shape, trim):
    """The hollow of a dish, in a tint of its trim, so that pale food shows on it."""
    return solid(shape, trim.paler(0.42), depth=-6, line=0)


def bottle(width, height, contents, cap=RED, emblem=None, standing=True):
    """An upright glass bottle about the origin, its mouth at (0, -height / 2), with an emblem on a round label.

    `contents` and `cap` are tones; without a cap the bottle is open.
    """
    side, neck = width / 2, width * 0.2
    top, shoulder, bottom = -height / 2 + 6, -height * 0.08, height / 2
    right = ("V", top + height * 0.16, "C", neck, shoulder - height * 0.13, side, shoulder - height * 0.14)
    foot = ("V", bottom - 16, "Q", side, bottom, 0, bottom, "Q", -side, bottom, -side, bottom - 16)
    left = ("C", -side, shoulder - height * 0.14, -neck, shoulder - height * 0.13, -neck, top + height * 0.16)
    body = path("M", neck, top, right, side, shoulder, foot, "V", shoulder, left, "V", top, "Z")
    filled = clip(box(0, height * 0.26, width, height), solid(body, contents, depth=width * 0.12, line=0))
    label = flat(circle(0, 0, width * 0.36), WHITE.base), emblem
    return group(
        standing and shadow(width * 0.08, bottom - 4, width * 0.62, width * 0.15),
        solid(body, GLASS, filled, depth=4),
        gloss(path("M", -side * 0.72, shoulder, "q", 2, -height * 0.07, side * 0.3, -height * 0.1), 5),
        emblem and place(label, 0, height * 0.19),
        drum(0, top, neck + 4, 5, height * (0.09 if cap else 0.03), cap or GLASS, line=FINE_LINE),
        not cap and fill(ellipse(0, top, neck - 2, 2), contents.shade),
    )
