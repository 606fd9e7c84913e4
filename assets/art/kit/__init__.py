"""What every picture is made of. Nothing here registers a picture."""
