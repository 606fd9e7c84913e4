"""Fragments of SVG and the ways to combine them.

A fragment is a string. Wherever parts are taken, they may be fragments or any nesting of lists and generators of them;
`None` and `False` are skipped, so `lid and draw_lid()` is an optional part. Later parts lie on top.
"""

import hashlib


def number(value):
    """A number as SVG writes it, rounded so that the same drawing gives the same text on every machine."""
    return f"{round(value, 3) + 0:g}"


def group(*parts):
    """The parts as one fragment."""
    return "".join(part if isinstance(part, str) else group(*part) for part in parts if part)


def element(tag, *children, **attributes):
    """An SVG element. Underscores in attribute names become hyphens, and attributes that are `None` are left out."""
    written = "".join(
        f' {name.replace("_", "-")}="{value if isinstance(value, str) else number(value)}"'
        for name, value in attributes.items()
        if value is not None
    )
    return f"<{tag}{written}>{group(children)}</{tag}>"


def _definition(tag, *children, **attributes):
    """A definition and the reference to it. It is named after its content, so fragments never clash."""
    children = group(children)
    name = "d" + hashlib.sha256(element(tag, children, **attributes).encode()).hexdigest()[:12]
    return element(tag, children, id=name, **attributes), f"url(#{name})"


def place(part, x=0, y=0, turn=0, scale=1):
    """The part scaled (by one factor or an (x, y) pair), turned clockwise about its origin, then moved to (x, y)."""
    scale_x, scale_y = scale if isinstance(scale, tuple) else (scale, scale)
    moved = f"translate({number(x)} {number(y)}) rotate({number(turn)}) scale({number(scale_x)} {number(scale_y)})"
    return element("g", part, transform=moved)


def mirror(*parts):
    """The parts flipped from left to right."""
    return place(parts, scale=(-1, 1))


def both_sides(*parts):
    """The parts and their mirror image."""
    side = group(parts)
    return side + mirror(side)


def fade(opacity, *parts):
    """The parts as one translucent layer."""
    return element("g", parts, opacity=opacity)


def clip(shape, *parts):
    """What of the parts lies inside the shape."""
    definition, reference = _definition("clipPath", element("path", d=shape))
    return definition + element("g", parts, clip_path=reference)


def cut_out(shape, *parts):
    """What of the parts lies outside the shape: a bite, a hole, a vessel's opening."""
    everywhere = "M-4000 -4000H4000V4000H-4000Z"
    definition, reference = _definition("clipPath", element("path", d=everywhere + shape, clip_rule="evenodd"))
    return definition + element("g", parts, clip_path=reference)


def blur(radius, *parts):
    """The parts out of focus, for glows and steam. It spreads about three radii, which the canvas must leave free."""
    softening = element("feGaussianBlur", stdDeviation=radius)
    definition, reference = _definition("filter", softening, x="-100%", y="-100%", width="300%", height="300%")
    return definition + element("g", parts, filter=reference)


def gradient(shape, *colours, radial=False):
    """The shape filled with colours that blend from top to bottom, or from the middle outwards.

    A colour may be a (colour, opacity) pair.
    """
    pairs = [(colour, 1) if isinstance(colour, str) else colour for colour in colours]
    stops = [
        element("stop", offset=index / (len(pairs) - 1), stop_color=colour, stop_opacity=opacity)
        for index, (colour, opacity) in enumerate(pairs)
    ]
    blend = _definition("radialGradient", stops) if radial else _definition("linearGradient", stops, x2=0, y2=1)
    definition, reference = blend
    return definition + element("path", d=shape, fill=reference)


def document(part, size, pixels_per_unit):
    """A whole SVG file: the part on a canvas whose origin is its centre."""
    width, height = size
    return element(
        "svg",
        part,
        xmlns="http://www.w3.org/2000/svg",
        width=width * pixels_per_unit,
        height=height * pixels_per_unit,
        viewBox=f"{-width / 2} {-height / 2} {width} {height}",
        stroke_linecap="round",
        stroke_linejoin="round",
    )
