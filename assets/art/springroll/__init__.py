"""The pictures of the spring rolls. `dish` has the food itself and the level's card."""
