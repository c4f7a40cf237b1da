"""Reads and plays the running game through AT-SPI, as a screen reader would.

Started by accessibility.sh with the accessibility bus, a window manager and
the game running. Checks the names of the main window's controls and the
board's description from outside the process, walks the Tab order with the
keyboard, sees a game over announced once, opens and closes both Help windows
with the keyboard, starts a game and pauses it through the button's action.
Exits with 0 when all holds.
"""

import re
import subprocess
import sys
import time

import pyatspi
from atspi_checks import (ABOUT_TITLE, INSTRUCTIONS_TITLE, MAIN_TITLE, check, descendants,
                          failures, find_frame, focused, pump, pump_until)

EXPECTED = {  # name -> role, for the main window's controls
    "First player's length": "text",
    "First player's score": "text",
    "First player's time": "text",
    "Second player's length": "text",
    "Second player's score": "text",
    "Second player's time": "text",
    "Highest score": "text",
    "Level number": "text",
    "Steering keys": "text",
    "Game level": "slider",
    "Start game": "push button",
    "Pause": "push button",
    "Step": "push button",
    "Player 2 up": "push button",
    "Player 2 down": "push button",
    "Player 2 left": "push button",
    "Player 2 right": "push button",
    "1 Player": "radio button",
    "Box": "radio button",
    "Board": "image",
}
RUNNING = re.compile(
    r"^First snake's head at column \d+, row \d+, moving (up|down|left|right), "
    r"length \d+; \d+ rabbits? and \d+ skulls? on the board\.$")

def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "80", *keys], check=True)
    pump(0.3)


def showing(title):
    frame = find_frame(title, seconds=0.5)
    return frame is not None and frame.getState().contains(pyatspi.STATE_SHOWING)


def wait_showing(title, wanted, seconds=5):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if showing(title) == wanted:
            return True
        pump(0.2)
    return False


def active_title():
    result = subprocess.run(["xdotool", "getactivewindow", "getwindowname"],
                            capture_output=True, text=True, check=False)
    return result.stdout.strip()


def wait_active(title, seconds=5):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if active_title() == title:
            return True
        pump(0.1)
    return False


def main():
    frame = find_frame(MAIN_TITLE, seconds=20)
    if frame is None:
        print("the game's main window never reached the accessibility bus")
        return 1
    # The window manager gives the new window the focus, and the window gives
    # it to its first Tab stop.
    deadline = time.monotonic() + 3
    while focused(frame) is None and time.monotonic() < deadline:
        pump(0.2)
    if focused(frame) is None:
        print(f"no focus yet, active window: '{active_title()}'")
        key("alt+Tab")
        deadline = time.monotonic() + 5
        while focused(frame) is None and time.monotonic() < deadline:
            pump(0.2)

    # Names and roles, read from outside.
    nodes = {node.name: node for node in descendants(frame) if node.name}
    for name, role in EXPECTED.items():
        node = nodes.get(name)
        check(node is not None and node.getRoleName() == role,
              f'"{name}" is a {role}' + ("" if node is None else f" ({node.getRoleName()})"))
    board = nodes.get("Board")
    if board is None:
        return 1
    deadline = time.monotonic() + 5
    while not board.description and time.monotonic() < deadline:
        pump(0.2)
    print("board before the first game:", board.description)
    check(board.description.endswith("on the board."), "the board has a description")

    # The keyboard: the first Tab stop has the focus; Tab walks on to Step.
    check(focused(frame) == "Game level", f"the focus starts on Game level ({focused(frame)})")
    for name in ["Level number", "Start game", "Pause", "Step"]:
        key("Tab")
        pump_until(lambda name=name: focused(frame) == name)
        check(focused(frame) == name, f"Tab reaches {name} ({focused(frame)})")

    # Step before the first game ends the first snake: a notification with
    # the label's text appears once, although the label blinks.
    notices = []
    blinks = []
    withdrawn = []

    def on_showing(event):
        notification = event.source.getRoleName() == "notification"
        if event.detail1 == 1:
            if notification:
                notices.append(event.source.name)
            else:
                blinks.append(event.source)
        elif notification:
            withdrawn.append(event.source.name)

    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    pump(0.5)
    key("space")
    # The sequence (the blink and the hold of two seconds) ends by hiding the
    # notice: until then, no second announcement.
    ended = pump_until(lambda: bool(withdrawn), 30)
    pyatspi.Registry.deregisterEventListener(on_showing, "object:state-changed:showing")
    print(f"game-over notices {notices}; 'showing' events from the blink {len(blinks)}")
    check(ended, "the game-over sequence ended, and its notice went")
    check(notices == ['Player 1 : "Game Over!"'], "the game over is announced once")
    pump_until(lambda: focused(frame) == "Steering keys")
    check(focused(frame) == "Steering keys", f"the focus is on the sink ({focused(frame)})")

    # The Help windows: opened by the menu's access keys, closed by the
    # window manager's key. A Help window opens without taking the focus from
    # the game; the window manager's Alt+Tab goes to it, and back to the game
    # when closing it left no window active.
    for letter, title in [("i", INSTRUCTIONS_TITLE), ("a", ABOUT_TITLE)]:
        key("alt+h", letter)
        check(wait_showing(title, True), f"Alt+H {letter.upper()} opens {title}")
        if not wait_active(title, seconds=1):
            key("alt+Tab")
        if not wait_active(title):
            check(False, f"{title} is the active window ({active_title()})")
            return 1
        key("alt+F4")
        check(wait_showing(title, False), f"Alt+F4 closes {title}")
        if not wait_active(MAIN_TITLE, seconds=1):
            key("alt+Tab")
        check(wait_active(MAIN_TITLE), "the game is the active window again")
    # Start with the keyboard: from the sink, Tab wraps round to the start.
    for name in ["Game level", "Level number", "Start game"]:
        key("Tab")
        pump_until(lambda name=name: focused(frame) == name)
        check(focused(frame) == name, f"Tab reaches {name} ({focused(frame)})")
    key("space")
    pump_until(lambda: RUNNING.match(board.description) is not None)
    first = board.description
    # Three steps of the game, as fast as they come on this machine: the
    # wait below for the game to stand still lasts as long.
    started = time.monotonic()
    seen = [first]
    for _ in range(3):
        pump_until(lambda: board.description != seen[-1])
        seen.append(board.description)
    three_steps = time.monotonic() - started
    second = seen[1]
    print("board while running:", first, "/", second, f"(three steps in {three_steps:.2f} s)")
    check(RUNNING.match(first) is not None and RUNNING.match(second) is not None,
          "the board tells where the snake is")
    check(first != second, "the description follows the game")

    # While the game runs every tick takes the focus back to the sink, so a
    # screen reader presses Pause through the button's action.
    pause = nodes["Pause"]
    pause.queryAction().doAction(0)
    pump_until(lambda: pause.name == "Resume")
    paused = board.description
    # A wait for nothing to happen, as long as three steps took.
    pump(three_steps)
    check(board.description == paused, "the game stands still after Pause")
    check(pause.name == "Resume", f"the button now reads Resume ({pause.name})")

    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
