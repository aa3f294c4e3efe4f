"""Installed, the program needs no source or build folder. Usage: installed_program.py BUILD_FOLDER CMAKE"""

import configparser
import re
import sys
from pathlib import Path

import steps
from driver.desktop import test_desktop
from driver.process import run_tool
from driver.waiting import expect, wait_for

SOURCE = Path(__file__).absolute().parents[2]


def expect_installed_files(prefix):
    """The desktop entry, and nothing but the program and the icon that it names. Returns the program."""
    entry_file = prefix / "share/applications/kelpanuve.desktop"
    entry = configparser.ConfigParser()
    entry.read_string(entry_file.read_text())
    program = prefix / "bin" / entry["Desktop Entry"]["Exec"]
    icon = prefix / "share/icons/hicolor/scalable/apps" / (entry["Desktop Entry"]["Icon"] + ".svg")

    installed = {path for path in prefix.rglob("*") if path.is_file()}
    expect(installed == {entry_file, program, icon}, f"the program, its entry and its icon, not {installed}")
    return program


def paths_used_up_to_the_login_page(desktop, executable):
    """Every path that the program hands to the kernel, whether or not there is such a file."""
    trace = desktop.home / "trace"
    program = desktop.start_program("strace", "--daemonize", "--follow-forks", "--trace=%file", "--output", trace,
                                    executable)
    steps.wait_for_login_page(program)
    program.quit()
    wait_for(lambda: re.search(rf"^{program.pid} +\+\+\+ exited", trace.read_text(), re.MULTILINE), "the whole trace")
    return {Path(path) for path in re.findall(r'"(/[^"]*)"', trace.read_text())}


def main(build, cmake):
    with test_desktop(build, "installed-program") as desktop:
        prefix = desktop.home / "prefix"
        run_tool(cmake, "--install", build, "--prefix", prefix, env=desktop.environment)
        executable = expect_installed_files(prefix)

        service = desktop.start_service()
        used = paths_used_up_to_the_login_page(desktop, executable)
        expect(Path(service.announced("Deployment")) in used, "the trace to show what the program opens")
        strays = [path for path in used if path.is_relative_to(SOURCE) or path.is_relative_to(build)]
        expect(not strays, f"no use of the source or build folder, but saw {strays}")


if __name__ == "__main__":
    main(Path(sys.argv[1]).absolute(), sys.argv[2])
