"""The pictures of the screens around the dishes. The level cards are drawn with their dishes."""
