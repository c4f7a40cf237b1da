"""Checks what Orca speaks at the game's events, from its debug log.

Started by screen_reader.sh with Orca running and the game (scenario
"labels") or the main window one step from a new best score (scenario
"best-score") starting, in English or in the language of the translation
file given last (the names looked for and the words Orca must speak are
then that file's translations of the English). Presses Step through the button's accessible action
in each mode of play, then Start in the Box maze.
Orca writes each event as it arrives ("EVENT MANAGER: <event> for [role |
name]") and each utterance ("SPEECH OUTPUT: '...'"), with the time, in its
log. Exits with 0 when all holds.
"""

import re
import sys
import time

import xml.etree.ElementTree as ET

import pyatspi
from atspi_checks import (HIGH_SCORE_TITLE, MAIN_TITLE, check, descendants, failures,
                          find_frame, focused, pump)

# Orca speaks what the game tells it as fast as the machine lets it: on a
# busy machine more than a second after the event came. The game's part is
# to tell it at once, so a game-over label must be spoken before the notice
# that tells it goes at the end of its sequence, 2.75 s of the game's own
# waits after the label first showed; a label announced only at the end of
# its sequence, or at the next one, is spoken after that. The delay is
# measured from the label showing, both times as Orca logged them.
NEW_BEST_SPOKEN_WITHIN = 2.5  # seconds after the New High Score window appeared
LINE = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - (.*)$")

log_path = sys.argv[1]
scenario = sys.argv[2]
translation = sys.argv[3] if len(sys.argv) > 3 else None


def translations(path):
    """(context, English) -> the translation, from a Qt Linguist .ts file."""
    if path is None:
        return {}
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        for message in context.iter("message"):
            text = message.findtext("translation")
            if text and message.find("translation").get("type") is None:
                found[(context.findtext("name"), message.findtext("source"))] = text
    return found


TRANSLATED = translations(translation)


def tr(english, context="MainWindow"):
    """The words the game shows for `english` in the language under test."""
    if translation is None:
        return english
    words = TRANSLATED.get((context, english))
    if words is None:
        raise LookupError(f"{translation} has no translation of {context}: {english!r}")
    return words


MAIN_TITLE_SHOWN = tr(MAIN_TITLE)
PLAYER_ONE_OUT = tr('Player 1 : "Game Over!"')
LABELS = {
    tr("1 Player"): [PLAYER_ONE_OUT],
    tr("2 Players"): [PLAYER_ONE_OUT, tr('Player 2 : "Game Over!"')],
    tr("vs. Strong Computer"): [PLAYER_ONE_OUT, tr('Computer : "Game Over!"')],
}

def entries():
    """The log's timed lines, as (seconds of the day, text)."""
    with open(log_path, encoding="utf-8", errors="replace") as log:
        for line in log:
            match = LINE.match(line.rstrip("\n"))
            if match:
                hours, minutes, seconds, text = match.groups()
                yield int(hours) * 3600 + int(minutes) * 60 + float(seconds), text


def wait_entries(wanted, since, seconds):
    """Polls the log until wanted(entries after `since`) gives a result."""
    deadline = time.monotonic() + seconds
    while True:
        result = wanted([e for i, e in enumerate(entries()) if i >= since])
        if result or time.monotonic() > deadline:
            return result
        pump(0.1)


def first(entries_after, pattern):
    for when, text in entries_after:
        if pattern in text:
            return when
    return None


def appeared(entries_after, role, name):
    """When Orca was told that the object appeared (not that it went)."""
    for when, text in entries_after:
        if f"object:state-changed:showing for [{role} | {name}]" in text and "(1, 0," in text:
            return when
    return None


def withdrawn(entries_after, since):
    """When Orca was first told after the time `since` that a notice went.
    (Its name in that line may already be the next announcement's.)"""
    for when, text in entries_after:
        if (when >= since and "object:state-changed:showing for [notification" in text
                and "(0, 0," in text):
            return when
    return None


