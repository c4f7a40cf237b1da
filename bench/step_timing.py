#!/usr/bin/python3
"""Stamps the game's steps from outside and prints how evenly they come.

Usage: step_timing.py WINDOW_ID SECONDS [TRACE]

Listens with the X DAMAGE extension on the game's main window (raw
rectangles) for SECONDS and stamps every repaint of the board twice: with
the X server's own time of the damage (whole milliseconds), and on arrival
here (finer, but late by however long this listener waited for the
processor). A repaint of the board is a rectangle at least 500 pixels wide
(the board is 550 x 550; a repaint that takes in a statistics field beside
it comes as bands of the board's width). Repaints closer than 40 ms belong
to one step. Prints, for each kind of stamp, the intervals between steps
(median, 5th-95th percentile, deviation from 200 ms at the 95th percentile
and at most) and the drift: how far the steps have fallen behind or run
ahead of a 200 ms rhythm, from a line fitted through all of them and
between the first and the last 25 steps.

TRACE is the game's own record of its ticks (rhythm_driver with
STEP_TRACE): when each tick of the step timer began and how long it took,
on the clock the X server stamps its events with. With it, each step more
than one frame late is explained: whether its tick began late (the game
woke late, or was busy before it), ran long, or the X server stamped the
repaint late after a punctual tick.
"""
import bisect
import select
import statistics
import sys
import time

from Xlib import X, display
from Xlib.ext import damage

INTERVAL_MS = 200.0
FRAME_MS = 16.7
SAME_STEP_MS = 40.0
BOARD_MIN = 500
BOARD_MAX = 600  # wider and higher than any repaint of the board alone


def percentile(values, share):
    ordered = sorted(values)
    place = share * (len(ordered) - 1)
    low = int(place)
    high = min(low + 1, len(ordered) - 1)
    return ordered[low] + (ordered[high] - ordered[low]) * (place - low)


def stamp_steps(window_id, seconds):
    screen = display.Display()
    if not screen.has_extension("DAMAGE"):
        sys.exit("the X server has no DAMAGE extension")
    screen.damage_query_version()
    notify = screen.query_extension("DAMAGE").first_event + damage.DamageNotifyCode
    window = screen.create_resource_object("window", window_id)
    window.damage_create(damage.DamageReportRawRectangles)
    screen.flush()
    # A new damage object first reports the whole window as damaged; that
    # is no repaint of the game's, and it would count as a step some tens of
    # milliseconds off the rhythm.
    initial_report = True
    server_steps, arrival_steps = [], []
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if screen.pending_events() == 0:
            select.select([screen], [], [], 0.05)
        while screen.pending_events() > 0:
            event = screen.next_event()
            now = time.monotonic() * 1000.0
            if event.type != notify:
                continue
            if initial_report:
                initial_report = False
                if event.area.width > BOARD_MAX and event.area.height > BOARD_MAX:
                    continue
            if event.area.width < BOARD_MIN:
                continue
            if not arrival_steps or now - arrival_steps[-1] > SAME_STEP_MS:
                arrival_steps.append(now)
            stamp = float(event.timestamp)
            if not server_steps or stamp - server_steps[-1] > SAME_STEP_MS:
                server_steps.append(stamp)
    return server_steps, arrival_steps


def fit_rhythm(times):
    """Each time's place in the rhythm (a step missed leaves a gap of two) and
    the least-squares line time = first + period * place."""
    numbers = [round((t - times[0]) / INTERVAL_MS) for t in times]
    mean_n = statistics.fmean(numbers)
    mean_t = statistics.fmean(times)
    period = sum((n - mean_n) * (t - mean_t) for n, t in zip(numbers, times)) / sum(
        (n - mean_n) ** 2 for n in numbers)
    return numbers, mean_t - period * mean_n, period


def lateness(times, numbers, first, period):
    """How late each time came against its due time on the fitted line. The
    line passes through the middle of the scatter, so the punctual times sit
    a little early of it: lateness counts from their median."""
    off = [t - first - period * n for n, t in zip(numbers, times)]
    usual = statistics.median(off)
    return [o - usual for o in off]


