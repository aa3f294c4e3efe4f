"""The running program, read through AT-SPI and worked through the X server's pointer and keyboard."""

import pyatspi
from gi.repository import GLib

from .process import Process, run_tool
from .waiting import PATIENCE_SECONDS, expect

WARNING_MARK = "[Qt warning]"

# A busy program is waited for; one that has ended fails the call at once.
pyatspi.setTimeout(PATIENCE_SECONDS * 1000, PATIENCE_SECONDS * 1000)


def has_state(element, state):
    return element.getState().contains(state)


def showing_below(element, depth=0):
    """The (element, depth) pairs that a screen reader finds below `element`."""
    for child in element:
        if child is not None and has_state(child, pyatspi.STATE_SHOWING):
            yield child, depth
            yield from showing_below(child, depth + 1)


def unless_vanished(probe):
    """An element may go away between two questions about it. The answer is then no, until the next try."""
    try:
        return probe()
    except (GLib.Error, LookupError, NotImplementedError):
        return None


class Region:
    """What shows inside one element. Elements are named by role and accessible name, and looked up at every use."""

    def __init__(self, program, locate, title):
        self._program = program
        self._locate = locate
        self._title = title

    def find(self, role, name):
        """Waits until such an element shows."""
        found = self._child(role, name)
        found._ask(lambda element: None)
        return found

    def shows(self, role, name):
        return self._ask(lambda element: self._search(element, role, name) is not None)

    def wait_until_gone(self, role, name):
        self._wait_until(lambda element: self._search(element, role, name) is None, f'to lose the {role} "{name}"')

    def click(self, role, name):
        self._program.xdotool("mousemove", *self._child(role, name)._settled_centre(), "click", 1)

    def activate(self, role, name):
        """Presses an element as a screen reader does, without pointer or keyboard."""
        self._child(role, name)._ask(lambda element: element.queryAction().doAction(0))

    def fill(self, role, name, text):
        """Clicks into a text box and types over what it holds."""
        self.click(role, name)
        self.wait_for_focus(role, name)
        self._program.press("ctrl+a")
        self._program.type(text)

    def wait_for_focus(self, role, name):
        self._child(role, name)._wait_until(lambda element: has_state(element, pyatspi.STATE_FOCUSED),
                                            "to have the keyboard")

    def is_enabled(self):
        return self._ask(lambda element: has_state(element, pyatspi.STATE_ENABLED))

    def text(self):
        return self._ask(lambda element: element.queryText().getText(0, -1))

    def outline(self):
        """Everything that shows, one element a line."""
        def lines():
            root = self._locate()
            for element, depth in showing_below(root) if root is not None else []:
                states = ", ".join(pyatspi.stateToString(state) for state in element.getState().getStates())
                yield f'{"  " * depth}{element.getRoleName()} "{element.name}" "{element.description}" ({states})\n'

        return unless_vanished(lambda: "".join(lines())) or ""

    def _child(self, role, name):
        def locate():
            parent = self._locate()
            return None if parent is None else self._search(parent, role, name)

        return Region(self._program, locate, f'the {role} "{name}" in {self._title}')

    @staticmethod
    def _search(parent, role, name):
        elements = (element for element, _ in showing_below(parent))
        return next((element for element in elements if element.name == name and element.getRoleName() == role), None)

    def _wait_until(self, test, what):
        def probe():
            element = self._locate()
            return element is not None and test(element)

        return self._program.wait_for(lambda: unless_vanished(probe), f"{self._title} {what}")

    def _ask(self, question):
        """The answer, true or not, as soon as the element shows."""
        return self._wait_until(lambda element: [question(element)], "to show")[0]

    def _settled_centre(self):
        """The middle of the element once it is enabled, laid out and no longer moving."""
        last_box = None

        def centre(element):
            nonlocal last_box
            box = tuple(element.queryComponent().getExtents(pyatspi.DESKTOP_COORDS))
            settled, last_box = box == last_box, box
            x, y, width, height = box
            return settled and has_state(element, pyatspi.STATE_ENABLED) and (x + width // 2, y + height // 2)

        return self._wait_until(centre, "to take a click")


class Program(Process):
    """One run of kelpanuve. `screen` is all of its windows."""

    def __init__(self, command, log, environment):
        marks = "".join(f"%{{if-{kind}}}{WARNING_MARK} %{{endif}}" for kind in ("warning", "critical", "fatal"))
        self._environment = environment | {
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_FORCE_STDERR_LOGGING": "1",
            "QT_MESSAGE_PATTERN": marks + "%{category}: %{message}",
        }
        super().__init__(command, log, self._environment)
        self.screen = Region(self, self._application, "the program")

    def press(self, *keys):
        self.xdotool("key", *keys)

    def type(self, text):
        self.xdotool("type", "--", text)

    def xdotool(self, *arguments):
        run_tool("xdotool", *arguments, env=self._environment)

    def quit(self):
        status = self.terminate()
        expect(status == 0, f"an orderly end, not the status {status}")

    def warnings(self):
        return [line for line in self.output().splitlines() if line.startswith(WARNING_MARK)]

    def _application(self):
        for application in pyatspi.Registry.getDesktop(0):
            if unless_vanished(lambda: application is not None and application.get_process_id() == self.pid):
                return application
        return None
