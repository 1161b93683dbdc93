#!/usr/bin/env python3
"""The table and the verdicts of bench/run, from what it measured.

    verdicts.py cuts            callgrind's options for the cut points, one a line
    verdicts.py table WORK      the table, from the files bench/run wrote in WORK
    verdicts.py summary LABEL   median, 90th percentile and worst of the numbers
                                on stdin, for bench/under-load

WORK holds, for each program NAME that ran in rounds, NAME.txt ("round key
value" lines, from mapwait); for each program counted under callgrind, the
folder cg.NAME with callgrind's dumps; engine.txt ("run benchmark us");
cg.JugarPartida and cg.RecorrerCota, the engine's counts; the pictures as
PPM; settings.txt ("key value"). Exits 2 when a figure can't be read, so that
a renamed function or a missing event never passes as a smaller figure.
"""
import fnmatch
import math
import os
import statistics
import sys

# The cut points, the one list of them: event, where callgrind cuts, the
# function, and the programs that must reach it (a name not reached in one of
# them stops the bench). "map" is each program's own sight of its window's
# MapNotify; "paint" the end of a paint of a top-level window, flushed to the
# X server; "build" the start of the game window's build; "prepared" the end of
# drawing its texts off the screen; "tick" the end of the wait before the game
# window (the splash's, the floor's first window's); "timer" a QTimer's tick.
CUTS = [
    ("map", "before", "QXcbWindow::handleMapNotifyEvent*", "*"),
    ("paint", "after", "QWidgetRepaintManager::paintAndFlush*", "*"),
    ("paint", "after", "QBackingStore::flush(*", "peer"),  # a window of its own drawing
    ("build", "before", "QMainWindow::QMainWindow(*", "game floor_wait"),
    ("prepared", "after", "*Form1::PrepararTextos*", "game"),
    ("prepared", "after", "*(anonymous namespace)::PrepararTextos*", "floor_wait"),
    ("tick", "before", "*frmSplash::FinDelPlazo*", "game"),
    ("tick", "before", "*FinDeLaEspera*", "floor_wait"),
    ("timer", "before", "QTimer::timerEvent(*", "game floor_bare"),
]
# The object files whose work is loading fonts and rendering glyphs.
FONT_WORK = ("libfreetype.so", "libfontconfig.so")

RATIO_BUDGET = 1.1
ENGINE_BUDGET = 3.0


class Unmeasured(Exception):
    pass


# --- reading ---------------------------------------------------------------


def read_rounds(work, name):
    """{key: {round: value}} of NAME.txt."""
    rounds = {}
    path = os.path.join(work, name + ".txt")
    if not os.path.exists(path):
        return rounds
    with open(path) as f:
        for line in f:
            parts = line.split()
            if len(parts) == 3 and parts[2] != "none":
                rounds.setdefault(parts[1], {})[parts[0]] = float(parts[2])
    return rounds


def self_cost_by_object(lines):
    """Instructions of a callgrind dump spent in each object file's own code."""
    names = {}
    cost = {}
    obj = None
    after_call = False
    for line in lines:
        if line.startswith("ob="):
            obj = compressed(names, "ob", line[3:])
        elif line.startswith("calls="):
            after_call = True
        elif line[:1].isdigit() or line[:1] in "+-*":
            if after_call:
                after_call = False  # a call's inclusive cost, not its own
                continue
            fields = line.split()
            if len(fields) >= 2 and obj is not None:
                cost[obj] = cost.get(obj, 0) + int(fields[1])
        elif line.startswith(("cob=", "cfi=", "cfl=", "cfn=")):
            key = line[:3]
            compressed(names, key, line[4:])
    return cost


def compressed(names, kind, text):
    """A name written "(n) name" the first time and "(n)" after."""
    text = text.strip()
    if text.startswith("("):
        number, _, rest = text.partition(")")
        key = (kind.lstrip("c"), number)
        if rest.strip():
            names[key] = rest.strip()
        return names.get(key, text)
    return text


