"""The pictures of the fortune cookies. `dish` has the food itself and the level's card."""