def spoken(entries_after, words):
    return [(when, text) for when, text in entries_after
            if text.startswith("SPEECH OUTPUT:") and words in text]


def named(frame, name):
    for node in descendants(frame):
        if node.name == name:
            return node
    raise LookupError(name)


def game_over_round(frame, mode, maze, command):
    """Each label of the game overs that the command causes in this mode is
    spoken once, soon after it shows: before its sequence ends."""
    labels = LABELS[mode]
    for choice in [mode, maze]:
        named(frame, choice).queryAction().doAction(0)
    pump(0.3)
    since = len(list(entries()))
    named(frame, command).queryAction().doAction(0)
    # Each sequence ends by hiding the notice that spoke its label.
    hidden = "object:state-changed:showing for [notification"
    ended = wait_entries(
        lambda after: [e for e in after if hidden in e[1] and "(0, 0," in e[1]][len(labels) - 1:],
        since, 20)
    check(bool(ended), f"{mode}: every game-over sequence ended")
    pump(0.5)
    after = [e for i, e in enumerate(entries()) if i >= since]
    for label in labels:
        over = appeared(after, "label", label)
        said = spoken(after, label)
        check(over is not None, f"{mode}: {label} showed")
        check(len(said) == 1, f"{mode}: {label} spoken once ({len(said)} times)")
        if over is not None and said:
            went = withdrawn(after, over)
            delay = said[0][0] - over
            sequence = f"{went - over:.2f} s" if went is not None else "never"
            check(went is not None and said[0][0] <= went,
                  f"{mode}: {label} spoken {delay:.2f} s after it showed, "
                  f"before its notice went ({sequence} after)")


def best_score_round(frame):
    """Step into the wall with a score of 10: the score is spoken with the
    New High Score window."""
    since = len(list(entries()))
    named(frame, tr("Step")).queryAction().doAction(0)
    activated = f"window:activate for [dialog | {tr(HIGH_SCORE_TITLE, 'HighScoreWindow')}]"
    shown = wait_entries(lambda after: first(after, activated), since, 20)
    check(shown is not None, "the New High Score window became active")
    said = wait_entries(
        lambda after: spoken(after, tr(HIGH_SCORE_TITLE, "HighScoreWindow")), since, 5)
    pump(0.5)
    after = [e for i, e in enumerate(entries()) if i >= since]
    over = appeared(after, "label", PLAYER_ONE_OUT)
    check(len(spoken(after, PLAYER_ONE_OUT)) == 1, "the game over is spoken once")
    check(bool(said) and re.search(r"\b10\b", said[0][1]) is not None,
          f"the score is spoken with the window ({said[0][1] if said else 'nothing'})")
    if said and shown is not None:
        delay = said[0][0] - shown
        check(delay <= NEW_BEST_SPOKEN_WITHIN,
              f"the score spoken {delay:.2f} s after the window appeared"
              + (f", {said[0][0] - over:.2f} s after the game over" if over else ""))


def main():
    frame = find_frame(MAIN_TITLE_SHOWN, seconds=30)
    if frame is None:
        print("the game's main window never reached the accessibility bus")
        return 1
    # Orca has taken up the window once it has spoken its focused control.
    ready = wait_entries(lambda after: spoken(after, tr("Game level")), 0, 30)
    if not ready:
        print("Orca never spoke the game's focused control")
        return 1
    if scenario == "labels":
        # A step before the first game finds every snake out; a game started
        # in the Box runs into its wall after a few ticks.
        for mode in LABELS:
            game_over_round(frame, mode, tr("No Maze"), tr("Step"))
        check(focused(frame) == tr("Steering keys"),
              f"the focus is on the sink after the steps ({focused(frame)})")
        game_over_round(frame, tr("1 Player"), tr("Box"), tr("Start game"))
    else:
        best_score_round(frame)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