def event_of(trigger, name):
    for event, _, pattern, programs in CUTS:
        if (programs == "*" or name in programs.split()) and fnmatch.fnmatchcase(trigger, pattern):
            return event
    return None


def read_parts(work, name):
    """The parts of NAME's callgrind run in order: (event, instructions since
    the last part, instructions of font work in it)."""
    folder = os.path.join(work, "cg." + name)
    if not os.path.isdir(folder):
        raise Unmeasured(f"no callgrind count of {name}")
    parts = []
    for entry in os.listdir(folder):
        with open(os.path.join(folder, entry)) as f:
            lines = f.read().splitlines()
        number, trigger, total = 0, "", None
        for line in lines:
            if line.startswith("part:"):
                number = int(line.split()[1])
            elif line.startswith("desc: Trigger:"):
                trigger = line.split("=", 1)[1] if "=" in line else line
            elif line.startswith(("summary:", "totals:")) and total is None:
                total = int(line.split()[1])
        fonts = sum(v for k, v in self_cost_by_object(lines).items() if k.endswith(FONT_WORK) or
                    any(o in k for o in FONT_WORK))
        parts.append((number, event_of(trigger, name) or "end", total or 0, fonts))
    parts.sort()
    events = {event for _, event, _, _ in parts}
    for event, _, pattern, programs in CUTS:
        # The peer paints its window its own way: the game's paint is not its.
        required = name in programs.split() or programs == "*" and name != "peer"
        if required and event not in events:
            raise Unmeasured(f"the cut point {event} ({pattern}) was never reached in {name}: "
                             "is that function still in the program, under that name?")
    return [(event, total, fonts) for _, event, total, fonts in parts]


def at(parts, event):
    """Millions of instructions from exec to the first EVENT."""
    total = 0
    for e, count, _ in parts:
        total += count
        if e == event:
            return total / 1e6
    raise Unmeasured(f"no {event} in a count")


def between(parts, start, end, occurrence=1, fonts=False):
    """Millions of instructions (or of font work) from the OCCURRENCE-th START
    to the first END after it."""
    seen, total, on = 0, 0, False
    for e, count, font in parts:
        if on:
            total += font if fonts else count
            if e == end:
                return total / 1e6
        if e == start and not on:
            seen += 1
            on = seen == occurrence
    raise Unmeasured(f"no {start} then {end} in a count")


def per_tick(parts, after):
    """Instructions from one timer tick to the next, the median over the ticks
    that follow AFTER's first event (the first of them left out: it writes the
    status line for the first time)."""
    ticks, on, run = [], False, None
    for e, count, _ in parts:
        if e == after:
            on = True
        if not on:
            continue
        if run is not None:
            run += count
        if e == "timer":
            if run is not None:
                ticks.append(run)
            run = 0
    ticks = ticks[1:]
    if len(ticks) < 2:
        raise Unmeasured("fewer than 2 ticks in a count")
    return statistics.median(ticks)


def summary(path):
    with open(path) as f:
        for line in f:
            if line.startswith(("summary:", "totals:")):
                return int(line.split()[1])
    raise Unmeasured(f"no total in {path}")


def ppm_difference(a, b):
    """None when the pictures are equal, else the number of pixels that differ."""
    with open(a, "rb") as f:
        x = f.read()
    with open(b, "rb") as f:
        y = f.read()
    if x == y:
        return None
    hx, hy = x.split(b"\n", 3), y.split(b"\n", 3)
    if hx[:3] != hy[:3]:
        return "all (sizes differ)"
    px, py = hx[3], hy[3]
    return sum(1 for k in range(0, len(px), 3) if px[k:k + 3] != py[k:k + 3])


# --- the rows: one function for each kind ----------------------------------


def paired(figure, floor, divisor=1.0):
    """Lists of (figure, floor) of the same rounds."""
    return [(figure[r] / divisor, floor[r] / divisor) for r in sorted(figure) if r in floor]


