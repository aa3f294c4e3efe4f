"""Child processes."""

import subprocess

from .waiting import PATIENCE_SECONDS, Failure, wait_for


def run_tool(*command, **options):
    """Runs a command that must succeed, and returns what it printed."""
    return subprocess.run([str(word) for word in command], check=True, stdout=subprocess.PIPE, text=True,
                          timeout=PATIENCE_SECONDS, **options).stdout


class Process:
    """A process whose output goes to a file. It ends with its `with` block."""

    def __init__(self, command, log, environment):
        self._log = log
        with log.open("wb") as output:
            self._process = subprocess.Popen(command, env=environment, cwd=environment["HOME"],
                                             stdin=subprocess.DEVNULL, stdout=output, stderr=output)
        self.pid = self._process.pid

    def __enter__(self):
        return self

    def __exit__(self, *_):
        try:
            self.terminate()
        except subprocess.TimeoutExpired:
            self.kill()

    def output(self):
        return self._log.read_text(errors="replace")

    def wait_for(self, probe, what):
        """Waits for something that cannot happen once the process has ended."""
        def probe_while_alive():
            if (status := self._process.poll()) is not None:
                raise Failure(f"{self._log.stem} ended with status {status} during the wait for {what}.")
            return probe()

        return wait_for(probe_while_alive, what)

    def terminate(self):
        """Sends SIGTERM and returns the exit status."""
        self._process.terminate()
        return self._process.wait(PATIENCE_SECONDS)

    def kill(self):
        self._process.kill()
        self._process.wait()
