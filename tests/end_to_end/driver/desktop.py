"""The surroundings of one test."""

import contextlib
import os
import shutil
import signal
import subprocess
import sys
import tempfile
from pathlib import Path

from .display import Display
from .process import run_tool
from .program import Program
from .service import Service
from .waiting import expect


class Desktop:
    """An empty home folder, a display and the keyring of scripts/with-test-bus, and what the test starts there."""

    def __init__(self, cleanup, build, evidence):
        self._cleanup = cleanup
        self._build = build
        self._evidence = evidence
        self._programs = []
        self._scratch = Path(cleanup.enter_context(tempfile.TemporaryDirectory()))
        self.home = self._scratch / "home"
        self.home.mkdir()

        inherited = {name: os.environ[name] for name in ("PATH", "XDG_RUNTIME_DIR", "DBUS_SESSION_BUS_ADDRESS")}
        self.environment = inherited | {"HOME": str(self.home), "LANG": "C.UTF-8"}
        self._display = cleanup.enter_context(Display(self._scratch, evidence / "Xvfb.log", self.environment))
        self.environment["DISPLAY"] = self._display.name()

    def start_service(self, *arguments):
        """Programs started from now on use this service."""
        service = self._cleanup.enter_context(
            Service(self._build / "bin/kelpanuve-devservice", self._scratch / "service", arguments,
                    self._evidence / "service.log", self.environment))
        self.environment["KELPANUVE_DEPLOYMENT"] = service.announced("Deployment")
        return service

    def start_program(self, *command):
        """Starts the program of the build folder, unless another command is given."""
        log = self._evidence / f"kelpanuve-{len(self._programs) + 1}.log"
        program = Program(command or [self._build / "bin/kelpanuve"], log, self.environment)
        self._programs.append(self._cleanup.enter_context(program))
        return program

    def keyring_entries(self):
        listing = run_tool("secret-tool", "search", "--all", "server", "KelpaNuve", stderr=subprocess.STDOUT)
        return listing.count("attribute.user = KelpaNuveUser")

    def warnings(self):
        return [warning for program in self._programs for warning in program.warnings()]

    def keep_evidence(self):
        (self._evidence / "screenshot.png").write_bytes(self._display.screenshot())
        (self._evidence / "accessible.txt").write_text("".join(program.screen.outline() for program in self._programs))


@contextlib.contextmanager
def test_desktop(build, name):
    """A Desktop for a `with` block. Any warning from Qt or QML fails it, and a failure leaves its evidence behind."""
    expect("KELPANUVE_TEST_BUS" in os.environ, "to be run by scripts/with-test-bus, away from the user's keyring")
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("Terminated."))
    evidence = build / "end-to-end" / name
    shutil.rmtree(evidence, ignore_errors=True)
    evidence.mkdir(parents=True)

    try:
        with contextlib.ExitStack() as cleanup:
            desktop = Desktop(cleanup, build, evidence)
            try:
                yield desktop
                expect(not desktop.warnings(), "no warnings, but got:\n" + "\n".join(desktop.warnings()))
            except Exception:
                desktop.keep_evidence()
                raise
    except Exception:
        print(f"The screenshot, the accessible elements and the programs' output are in {evidence}", flush=True)
        raise
    shutil.rmtree(evidence)