def ratio_spread(pairs):
    ratios = [g / f for g, f in pairs if f > 0]
    return statistics.median(ratios), min(ratios), max(ratios)


def times(pairs, digits=2, alone=False):
    if not pairs:
        return f"{'-':>8} {'-':>8} {'-':>5} {'-':<11}"
    g = statistics.median(p[0] for p in pairs)
    if alone:
        lo, hi = min(p[0] for p in pairs), max(p[0] for p in pairs)
        return f"{g:8.{digits}f} {'-':>8} {'-':>5} {lo:5.{digits}f}-{hi:<5.{digits}f}"
    f = statistics.median(p[1] for p in pairs)
    r, lo, hi = ratio_spread(pairs)
    return f"{g:8.{digits}f} {f:8.{digits}f} {r:5.2f} {lo:5.2f}-{hi:<5.2f}"


def counts(figure, floor):
    if figure is None:
        return f"{'-':>8} {'-':>8} {'-':>6}"
    if floor is None:
        return f"{figure:8.2f} {'-':>8} {'-':>6}"
    return f"{figure:8.2f} {floor:8.2f} {figure / floor:6.2f}"


def line(label, shown_times, shown_counts, budget, verdict):
    return f"{label:<50} {shown_times}  {shown_counts}  {budget:<16} {verdict}"


def count_row(label, pairs, figure, floor, budget=RATIO_BUDGET):
    """The instruction ratio decides; the paired time ratio stands beside it."""
    verdict = "holds" if figure / floor <= budget else "MISSED"
    return line(label, times(pairs), counts(figure, floor), f"<= {budget:.2f} x", verdict)


def shown_row(label, pairs, figure=None, floor=None, digits=2, alone=False):
    """Shown, without a budget; ALONE: a figure without a floor."""
    return line(label, times(pairs, digits, alone), counts(figure, floor), "-", "-")


def memory_row(label, pairs, budget=RATIO_BUDGET):
    """No count stands for memory, which is the same from round to round: the
    whole paired spread within the budget holds, all of it outside misses."""
    _, lo, hi = ratio_spread(pairs)
    verdict = "holds" if hi <= budget else "MISSED" if lo > budget else "undecided"
    return line(label, times(pairs), counts(None, None), f"<= {budget:.2f} x", verdict)


def wakeups_row(label, pairs, budget=RATIO_BUDGET):
    """A timer may move a tick by up to 5 %: 5 idle seconds hold 5 ticks,
    now and then 6, so the median of the paired ratios decides."""
    median, _, _ = ratio_spread(pairs)
    verdict = "holds" if median <= budget else "MISSED"
    return line(label, times(pairs), counts(None, None), f"<= {budget:.2f} x", verdict)


def idle_row(label, wakeups, cpu_pairs):
    """Idle: no wake-up at all in any round, and no CPU beyond the floor's."""
    still = all(w == 0 for w in wakeups.values())
    no_more = all(g <= f for g, f in cpu_pairs)
    verdict = "holds" if still and no_more and wakeups else "MISSED"
    shown = f"{max(wakeups.values(), default=0):8.0f} {'-':>8} {'-':>6}"
    g = max((p[0] for p in cpu_pairs), default=0)
    f = max((p[1] for p in cpu_pairs), default=0)
    return line(label, f"{g:8.3f} {f:8.3f} {'-':>5} {'(worst)':<11}", shown,
                "0, <= floor", verdict)


def font_row(label, figure, floor):
    """The first paint after the tick finds the fonts loaded and the glyphs
    rendered: no more font work in it than in the floor's."""
    verdict = "holds" if figure <= max(floor, 0.01) * RATIO_BUDGET else "MISSED"
    return line(label, times([]), counts(figure, floor), "<= floor's", verdict)


# --- the table --------------------------------------------------------------


