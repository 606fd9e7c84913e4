"""The pictures of the noodles: one module for each step after the dough, and `strands` for the food itself."""
