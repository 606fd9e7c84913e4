"""The pictures of the fried rice. `dish` has the food itself and the level's card."""
