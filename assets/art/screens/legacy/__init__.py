"""The pictures of the older screens, which no screen opens."""
