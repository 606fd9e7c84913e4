"""The pictures of the french fries: one module for each step, `sticks` for the food itself, `dish` for the card."""
