#!/usr/bin/python3
# Walks the running program's windows through AT-SPI, as a screen reader
# sees them: every control's role and name, and the control with the focus.
# Then moves the focus with the keyboard and checks that the screen reader was
# told. Run by atspi_walk.sh under Xvfb and a D-Bus session; not run by ctest.
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib


def application():
    for _ in range(50):
        desk = pyatspi.Registry.getDesktop(0)
        for i in range(desk.childCount):
            app = desk.getChildAtIndex(i)
            if app and app.name == "Prizesifter":
                return app
        time.sleep(0.2)
    sys.exit("the program was not found on the accessibility bus")


def nodes(node):
    yield node
    for i in range(node.childCount):
        yield from nodes(node.getChildAtIndex(i))


def window(app):
    for i in range(app.childCount):
        w = app.getChildAtIndex(i)
        if w.getState().contains(pyatspi.STATE_SHOWING):
            return w
    return app.getChildAtIndex(0)


def report(title):
    time.sleep(0.3)  # the window in front may have just changed
    w = window(application())
    controls = [n for n in nodes(w) if n is not w]
    showing = [n for n in controls if n.getState().contains(pyatspi.STATE_SHOWING)]
    focused = [n for n in controls if n.getState().contains(pyatspi.STATE_FOCUSED)]
    unnamed = [n for n in showing if n.getRoleName() == "filler"]
    buttons = [n.name for n in showing if n.getRoleName() == "push button"]
    print(f"{title}: {len(controls)} controls, {len(showing)} showing, buttons {buttons}")
    print(f"  focused: {[f'{n.getRoleName()} {n.name!r}' for n in focused]}")
    if unnamed:
        sys.exit(f"  {len(unnamed)} controls without a role")
    if len(focused) != 1:
        sys.exit("  not exactly one focused control")
    return focused[0].name


focus_events = []


all_events = []


def heard(event):
    all_events.append((event.type, event.source.name, event.detail1))
    if event.type == "focus:" or (event.type == "object:state-changed:focused" and event.detail1):
        focus_events.append(event.source.name)


def pump(seconds):
    # Events come in on the GLib main loop; run it for a while.
    context = GLib.MainContext.default()
    deadline = time.time() + seconds
    while time.time() < deadline:
        while context.iteration(False):
            pass
        pyatspi.Registry.pumpQueuedEvents()
        time.sleep(0.02)


listened = ("object:state-changed:focused", "focus:", "object:state-changed")
pyatspi.Registry.registerEventListener(heard, *listened)
application()
pump(1.5)  # the program learns over the bus that someone listens


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)
    pump(1.5)


start = report("start screen")
# The program learns over the bus that someone listens; on a busy machine that
# can come after the first key, so a missed announcement is tried again after
# listening anew.
focused = start
for attempt in range(5):
    focus_events.clear()
    key("Tab")
    moved_to = report("start screen after Tab")
    if moved_to == focused:
        sys.exit("Tab did not move the focus")
    focused = moved_to
    if moved_to in focus_events:
        break
    pyatspi.Registry.deregisterEventListener(heard, *listened)
    pyatspi.Registry.registerEventListener(heard, *listened)
    pump(1.0)
else:
    sys.exit(f"no focus move was announced (heard {all_events})")
while report("start screen") != "Press Enter to Start":
    key("Tab")
key("Return")
report("main menu")
print("accessibility walk ok")
