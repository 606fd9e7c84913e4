"""The pictures of the french fries. `dish` has the food itself and the level's card."""
