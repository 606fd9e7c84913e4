"""The panda who eats every dish: one drawing with a pose, and the frames in which it blinks, gapes and chews.

Its origin is its chest. The head is centred 182 above that, the ears end at -345 and the feet at +235.
"""

from dataclasses import dataclass, replace
from enum import Enum, auto

from art.kit.canvas import picture, pictures
from art.kit.paint import FINE_LINE, LINE, fill, gloss, solid, sparkle, stroke, tube
from art.kit.palette import CHARCOAL, GLOSS, PINK, RED, WHITE, YELLOW, Tone
from art.kit.shapes import between, box, circle, ellipse, path
from art.kit.svg import both_sides, clip, group, mirror, place

CANVAS = (480, 716)
HEAD_Y = -182
NECK = 120  # From the middle of the head down to the point about which it tilts.

PAD = "#8a788d"
FOREARM = CHARCOAL.paler(0.1)  # Paler than the shoulders that it lies over.
PAW_PAD = "#f5b5bd"
PUPIL = "#3a2420"
BLUSH = "#ffb3b0"
THROAT = "#8c2b35"
TONGUE = Tone("#ff8c94", "#ef6a78")

# Where the paw on the right of the picture is; the other paw's place is given the same way, and mirrored.
PAW_READY = (178, -12)
PAW_EAGER = (190, -48)
PAW_ON_CHEEK = (168, -92)
PAW_WAVING = (200, -110)
PAW_ON_BELLY = (78, 84)


class Mouth(Enum):
    """What the mouth is doing."""

    SMILING = auto()
    OPEN = auto()
    CHEWING = auto()
    LICKING = auto()


@dataclass(frozen=True)
class Pose:
    """How the panda looks at one moment."""

    eyes: float = 1  # From 0, shut, to 1, wide open.
    delighted: bool = False  # The eyes are happy arches.
    mouth: Mouth = Mouth.SMILING
    jaw: float = 0  # From 0, closed, to 1, dropped as far as it goes.
    sideways: float = 0  # From -1 to 1: the side to which it chews or licks.
    cheeks: float = 0  # From 0 to 1, stuffed.
    tilt: float = 0  # Of the head, in clockwise degrees.
    left_paw: tuple = PAW_READY
    right_paw: tuple = PAW_READY
    hearts: float = 0  # From 0, none, to 1, risen to the ears.


CHEERFUL = Pose(mouth=Mouth.OPEN, jaw=0.5)


def _eye(pose, inward):
    """An eye without its patch, the pupil shifted by `inward`. It is not mirrored: the light has one direction."""
    if pose.delighted:
        return stroke("M-19 7Q0 -21 19 7", GLOSS, 7)
    if pose.eyes == 0:
        return stroke("M-19 4Q0 19 19 4", GLOSS, 6)
    ball = ellipse(0, 0, 22, 25)
    glints = fill(circle(-6, -6, 6.5) + circle(7, 11, 3), GLOSS)
    below_lid = ellipse(0, between(62, 10, pose.eyes), 60, 40)
    return clip(below_lid, clip(ball, fill(ball, GLOSS), fill(ellipse(inward, 2, 18, 21), PUPIL), glints))


def _open_mouth(jaw):
    """A mouth with its tongue, as wide open as the jaw has dropped."""
    side, floor = between(32, 54, jaw), between(98, 132, jaw)
    lip = ("Q", -side / 2, 70, 0, 60, "Q", side / 2, 70, side, 60)
    shape = path("M", -side, 60, lip, "C", side + 4, floor + 18, -side - 4, floor + 18, -side, 60, "Z")
    tongue = fill(ellipse(0, floor - 2, side * 0.66, between(16, 27, jaw)), TONGUE.base)
    return group(clip(shape, fill(shape, THROAT), tongue), stroke(shape), stroke("M0 46V60"))


