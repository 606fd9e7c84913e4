"""The pictures of the soup. `dish` has the food itself and the level's card."""