def table(work):
    settings = {}
    with open(os.path.join(work, "settings.txt")) as f:
        for entry in f:
            key, _, value = entry.rstrip("\n").partition(" ")
            settings[key] = value
    idle_s = float(settings["idle_s"])
    turn_s = float(settings["turn_s"])

    r = {name: read_rounds(work, name) for name in
         ("game", "floor_picture", "floor_wait", "sin_espera", "floor_splash", "floor_bare",
          "turn", "floor_still", "peer")}
    c = {name: read_parts(work, name) for name in
         ("game", "floor_splash", "floor_picture", "floor_wait", "sin_espera", "floor_bare")}

    def key(name, k):
        return r[name].get(k, {})

    def span(name, start, end):
        """{round: END - START} of NAME's rounds."""
        a, b = key(name, start), key(name, end)
        return {x: b[x] - a[x] for x in a if x in b}

    def per(name, k, divisor):
        return {x: v / divisor for x, v in key(name, k).items()}

    out = []
    for what, a, b in (("Same-picture floor against the splash", "splash_game", "splash_floor"),
                       ("Same-picture floor against the game window", "game", "floor"),
                       ("The floor after its wait against the game window", "game", "floor_wait"),
                       ("The no-wait game against the game window", "game", "sin_espera")):
        d = ppm_difference(os.path.join(work, a + ".ppm"), os.path.join(work, b + ".ppm"))
        out.append(f"{what}: " +
                   ("equal, pixel for pixel" if d is None else f"DIFFERENT ({d} pixels differ)"))
    runs = settings["runs"]
    out.append(f"Times: {runs} interleaved rounds under Xvfb, each figure over its floor of the "
               "same round (median, min-max);")
    out.append("instructions: callgrind, one launch each, in millions (a tick's: in thousands)")
    out.append(f"{'':<50} {'time':>8} {'floor':>8} {'ratio':>5} {'spread':<11}  {'instr':>8} "
               f"{'floor':>8} {'ratio':>6}  {'budget':<16} verdict")

    g, fw, fb = (c[n] for n in ("game", "floor_wait", "floor_bare"))

    def against(row, label, name, floor, k, event):
        """ROW of NAME's K against FLOOR's, with the counts from exec to EVENT."""
        return row(label, paired(key(name, k), key(floor, k)), at(c[name], event),
                   at(c[floor], event))

    out.append(against(shown_row, "splash mapped, ms (floor: same picture)", "game",
                       "floor_splash", "map1_ms", "map"))
    out.append(against(count_row, "splash painted, ms (floor: same picture)", "game",
                       "floor_splash", "paint1_ms", "paint"))
    out.append(shown_row("game window built during the wait (floor: same)", [],
                         between(g, "build", "prepared"), between(fw, "build", "prepared")))
    out.append(count_row("wait's end to game window painted, ms (same)",
                         paired(span("game", "unmap1_ms", "paint2_ms"),
                                span("floor_wait", "unmap1_ms", "paint2_ms")),
                         between(g, "tick", "paint"), between(fw, "tick", "paint")))
    out.append(font_row("  of which font loading and glyphs (same)",
                        between(g, "tick", "paint", fonts=True),
                        between(fw, "tick", "paint", fonts=True)))
    out.append(against(count_row, "no-wait game: window mapped, ms (same picture)", "sin_espera",
                       "floor_picture", "map1_ms", "map"))
    out.append(against(count_row, "no-wait game: window painted, ms (same picture)", "sin_espera",
                       "floor_picture", "paint1_ms", "paint"))
    out.append(memory_row("peak resident memory, MiB (same picture)",
                          paired(key("game", "maxrss_kb"), key("floor_picture", "maxrss_kb"),
                                 1024)))
    out.append(wakeups_row("placing: wake-ups per second (same picture)",
                           paired(per("game", "idle_wakeups", idle_s),
                                  per("floor_picture", "idle_wakeups", idle_s))))
    # A tick's instructions, in thousands, beside its CPU time in ms.
    out.append(count_row("placing: a tick's CPU, ms (floor: bare)",
                         paired(per("game", "idle_cpu_ms", idle_s),
                                per("floor_bare", "idle_cpu_ms", idle_s)),
                         per_tick(g, "tick") / 1e3, per_tick(fb, "paint") / 1e3))
    out.append(idle_row(f"player's turn: wake-ups, CPU ms in {turn_s:g} s (still)",
                        key("turn", "idle_wakeups"),
                        paired(key("turn", "idle_cpu_ms"), key("floor_still", "idle_cpu_ms"))))
    out.append(against(shown_row, "no-wait game painted, ms (floor: bare)", "sin_espera",
                       "floor_bare", "paint1_ms", "paint"))
    out.append(against(shown_row, "same-picture floor painted, ms (floor: bare)", "floor_picture",
                       "floor_bare", "paint1_ms", "paint"))

    if r["peer"]:
        out.append("")
        out.append("The peer: KDE Naval Battle (knavalbattle) beside the game, the same rounds; "
                   "memory after the same idle seconds")
        # The game less the splash: the game without the splash wait.
        c["peer"] = read_parts(work, "peer")
        out.append(against(shown_row, "main window painted (game: no wait), ms", "sin_espera",
                           "peer", "paint1_ms", "paint"))
        out.append(shown_row("peak resident memory, MiB",
                             paired(key("game", "peak_rss_kb"), key("peer", "peak_rss_kb"), 1024)))
        out.append(shown_row("private dirty memory, MiB",
                             paired(key("game", "private_dirty_kb"),
                                    key("peer", "private_dirty_kb"), 1024)))

    out.append("")
    engine = {}
    with open(os.path.join(work, "engine.txt")) as f:
        for entry in f:
            run, name, us = entry.split()
            engine.setdefault(name, {})[run] = float(us)
    out.append(f"Engine: instructions of one seeded game (thousands), and {settings['engine_runs']} "
               "timed runs on the most idle CPU at")
    out.append(f"each start (CPUs {settings['engine_cpus']}), microseconds per operation")
    out.append(count_row("engine: whole game / its lower bound, us",
                         paired(engine["BM_PartidaCompleta"], engine["BM_CotaPartidaCompleta"]),
                         summary(os.path.join(work, "cg.JugarPartida")) / 1e3,
                         summary(os.path.join(work, "cg.RecorrerCota")) / 1e3, ENGINE_BUDGET))
    for name, what in (("BM_UbicarFlotaMaquina", "computer's fleet placement"),
                       ("BM_TiroMaquinaTemprano", "computer's shot early in a game"),
                       ("BM_TiroMaquinaTardio", "computer's shot late in a game")):
        values = engine.get(name, {})
        out.append(shown_row(f"engine: {what}, us", paired(values, values), digits=3, alone=True))

    text = "\n".join(out)
    print(text)
    missed = text.count("MISSED") + text.count("DIFFERENT")
    undecided = text.count("undecided")
    print(f"{missed} budget(s) missed, {undecided} undecided.")


def summary_line(label, values):
    if not values:
        return f"{label:<44} no figures"
    ordered = sorted(values)
    ninetieth = ordered[math.ceil(0.9 * len(ordered)) - 1]
    return (f"{label:<44} n {len(ordered):3d}  median {statistics.median(ordered):7.2f}  "
            f"90% {ninetieth:7.2f}  worst {ordered[-1]:7.2f}")


def main(argv):
    if len(argv) == 2 and argv[1] == "cuts":
        for _, when, pattern, _ in CUTS:
            print(f"--dump-{when}={pattern}")
        return 0
    if len(argv) == 3 and argv[1] == "summary":
        print(summary_line(argv[2], [float(v) for v in sys.stdin.read().split()]))
        return 0
    if len(argv) == 3 and argv[1] == "table":
        try:
            table(argv[2])
        except Unmeasured as e:
            print(f"bench: {e}", file=sys.stderr)
            return 2
        except (KeyError, OSError, ValueError, statistics.StatisticsError) as e:
            print(f"bench: cannot read a figure: {e!r}", file=sys.stderr)
            return 2
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
