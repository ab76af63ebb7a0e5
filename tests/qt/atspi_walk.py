#!/usr/bin/python3
# Walks the running program's six screens through AT-SPI, as a screen reader
# sees them: every control's role and name, the control with the focus, the
# buttons' press action; moves the focus with the keyboard and checks that the
# screen reader was told; presses buttons through AT-SPI, also behind an open
# box, where nothing may happen; opens a saved ticket and picks a draw through
# the lists; types a Powerball ticket and reads its results in screen order,
# with what their colours say. Run by atspi_walk.sh under Xvfb and a D-Bus
# session, with the program's command line.
import atexit
import subprocess
import sys
import time

import pyatspi
from gi.repository import Gio, GLib


def application():
    for _ in range(50):
        desk = pyatspi.Registry.getDesktop(0)
        for i in range(desk.childCount):
            app = desk.getChildAtIndex(i)
            if app and app.name == "Prizesifter":
                return app
        time.sleep(0.2)
    sys.exit("the program was not found on the accessibility bus")


def registered_events():
    # What the registry tells a starting program that its listeners want.
    session = Gio.bus_get_sync(Gio.BusType.SESSION)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, -1).unpack()[0]
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
    reply = bus.call_sync("org.a11y.atspi.Registry", "/org/a11y/atspi/registry", "org.a11y.atspi.Registry",
                          "GetRegisteredEvents", None, None, Gio.DBusCallFlags.NONE, -1).unpack()[0]
    bus.close_sync()
    return {name for _, name in reply}


def nodes(node):
    yield node
    for i in range(node.childCount):
        yield from nodes(node.getChildAtIndex(i))


BOXES = ("dialog", "alert")  # an input box, a message box


def window(app):
    # The screen's window, never a box open over it.
    for i in range(app.childCount):
        w = app.getChildAtIndex(i)
        if w.getState().contains(pyatspi.STATE_SHOWING) and w.getRoleName() not in BOXES:
            return w
    return app.getChildAtIndex(0)


def box(title):
    app = application()
    for i in range(app.childCount):
        w = app.getChildAtIndex(i)
        if w.getRoleName() in BOXES and w.name == title and w.getState().contains(pyatspi.STATE_SHOWING):
            return w
    return None


def in_sight():
    return [(n.getRoleName(), n.name) for n in nodes(window(application()))
            if n.getState().contains(pyatspi.STATE_SHOWING)]


def report(title):
    time.sleep(0.3)  # the window in front may have just changed
    w = window(application())
    controls = [n for n in nodes(w) if n is not w]
    showing = [n for n in controls if n.getState().contains(pyatspi.STATE_SHOWING)]
    # A list holding the focus tells which of its items has it too.
    focused = [n for n in controls if n.getState().contains(pyatspi.STATE_FOCUSED) and n.getRoleName() != "list item"]
    unnamed = [n.getRoleName() for n in showing if n.getRoleName() == "filler" or not n.name.strip()]
    buttons = [n for n in showing if n.getRoleName() == "push button"]
    print(f"{title}: {len(controls)} controls, {len(showing)} showing, buttons {[b.name for b in buttons]}")
    print(f"  focused: {[f'{n.getRoleName()} {n.name!r}' for n in focused]}")
    if unnamed:
        sys.exit(f"  {len(unnamed)} controls without a role or a name: {unnamed}")
    if len(focused) != 1:
        sys.exit("  not exactly one focused control")
    for b in buttons:
        action = b.queryAction()
        if action.nActions < 1 or action.getName(0).lower() != "press":
            sys.exit(f"  the button {b.name!r} cannot be pressed: {[action.getName(i) for i in range(action.nActions)]}")
    editable = [n for n in showing if n.getState().contains(pyatspi.STATE_EDITABLE)]
    if any(n.getState().contains(pyatspi.STATE_READ_ONLY) for n in editable):
        sys.exit("  a box is both editable and read-only")
    return focused[0].name


def find(name, role="push button"):
    w = window(application())
    for n in nodes(w):
        if n.name == name and n.getRoleName() == role and n.getState().contains(pyatspi.STATE_SHOWING):
            return n
    sys.exit(f"no {role} {name!r} in sight")


