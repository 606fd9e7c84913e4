"""Turns the registered pictures into PNG files."""
