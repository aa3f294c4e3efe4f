"""Waiting for conditions, and saying which one was not met."""

import time

# Only a failing run waits this long.
PATIENCE_SECONDS = 90
POLL_SECONDS = 0.05


class Failure(Exception):
    """The program did not do what was expected of it."""


def expect(condition, what):
    if not condition:
        raise Failure(f"Expected {what}.")


def wait_for(probe, what):
    """Returns the first true result of `probe`."""
    deadline = time.monotonic() + PATIENCE_SECONDS
    while not (result := probe()):
        if time.monotonic() > deadline:
            raise Failure(f"Gave up waiting for {what}.")
        time.sleep(POLL_SECONDS)
    return result
