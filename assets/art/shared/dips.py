"""What is served beside a dish: a little bowl of sauce, and lettuce to lie on."""

from art.kit.paint import FINE_LINE, solid, stroke
from art.kit.palette import GREEN, RED, YELLOW
from art.kit.shapes import scallop
from art.kit.vessels import Bowl


def dip_bowl(sauce=RED, tone=YELLOW, radius=62):
    """A small bowl full of sauce, about the middle of its rim."""
    bowl = Bowl(radius, radius * 0.85, tone, foreshortening=0.5)
    return bowl.holding(bowl.liquid(sauce, 0.95))


def lettuce(radius_x=90, radius_y=42):
    """A frilly leaf that lies flat about the origin."""
    veins = "".join(f"M{x} 0l{radius_x * 0.25} {side * radius_y * 0.6}" for x in (-40, 0, 40) for side in (-1, 1))
    ribs = stroke(f"M{-radius_x * 0.8} 0H{radius_x * 0.85}" + veins, GREEN.light, FINE_LINE)
    return solid(scallop(0, 0, radius_x, radius_y, 15), GREEN, ribs, depth=5, line=FINE_LINE)