def press_behind(title, name):
    # A press behind an open box is refused, as a click there is, and changes nothing.
    if not box(title):
        sys.exit(f"no box {title!r} is open")
    before = in_sight()
    button = find(name)
    try:
        done = button.queryAction().doAction(0)
    except Exception:  # the press is not offered at all
        done = False
    pump(1.5)
    if done:
        sys.exit(f"{name!r} was pressed behind the box {title!r}")
    if program.poll() is not None:
        sys.exit(f"the program ended on a press behind the box {title!r}")
    if not box(title):
        sys.exit(f"the box {title!r} went away")
    if in_sight() != before:
        sys.exit(f"the screen behind the box {title!r} changed")
    print(f"  behind {title!r}: {name!r} not pressed")


def press(name, access_key=None):
    # Through the accessibility interface, as a screen reader's user presses it.
    action = find(name).queryAction()
    if access_key and access_key not in action.getKeyBinding(0):
        sys.exit(f"the button {name!r} does not tell its access key {access_key}: {action.getKeyBinding(0)!r}")
    action.doAction(0)
    pump(1.5)


focus_events = []


all_events = []


def heard(event):
    try:
        name, role = event.source.name, event.source.getRole()
    except GLib.GError:
        return  # the object went with a closed window
    all_events.append((event.type, name, event.detail1))
    if event.type == "focus:" or (event.type == "object:state-changed:focused" and event.detail1):
        focus_events.append(name)
    if event.type.startswith("object:text-changed:insert"):
        typed_into.append(name)
    if role == pyatspi.ROLE_NOTIFICATION and event.detail1:
        told.append(name)


typed_into = []
told = []


def pump(seconds):
    # Events come in on the GLib main loop; run it for a while.
    context = GLib.MainContext.default()
    deadline = time.time() + seconds
    while time.time() < deadline:
        while context.iteration(False):
            pass
        pyatspi.Registry.pumpQueuedEvents()
        time.sleep(0.02)


# The program asks the registry which events are listened for as it starts,
# and only later hears of new listeners: one registered in between is missed
# for the program's life. So the listener is in place before the program starts.
listened = ("object:state-changed:focused", "focus:", "object:state-changed", "object:text-changed")
pyatspi.Registry.registerEventListener(heard, *listened)
wanted = {"Object:StateChanged:Focused", "Focus::", "Object:StateChanged:", "Object:TextChanged:"}
for _ in range(50):
    if wanted <= registered_events():
        break
    time.sleep(0.1)
else:
    sys.exit(f"the registry did not take the listener: {registered_events()}")
program = subprocess.Popen(sys.argv[1:])
atexit.register(program.kill)
app = application()
for _ in range(50):
    if any(app.getChildAtIndex(i).getState().contains(pyatspi.STATE_SHOWING) for i in range(app.childCount)):
        break
    time.sleep(0.2)
else:
    sys.exit("the program's window did not show")
pump(1.5)  # the events of the first screen come in


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)
    pump(1.5)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "60", text], check=True)
    pump(1.5)


start = report("start screen")
focus_events.clear()
key("Tab")
moved_to = report("start screen after Tab")
if moved_to == start:
    sys.exit("Tab did not move the focus")
if moved_to not in focus_events:
    sys.exit(f"no focus move was announced (heard {all_events})")
while report("start screen") != "Press Enter to Start":
    key("Tab")

press("Readme", "Alt+R")
report("information screen")
press("Start")
report("start screen")
key("Return")
report("main menu")

# Behind the draw-number prompt, then behind a warning.
press("Enter Lotto Winning Numbers")
press_behind("Draw Number", "Restart")
type_text("726")
key("Return")
report("main menu, Lotto draw entry")
type_text("0505")
press_behind("WARNING", "Restart")
key("Return")
press("Restart")
report("start screen")
key("Return")
report("main menu")


def item(list_name, name):
    lst = find(list_name, "list")
    for i in range(lst.childCount):
        if lst.getChildAtIndex(i).name == name:
            return lst, i
    sys.exit(f"no item {name!r} in the list {list_name!r}")


def shown_named(name):
    for n in nodes(window(application())):
        if n.name == name and n.getState().contains(pyatspi.STATE_SHOWING):
            return n
    sys.exit(f"nothing named {name!r} in sight")


def description(name):
    return shown_named(name).description


