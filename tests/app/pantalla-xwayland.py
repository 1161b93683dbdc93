#!/usr/bin/env python3
"""Reserves an X display number for KWin's XWayland and starts KWin with it.

KWin's own choice of a number (its wrapper's) takes a number whose lock file
it has created but not yet written, which an Xvfb starting beside it may take
for a stale one: both then claim the display and another test's X server
loses its socket. Here the lock file is written whole before it is linked
into place, as the X servers do, from number 100 up, far from the numbers
Xvfb picks, and a lock whose process is gone is taken over, as the X servers
do; the listening sockets (the file and the abstract one) are handed to KWin,
which starts XWayland on them.

Usage: pantalla-xwayland.py FILE KWIN_WAYLAND [ARGS...]: writes ":N" into FILE
and runs KWIN_WAYLAND ARGS with the sockets; the caller removes
/tmp/.XN-lock and /tmp/.X11-unix/XN when KWin has ended.
"""
import os
import socket
import sys


def stale(lock):
    """Whether the lock file names a process that is gone, as the X servers judge it."""
    try:
        with open(lock, encoding="ascii") as f:
            pid = int(f.read().strip())
        os.kill(pid, 0)
    except ProcessLookupError:
        return True
    except (OSError, ValueError):
        return False
    return False


def reserve(number):
    lock = f"/tmp/.X{number}-lock"
    path = f"/tmp/.X11-unix/X{number}"
    written = f"/tmp/.tX{number}-{os.getpid()}"
    with open(written, "w", encoding="ascii") as f:
        f.write(f"{os.getpid():10d}\n")
    try:
        for _ in range(2):
            try:
                os.link(written, lock)
                break
            except FileExistsError:
                if not stale(lock):
                    return None
                os.unlink(lock)
        else:
            return None
    finally:
        os.unlink(written)
    # The lock is ours: a socket left under that number is a dead server's.
    if os.path.exists(path):
        os.unlink(path)
    sockets = []
    bound = False
    try:
        for address in (path, "\0" + path):
            s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            sockets.append(s)
            s.bind(address)
            bound = True
            s.listen(1)
    except OSError:
        for s in sockets:
            s.close()
        if bound:
            os.unlink(path)
        os.unlink(lock)
        return None
    return sockets


def main():
    out, command = sys.argv[1], sys.argv[2:]
    for number in range(100, 200):
        sockets = reserve(number)
        if sockets:
            break
    else:
        sys.exit("pantalla-xwayland: no free X display from 100 to 199")
    arguments = []
    for s in sockets:
        s.set_inheritable(True)
        arguments += ["--xwayland-fd", str(s.fileno())]
    with open(out, "w", encoding="ascii") as f:
        f.write(f":{number}\n")
    os.execvp(command[0], command + arguments + ["--xwayland-display", f":{number}"])


main()