def report(title, steps):
    if len(steps) < 10:
        sys.exit(f"only {len(steps)} steps seen: did the game run?")
    intervals = [b - a for a, b in zip(steps, steps[1:])]
    deviations = [abs(i - INTERVAL_MS) for i in intervals]
    numbers, first, period = fit_rhythm(steps)
    missed = numbers[-1] - (len(steps) - 1)
    span_s = (steps[-1] - steps[0]) / 1000.0
    per_minute = (period - INTERVAL_MS) * (60000.0 / INTERVAL_MS)
    # Where the steps stand against a 200 ms rhythm from the first step,
    # taken as the median over the first and the last 25 steps, so that one
    # late step at either end does not count as drift.
    behind = [t - steps[0] - n * INTERVAL_MS for n, t in zip(numbers, steps)]
    ends = min(25, len(steps) // 2)
    end_to_end = statistics.median(behind[-ends:]) - statistics.median(behind[:ends])

    print(title)
    print(f"steps seen:            {len(steps)} over {span_s:.1f} s ({missed} missed)")
    print(f"interval median:       {statistics.median(intervals):.2f} ms")
    print(f"interval p5 - p95:     {percentile(intervals, 0.05):.2f} - "
          f"{percentile(intervals, 0.95):.2f} ms")
    print(f"deviation p95:         {percentile(deviations, 0.95):.2f} ms")
    print(f"deviation max:         {max(deviations):.2f} ms")
    print(f"mean period (fitted):  {period:.3f} ms, a drift of {per_minute:+.1f} ms per minute")
    print(f"the last {ends} steps against the first {ends}: {end_to_end:+.1f} ms off the "
          f"200 ms rhythm, {numbers[-1]} steps later")

    # Each step against its due time on the fitted rhythm: how many came more
    # than one frame of a 60 Hz screen off it, and the latest.
    late = lateness(steps, numbers, first, period)
    beyond = [(l, (t - steps[0]) / 1000.0) for l, t in zip(late, steps) if abs(l) > FRAME_MS]
    worst = max(range(len(late)), key=lambda i: late[i])
    print(f"steps over one frame ({FRAME_MS} ms) off their due time: {len(beyond)} of "
          f"{len(steps)}")
    print(f"the latest step:       {late[worst]:+.1f} ms, {(steps[worst] - steps[0]) / 1000.0:.1f} s "
          f"into the run")
    if beyond:
        listed = ", ".join(f"{l:+.1f} ms at {at:.1f} s" for l, at in beyond[:12])
        more = f" and {len(beyond) - 12} more" if len(beyond) > 12 else ""
        print(f"those steps:           {listed}{more}")
    return late


def read_trace(path):
    """The game's ticks (begin, duration, page faults, preemptions) and busy
    stretches (begin, duration, what), in milliseconds on the X server's
    clock: the same clock's milliseconds, in 32 bits."""

    def server_ms(microseconds):
        return microseconds // 1000 % 2**32 + microseconds % 1000 / 1000.0

    ticks, busy = [], []
    with open(path, encoding="utf-8") as trace:
        for line in trace:
            fields = line.split()
            if fields[0] == "tick":
                ticks.append((server_ms(int(fields[1])), int(fields[2]) / 1000.0,
                              int(fields[3]), int(fields[4])))
            elif fields[0] == "busy":
                busy.append((server_ms(int(fields[1])), int(fields[2]) / 1000.0,
                             "awake outside a tick"))
    return ticks, busy


def explain(steps, late, path):
    """Tells for every step more than a frame late where the time went."""
    ticks, busy = read_trace(path)
    if len(ticks) < 10:
        print(f"-- the game's trace holds only {len(ticks)} ticks")
        return
    begins = [t[0] for t in ticks]
    tick_late = lateness(begins, *fit_rhythm(begins))
    # The step's repaint reaches the X server during its tick: the lag from
    # the tick's beginning to the server's stamp, against the usual lag.
    lags, matched = [], []
    for stamp in steps:
        index = bisect.bisect_right(begins, stamp + 1.0) - 1
        matched.append(index)
        lags.append(stamp - begins[index] if index >= 0 else float("nan"))
    usual_lag = statistics.median([l for l in lags if l == l])
    print("-- the game's own record of its ticks")
    print(f"ticks recorded:        {len(ticks)}")
    print(f"ticks that began over one frame late: "
          f"{sum(1 for l in tick_late if l > FRAME_MS)}, the latest {max(tick_late):+.1f} ms")
    durations = [t[1] for t in ticks]
    print(f"tick duration:         median {statistics.median(durations):.2f} ms, "
          f"p99 {percentile(durations, 0.99):.2f} ms, at most {max(durations):.2f} ms")
    print(f"from tick to the X server's stamp: usually {usual_lag:.1f} ms, at most "
          f"{max(l for l in lags if l == l):.1f} ms")
    start = steps[0]
    longest = sorted(range(len(ticks)), key=lambda i: -ticks[i][1])[:3]
    print("the longest ticks:     " + ", ".join(
        f"{ticks[i][1]:.1f} ms at {(ticks[i][0] - start) / 1000.0:.1f} s" for i in longest))
    print(f"main thread busy outside a tick for over 4 ms: {len(busy)} times"
          + "".join(f"\n                       {b[2]}, {b[1]:.1f} ms at "
                    f"{(b[0] - start) / 1000.0:.1f} s" for b in busy[:8]))
    for step, step_late in enumerate(late):
        if step_late <= FRAME_MS:
            continue
        index = matched[step]
        if index < 0:
            continue
        begin, duration, faults, preempted = ticks[index]
        before = [b for b in busy if begin - 250.0 <= b[0] < begin]
        cause = "; busy before it: " + ", ".join(
            f"{b[2]} {b[1]:.1f} ms" for b in before) if before else ""
        print(f"step {step_late:+.1f} ms late: its tick began {tick_late[index]:+.1f} ms off "
              f"its time and took {duration:.1f} ms ({faults} page faults, preempted "
              f"{preempted} times); the X server stamped it {lags[step] - usual_lag:+.1f} ms "
              f"later than usual after the tick began{cause}")


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    server_steps, arrival_steps = stamp_steps(int(sys.argv[1], 0), float(sys.argv[2]))
    server_late = report("-- stamped by the X server", server_steps)
    report("-- stamped on arrival", arrival_steps)
    if len(sys.argv) == 4:
        explain(server_steps, server_late, sys.argv[3])


if __name__ == "__main__":
    main()