def saved_ticket_through_the_lists():
    # A saved ticket opened by its item's press, then a draw picked by
    # choosing its row, and the ticket checked against it.
    press("Check Saved Ticket")
    report("Lotto screen, saved tickets")
    tickets, row = item("Saved Tickets", "Lotto # 3")
    tickets.getChildAtIndex(row).queryAction().doAction(0)
    pump(1.5)
    report("Lotto screen, ticket opened")
    said = (description("Result line A, number 1"), description("Result line A, number 3"))
    print(f"  line A reads {said}")
    if said != ("matched", "matched the bonus number"):
        sys.exit(f"the results do not say what their colours say: {said}")
    draws, row = item("Draw Numbers", "700")
    if not draws.queryTable().addRowSelection(row):
        sys.exit("draw 700 could not be chosen")
    pump(1.5)
    if shown_named("Current draw number").queryText().getText(0, -1) != "700":
        sys.exit("choosing draw 700 did not pick it")
    tickets, row = item("Saved Tickets", "Lotto # 3")
    tickets.queryTable().addRowSelection(row)
    pump(1.5)
    said = (description("Result line A, number 1"), description("Result line B, number 1"))
    print(f"  against draw 700: {said}")
    if said != ("matched", "matched"):
        sys.exit(f"the ticket was not checked against draw 700: {said}")
    draws, row = item("Draw Numbers", "725")
    draws.getChildAtIndex(row).queryAction().doAction(0)
    pump(1.5)
    # A status line is told as it shows.
    told.clear()
    press("Delete Ticket")
    type_text("9")
    key("Return")
    if "Lotto # 9 does not exist" not in told:
        sys.exit(f"the status line was not announced (told {told})")
    report("Lotto screen, after a delete")


for game, screen in (("Lotto", "Lotto screen"), ("Strike", "Strike screen"), ("PowerBall", "Powerball screen")):
    press("Check Your Tickets")
    report("main menu, game choice")
    press(game)
    report(screen)
    if game == "Lotto":
        saved_ticket_through_the_lists()
    if game != "PowerBall":
        key("alt+m")
        report("main menu")

# A Powerball ticket of four lines: the first wins Division 1, the third Division 2.
press("Check New Ticket")
report("Powerball screen, line choice")
key("Return")  # Line D
if report("Powerball screen, typing") != "Line A, number 1":
    sys.exit("the first number box is not named for what it holds")
box = find("Line A, number 1", "text")
labels = [r.getTarget(i).name for r in box.getRelationSet() if r.getRelationType() == pyatspi.RELATION_LABELLED_BY
          for i in range(r.getNTargets())]
if labels != ["A."]:
    sys.exit(f"the first box is not labelled by its line letter: {labels}")
typed_into.clear()
type_text("03")
if report("Powerball screen, typing") != "Line A, number 2":
    sys.exit("the focus did not move on to the second box")
if "Line A, number 1" not in typed_into:
    sys.exit(f"typing was not heard (heard {all_events[-10:]})")
type_text("0917223038" + "010203040506" + "030911172230" + "010203040507")
yes = find("Yes")
question = "Is the PowerBall number the same for all lines"
if yes.description != question or find("No").description != question:
    sys.exit("the Powerball question is not the description of Yes and No")
press("Yes")
if report("Powerball screen, the Powerball number") != "Powerball number for all lines":
    sys.exit("the Powerball box is not named for what it holds")
told.clear()
type_text("04")
report("Powerball screen, ticket checked")
said = (description("Result line A, number 1"), description("Result line C, number 3"),
        description("Result Powerball number, line A"), description("Result line D, number 6"))
print(f"  results read {said}")
if said != ("matched", "matched the bonus number", "matched the Powerball number", ""):
    sys.exit(f"the results do not say what their colours say: {said}")
press("Click Here to Show Results")
report("Powerball screen, results")
if not told:
    sys.exit(f"the results were not announced (heard {all_events[-10:]})")
w = window(application())
shown = [n.name for n in nodes(w) if n.getState().contains(pyatspi.STATE_SHOWING)]
rows = [name for name in shown if name.startswith("Division")]
print(f"  told: {told[-1]!r}; read: {rows}")
# The Powerball rows come as they are drawn: each before its division's row.
expected = ["Division 1 PowerBall Prize", "Division 1 prize", "Division 2 PowerBall Prize", "Division 2 prize"]
if [r.lower() for r in rows] != [e.lower() for e in expected] or shown.index(told[-1]) > shown.index(rows[0]):
    sys.exit(f"the verdict and the prize rows are not read in screen order: {shown}")
print("accessibility walk ok")
