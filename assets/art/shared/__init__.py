"""Things that several dishes or screens show."""
