"""The measurements of the program with its window."""

import contextlib
import os
import re
import subprocess
import threading
import time
from pathlib import Path

from engine import FEW, GROWTH_LIMIT, MANY, SLOW_DOWNLOADS
from figures import bound_row, medians, memory, ratio_row
from rig import PATIENCE_SECONDS, require, require_same_bytes, running

STALL_LIMIT_SECONDS = 0.016
SETTLING_SECONDS = 3
IDLE_SECONDS = 15
COMPLETIONS = 100
# Only the interface thread's lines count: a render thread logs a frame before it has anything to draw, while the
# interface thread waits for the window's first frame to be on screen.
FRAME_LINE = re.compile(r"\[gui thread\].*(Frame prepared|frame rendered)|Frame rendered with")


@contextlib.contextmanager
def shown(rig, name):
    """Starts a program and waits until Qt logs its first frame. Gives the process id and the seconds that took."""
    environment = rig.environment | {
        "QT_FORCE_STDERR_LOGGING": "1",
        "QT_LOGGING_RULES": "qt.scenegraph.time.renderloop.debug=true",
        "XDG_DATA_HOME": str(rig.folder / "storage"),
    }
    first_frame = threading.Event()

    def follow(log):
        for line in log:
            if FRAME_LINE.search(line):
                first_frame.set()

    begin = time.monotonic()
    with running(rig.program(name), env=environment, stderr=subprocess.PIPE) as process:
        # Reads to the end, or the program would block on its log.
        threading.Thread(target=follow, args=[open(os.dup(process.stderr.fileno()))], daemon=True).start()
        require(first_frame.wait(PATIENCE_SECONDS), f"{name} showed no frame.")
        yield process.pid, time.monotonic() - begin
        require(process.poll() is None, f"{name} ended by itself.")


def first_frame(rig, name):
    with shown(rig, name) as (pid, seconds):
        peak_kib = re.search(r"VmHWM:\s*(\d+)", Path(f"/proc/{pid}/status").read_text())[1]
        return {"seconds": seconds, "peakBytes": int(peak_kib) * 1024}


def cpu_seconds(pid):
    user_ticks, system_ticks = Path(f"/proc/{pid}/stat").read_text().split()[13:15]
    return (int(user_ticks) + int(system_ticks)) / os.sysconf("SC_CLK_TCK")


def idle_load(rig):
    with shown(rig, "kelpanuve") as (pid, _):
        time.sleep(SETTLING_SECONDS)
        before = cpu_seconds(pid)
        time.sleep(IDLE_SECONDS)
        return (cpu_seconds(pid) - before) / IDLE_SECONDS


def start(rig):
    rig.put_many_files(50)
    rig.use_keyring()
    with rig.service(), rig.display():
        rig.client("sign-in")
        ours, bare = medians(lambda: first_frame(rig, "kelpanuve"), lambda: first_frame(rig, "bench-bare-window"),
                             rounds=11)
        load = idle_load(rig)
    require(any(rig.folder.glob("storage/**/TransferTaskDbV1.db")), "The program did not restore the sign-in.")
    return [
        ratio_row("first frame", ours["seconds"], "bare window", bare["seconds"], 2),
        bound_row("idle, share of one core", load, 0.005, show="{:.2%}".format),
    ]


def folder(rig):
    rig.put_many_files(MANY)
    views = ["list", "grid"]
    scrolls = [lambda view=view: rig.client("scroll-folder", MANY, view) for view in views]
    with rig.service(), rig.display():
        bare, *scrolled = medians(lambda: first_frame(rig, "bench-bare-window"), *scrolls, rounds=3)

    rows = []
    for view, ours in zip(views, scrolled):
        work = f"{view} of 10 000 entries"
        rows += [
            ratio_row(f"peak memory, {work}", ours["peakBytes"], "bare window", bare["peakBytes"], 3, show=memory),
            bound_row(f"longest stall, {work}", ours["longestStall"], STALL_LIMIT_SECONDS),
        ]
    return rows


def tasks(rig):
    rig.put_many_files(MANY)
    completed = sorted(rig.sources.iterdir())[1:1 + COMPLETIONS]

    def show(count):
        with rig.scratch() as target:
            figures = rig.client("show-tasks", rig.sources, target, count, COMPLETIONS)
            for file in completed:
                require_same_bytes(file, target / file.name)
            return figures

    with rig.service(*SLOW_DOWNLOADS), rig.display():
        many, few = medians(lambda: show(MANY), lambda: show(FEW), rounds=3)
    return [
        ratio_row("10 000 tasks onto the transfer page", many["seconds"], "1 000", few["seconds"], GROWTH_LIMIT),
        bound_row("longest stall, 10 000 tasks", many["longestStall"], STALL_LIMIT_SECONDS),
    ]
