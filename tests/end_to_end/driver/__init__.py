"""Runs the real program on a desktop of its own and works it from outside, as a user with a screen reader would."""
