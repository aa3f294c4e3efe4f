"""Takes all measurements, or the named ones, prints them as a table and fails when one misses its limit."""

import argparse
import signal
import sys
import tempfile
from pathlib import Path

import engine
import interface
from figures import table
from rig import Rig

MEASUREMENTS = {
    "crc": engine.crc,
    "download": engine.download,
    "upload": engine.upload,
    "queue": engine.queue,
    "start": interface.start,
    "folder": interface.folder,
    "tasks": interface.tasks,
}


def measurement_name(text):
    if text not in MEASUREMENTS:
        raise argparse.ArgumentTypeError(f"there is no measurement '{text}'")
    return text


def main():
    parser = argparse.ArgumentParser(prog="scripts/bench", description=__doc__)
    parser.add_argument("names", nargs="*", type=measurement_name, metavar="name", help=", ".join(MEASUREMENTS))
    names = parser.parse_args().names or MEASUREMENTS
    # Unwinds, so that the processes are ended and the files removed.
    signal.signal(signal.SIGTERM, signal.default_int_handler)

    build = Path(__file__).resolve().parent.parent / "build"
    rows = []
    for name in names:
        print(f"Measuring {name}", file=sys.stderr)
        # Not in /tmp, which may be memory: a download's sync has to reach a disk.
        with tempfile.TemporaryDirectory(prefix="bench-", dir=build) as folder:
            rows += MEASUREMENTS[name](Rig(build, Path(folder)))
    print(table(rows))
    return 0 if all(row.met for row in rows) else 1


if __name__ == "__main__":
    sys.exit(main())
