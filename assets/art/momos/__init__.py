"""The pictures of the momos. `dish` has the food itself and the level's card."""
