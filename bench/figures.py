"""From single runs to the rows of the table."""

import statistics
from typing import NamedTuple

MIB = 1 << 20


class Row(NamedTuple):
    work: str
    ours: str
    reference: str
    ratio: str
    limit: str
    met: bool


def medians(*contenders, rounds=5):
    """Runs the contenders in turn, once to warm up and then `rounds` times. Each returns a dictionary of figures;
    the result has one such dictionary of medians for each."""
    results = [[contender() for contender in contenders] for _ in range(1 + rounds)][1:]
    return [{name: statistics.median(run[name] for run in runs) for name in runs[0]} for runs in zip(*results)]


def duration(seconds):
    return f"{seconds:.2f} s" if seconds >= 1 else f"{seconds * 1000:.0f} ms"


def memory(size):
    return f"{size / MIB:.0f} MiB"


def ratio_row(work, ours, reference_name, reference, limit, show=duration):
    ratio = ours / reference
    return Row(work, show(ours), f"{reference_name}: {show(reference)}", f"{ratio:.2f}", f"{limit}", ratio <= limit)


def bound_row(work, ours, limit, show=duration):
    return Row(work, show(ours), "", "", show(limit), ours <= limit)


def table(rows):
    lines = [("work", "ours", "reference", "ratio", "limit", "result"), ("---",) * 6]
    lines += [(*row[:-1], "met" if row.met else "**missed**") for row in rows]
    return "\n".join(f"| {' | '.join(cells)} |" for cells in lines)
