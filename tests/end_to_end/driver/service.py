"""The local service, and a look into what it stores."""

import json
import re

from .process import Process


class Service(Process):
    """kelpanuve-devservice with a new data folder."""

    def __init__(self, program, data, arguments, log, environment):
        super().__init__([program, "--data", data, *arguments], log, environment)
        self._data = data

    def announced(self, label):
        """A value from the lines that the service prints once it is ready."""
        line = re.compile(rf"^{label}: (.*)\n", re.MULTILINE)
        return self.wait_for(lambda: line.search(self.output()), f"the service's {label}")[1]

    def holds(self, cloud_path):
        return cloud_path in self._entries()

    def content_file(self, cloud_path):
        """Where the bytes of a cloud file are kept."""
        return next(self._data.rglob(self._entries()[cloud_path]["md5"]))

    def _entries(self):
        entries = {}
        for journal in self._data.rglob("entries.jsonl"):
            *complete_lines, _ = journal.read_bytes().split(b"\n")
            entries.update(json.loads(line) for line in complete_lines)
        return {path: entry for path, entry in entries.items() if entry}
