"""The files and processes around one measurement."""

import contextlib
import json
import os
import subprocess
import tempfile
import time

from cloud import Cloud
from figures import MIB

PATIENCE_SECONDS = 300


def require(condition, complaint):
    if not condition:
        raise RuntimeError(complaint)


def output_of(*command, **options):
    return subprocess.run(command, check=True, stdout=subprocess.PIPE, timeout=PATIENCE_SECONDS, **options).stdout


def seconds_of(*command):
    start = time.monotonic()
    output_of(*command)
    return time.monotonic() - start


def require_same_bytes(expected, copy):
    output_of("cmp", expected, copy)


@contextlib.contextmanager
def running(*command, **options):
    with subprocess.Popen(command, text=True, **options) as process:
        try:
            yield process
        finally:
            process.terminate()


class Rig:
    def __init__(self, build, folder):
        self.build = build
        self.folder = folder
        #: The files that the cloud's root starts with.
        self.sources = folder / "sources"
        self.sources.mkdir()
        self.environment = os.environ | {
            "DBUS_SESSION_BUS_ADDRESS": "unix:path=/dev/null",
            "KELPANUVE_DEPLOYMENT": str(folder / "service/deployment.json"),
            "QT_QPA_PLATFORM": "offscreen",
        }

    def program(self, name):
        return self.build / ("bench-bin" if name.startswith("bench-") else "bin") / name

    @contextlib.contextmanager
    def scratch(self):
        """An empty folder for one run."""
        with tempfile.TemporaryDirectory(dir=self.folder) as name:
            yield self.folder / name

    def put_many_files(self, count):
        """A large file first, which keeps a slow download running, then small ones of several types."""
        write_random(self.sources / "00000 Archive.zip", 16 * MIB)
        extensions = ["docx", "mp3", "mp4", "pdf", "txt", "xlsx", "zip"]
        for number in range(1, count):
            name = f"{number:05} Notes from the kelp forest.{extensions[number % len(extensions)]}"
            (self.sources / name).write_bytes(os.urandom(64))

    @contextlib.contextmanager
    def service(self, *options):
        """The local service with `sources` in the demo account's root."""
        data = self.folder / "service"
        cookie = output_of(self.program("bench-seed"), data, self.sources, text=True).strip()
        # What the preparation wrote must not reach the disk during a run.
        output_of("sync", "--file-system", data)
        with running(self.program("kelpanuve-devservice"), "--data", data, *options, stdout=subprocess.PIPE) as process:
            require(process.stdout.readline(), "The local service did not start.")
            yield Cloud(json.loads((data / "deployment.json").read_text()), cookie)

    @contextlib.contextmanager
    def display(self):
        """Programs started meanwhile show their windows on an X server of their own."""
        command = "Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -noreset".split()
        with running(*command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL) as server:
            number = server.stdout.readline().strip()
            require(number, "Xvfb did not start.")
            self.environment |= {"DISPLAY": f":{number}", "QT_QPA_PLATFORM": "xcb"}
            yield

    def use_keyring(self):
        self.environment["DBUS_SESSION_BUS_ADDRESS"] = os.environ["KELPANUVE_TEST_BUS"]

    def client(self, workload, *arguments):
        """The figures of one run of bench-client, which starts with an empty private storage."""
        with self.scratch() as storage:
            environment = self.environment | {"XDG_DATA_HOME": str(storage)}
            return json.loads(output_of(self.program("bench-client"), workload, *map(str, arguments), env=environment))


def write_random(path, size):
    with open(path, "wb") as file:
        for _ in range(size // MIB):
            file.write(os.urandom(MIB))
    return path
