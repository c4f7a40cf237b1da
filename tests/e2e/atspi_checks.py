"""What the accessibility end-to-end checks share: the windows' titles, the
verdicts and a pump for the AT-SPI client's event loop. Imported, not
run."""

import time

import pyatspi
from gi.repository import GLib

# The titles of the game's windows, in English.
MAIN_TITLE = "Quillbar By Venmaro"
ABOUT_TITLE = "About Quillbar"
INSTRUCTIONS_TITLE = "Instructions for Quillbar"
HIGH_SCORE_TITLE = "New High Score"

failures = []


def check(condition, message):
    print(("ok    " if condition else "FAIL  ") + message, flush=True)
    if not condition:
        failures.append(message)


def pump(seconds):
    """Lets the client's event loop run, delivering the events that arrive."""
    loop = GLib.MainLoop()
    GLib.timeout_add(int(seconds * 1000), loop.quit)
    loop.run()


def pump_until(condition, seconds=10):
    """Lets the event loop run until the condition holds (True) or the
    seconds have passed (False): on a busy machine events come late."""
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() >= deadline:
            return False
        pump(0.1)
    return True


def descendants(node):
    for child in node:
        if child is not None:
            yield child
            yield from descendants(child)


def find_frame(title, seconds):
    """The top-level frame of that title among every application on the
    bus, looked for until the seconds have passed (None then)."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is None:
                continue
            for frame in app:
                if frame is not None and frame.name == title:
                    return frame
        pump(0.2)
    return None


def focused(frame):
    for node in descendants(frame):
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            return node.name
    return None