def _mouth(pose):
    """The mouth of a pose."""
    if pose.mouth is Mouth.OPEN:
        return _open_mouth(pose.jaw)
    shift = pose.sideways * 9
    if pose.mouth is Mouth.CHEWING:
        level = between(70, 86, pose.jaw)
        lips = path("M", shift - 25, level, "q", 12, 4 + 8 * pose.jaw, 25, 0, "q", 13, 4 + 8 * pose.jaw, 25, 0)
        dimples = path(
            "M", shift - 36, level - 13, "q", 13, 12, 0, 26, "M", shift + 36, level - 13, "q", -13, 12, 0, 26
        )
        return stroke(path("M0 46Q0", level - 10, shift, level) + lips + dimples)
    tongue = solid(box(0, 10, 34, 42, 17), TONGUE, stroke("M0 0V16", TONGUE.shade, 3), depth=4, line=FINE_LINE)
    upper_lip = "M-44 64Q-22 92 0 66Q22 92 44 64"
    return group(
        pose.mouth is Mouth.LICKING and place(tongue, shift * 2, 78, -pose.sideways * 28),
        fill(upper_lip + "V52H-44Z", WHITE.base),
        stroke(upper_lip + "M0 46V66"),
    )


def panda_head(pose=CHEERFUL):
    """The head alone, about its own middle: 360 wide, from -162 at the ears to 142 at the chin."""
    left, right = (pose.cheeks * (20 + side * pose.sideways * 12) for side in (-1, 1))
    chin = 142 + 7 * pose.jaw
    right_side = (
        "C104 -136 166 -66",
        175 + right * 0.6,
        "14C",
        184 + right * 1.5,
        100 + right * 0.5,
        100 + right,
        chin,
        0,
        chin,
    )
    left_side = (
        "C",
        -100 - left,
        chin,
        -184 - left * 1.5,
        100 + left * 0.5,
        -175 - left * 0.6,
        "14C-166 -66 -104 -136 0 -136Z",
    )
    ear = solid(circle(0, 0, 52), CHARCOAL, fill(circle(0, -2, 25), PAD))
    brow_lift = 8 * pose.jaw if pose.mouth is Mouth.OPEN else 0
    return group(
        (place(ear, side * 122, -108) for side in (-1, 1)),
        solid(path("M0 -136", right_side, left_side), WHITE, depth=12),
        both_sides(
            place(fill(ellipse(0, 0, 40, 50), CHARCOAL.base), 72, -4, -24),
            place(stroke("M52 -72q18 -12 36 -2", CHARCOAL.base, 6), 0, -brow_lift),
            fill(ellipse(122, 62, 26 + 7 * pose.cheeks, 16 + 7 * pose.cheeks), BLUSH, 0.85),
        ),
        (place(_eye(pose, -2 * side), side * 67, -8) for side in (-1, 1)),
        _mouth(pose),
        solid("M-19 28Q0 19 19 28Q20 44 0 49Q-20 44 -19 28Z", CHARCOAL, depth=4, line=2),
        gloss("M-9 29h8", 4),
    )


def _pads():
    """The pads of a paw or a foot, about the origin."""
    return fill(ellipse(0, 8, 16, 13) + circle(-18, -10, 6) + circle(0, -18, 6.5) + circle(18, -10, 6), PAW_PAD)


def _arm(paw):
    """The arm on the right of the picture, bent at the elbow."""
    return tube(path("M136 10Q", 176, 62, paw), FOREARM, 58, LINE, shine=False)


def _paw(paw):
    """The paw on the right of the picture. Only a raised one shows its pads."""
    raised = paw[1] < 0
    return place(solid(circle(0, 0, 36), FOREARM, _pads(), depth=5), *paw, 12) if raised else None


def _body():
    """The trunk with its dark shoulders, the feet and the bib."""
    trunk = "M0 -96C140 -96 168 -30 168 110C168 200 90 222 0 222S-168 200 -168 110C-168 -30 -140 -96 0 -96Z"
    shoulders = fill("M-200 -100H200V70Q120 40 100 -50H-100Q-120 40 -200 70Z", CHARCOAL.base)
    foot = solid(ellipse(0, 0, 50, 58), CHARCOAL, place(_pads(), scale=1.5))
    dots = [circle(x, y, 6) for x, y in ((-44, -22), (0, -24), (44, -22), (-22, -2), (22, -2))]
    return group(
        solid(trunk, WHITE, shoulders, depth=14),
        (place(foot, side * 120, 176, side * 22) for side in (-1, 1)),
        solid("M-84 -70Q-78 16 0 20Q78 16 84 -70Z", RED, fill("".join(dots), GLOSS, 0.9)),
    )


def heart(tone=PINK):
    """A heart about the origin, 44 wide."""
    shape = "M0 -9C6 -25 24 -20 22 -5C21 6 8 14 0 21C-8 14 -21 6 -22 -5C-24 -20 -6 -25 0 -9Z"
    return group(solid(shape, tone, depth=4, line=FINE_LINE), gloss("M-15 -5q0 -7 5 -8", 3))


def _rising_hearts(height):
    """A heart and a sparkle beside each cheek, from `height` 0 up to 1 at the ears."""
    return both_sides(
        place(heart(), between(200, 208, height), between(-190, -300, height), 16, between(0.6, 1.1, height)),
        sparkle(218, between(-150, -232, height), between(7, 15, height), YELLOW.shade),
    )


def panda(pose=CHEERFUL):
    """The whole panda, seated, in its bib."""
    return group(
        _body(),
        mirror(_arm(pose.left_paw)),
        _arm(pose.right_paw),
        place(place(panda_head(pose), 0, -NECK), 0, HEAD_Y + NECK, pose.tilt),
        mirror(_paw(pose.left_paw)),
        _paw(pose.right_paw),
        pose.hearts and _rising_hearts(pose.hearts),
    )


def _both_paws(paw):
    """The fields of a pose that holds both paws alike."""
    return {"left_paw": paw, "right_paw": paw}


def _mouthful():
    """The 21 poses of a mouthful: three chews, a lick of the lips, a happy sway, and calm again."""
    chew = [(0, 0), (0.6, 1), (1, 0.3), (0.4, -1)]
    chewing = [
        Pose(1 if beat < 4 else 0, beat >= 8, Mouth.CHEWING, jaw, side, cheeks=1 - beat / 20, tilt=side * 1.5)
        for beat, (jaw, side) in enumerate(chew * 3)
    ]
    licking = [
        Pose(delighted=True, mouth=Mouth.LICKING, sideways=side, **_both_paws(between(PAW_READY, PAW_EAGER, lift)))
        for side, lift in ((-1, 0.3), (0, 0.7), (1, 1))
    ]
    joy = replace(CHEERFUL, delighted=True, **_both_paws(PAW_ON_CHEEK))
    swaying = [replace(joy, tilt=tilt, hearts=(beat + 1) / 5) for beat, tilt in enumerate((-3, -5, 0, 5, 3))]
    return [*chewing, *licking, *swaying, Pose()]


BLINK = dict(enumerate((Pose(eyes=eyes) for eyes in (1, 0.62, 0.3, 0, 0.5, 1)), start=1))
MOUTHFUL = dict(enumerate(_mouthful(), start=3))


@pictures("eatingchar_ani_{}.png", CANVAS, MOUTHFUL)
@picture("eatingchar_ani_2.png", CANVAS, Pose(mouth=Mouth.OPEN, jaw=1, **_both_paws(PAW_EAGER)))
@pictures("eatingchar_ani_Eb_{}.png", CANVAS, BLINK)
def eater(pose):
    """A frame of the panda at the table, which hides it from the chest down."""
    return clip(box(0, -150, CANVAS[0], 460), panda(pose))
