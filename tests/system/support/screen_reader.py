"""Drives the program as a screen reader's user does and checks what the reader hears.

Run inside a private D-Bus session on a private X server (screen_reader.sh sets both
up): starts the accessibility bus, the program with Qt's accessibility on, walks the
tree over AT-SPI and listens for the events a reader speaks from, while keys go to
the program through xdotool.

    screen_reader.py PROGRAM
"""

import os
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

TITLE = "Veltora 'Pentivo' Lottery Analyzer"
failures = []
events = []


def fail(message):
    print("FAIL: " + message)
    failures.append(message)


def pump(seconds):
    """Lets AT-SPI deliver what is pending for `seconds`."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def walk(node, depth=0):
    """Every accessible below `node`, depth first."""
    if node is None or depth > 12:
        return
    yield node
    try:
        count = node.get_child_count()
    except GLib.Error:
        return
    for i in range(count):
        try:
            child = node.get_child_at_index(i)
        except GLib.Error:
            continue
        yield from walk(child, depth + 1)


def name(node):
    try:
        return node.get_name() or ""
    except GLib.Error:
        return ""


def role(node):
    try:
        return node.get_role_name()
    except GLib.Error:
        return ""


def has_state(node, state):
    try:
        return node.get_state_set().contains(state)
    except GLib.Error:
        return False


# How long the reader waits for the program to show or announce something before
# that counts as a fault: a bound, not a pause, which a busy machine needs generous.
SETTLE = float(os.environ.get("PENTIVO_SETTLE_LIMIT", "30"))


def wait_for(find, seconds=SETTLE):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = find()
        if found:
            return found
        pump(0.1)
    return None


def program_app():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is None:
            continue
        try:
            if app.get_process_id() == program.pid:
                return app
        except GLib.Error:
            continue
    return None


def find(app, predicate):
    return [n for n in walk(app) if predicate(n)]


def press(app, button_name):
    """Presses the push button of that name through its action, as a reader would."""
    buttons = find(app, lambda n: role(n) == "push button" and name(n) == button_name and
                   has_state(n, Atspi.StateType.SHOWING))
    if not buttons:
        fail('no button "%s" to press' % button_name)
        return False
    buttons[-1].get_action_iface().do_action(0)
    pump(0.5)
    return True


def key(name_of_key):
    subprocess.run(["xdotool", "key", "--clearmodifiers", name_of_key], check=False)
    pump(0.1)



def point_at(app, title_prefix):
    """Puts the pointer over the newest window whose name starts so; with no window
    manager the keyboard goes where the pointer is."""
    frames = find(app, lambda n: role(n) in ("frame", "dialog") and name(n).startswith(title_prefix))
    if not frames:
        fail('no window "%s"' % title_prefix)
        return
    extents = frames[-1].get_extents(Atspi.CoordType.SCREEN)
    subprocess.run(["xdotool", "mousemove", str(extents.x + extents.width // 2),
                    str(extents.y + extents.height // 2)], check=False)
    pump(0.3)


def is_toggle(node):
    """A number of the grid: a toggle button, which Qt 6.4 gives AT-SPI as a push button
    that carries the checked state when on (later Qt as a toggle button)."""
    return role(node) in ("toggle button", "push button") and \
        re.fullmatch(r"[0-9]+(, selected)?", name(node)) is not None


def on_event(event):
    events.append((event.type, name(event.source), role(event.source)))


def heard(kind, predicate):
    return [e for e in events if e[0].startswith(kind) and predicate(e[1])]


bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
# The accessibility bus is there once its launcher owns its name on the session bus.
def a11y_bus_up():
    return subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                           "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                           "string:org.a11y.Bus"], capture_output=True, text=True,
                          check=False).stdout.strip().endswith("true")


end = time.monotonic() + SETTLE
while not a11y_bus_up() and time.monotonic() < end:
    time.sleep(0.1)
if not a11y_bus_up():
    print("FAIL: the accessibility bus did not come up within %d s" % SETTLE)
    sys.exit(1)
Atspi.init()
listener = Atspi.EventListener.new(on_event)
for kind in ("object:property-change:accessible-name", "object:state-changed:focused",
             "object:state-changed:checked", "focus:"):
    listener.register(kind)

env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
program = subprocess.Popen([sys.argv[1]], env=env, stderr=subprocess.DEVNULL)
try:
    app = wait_for(lambda: program_app() if program_app() and
                   find(program_app(), lambda n: role(n) == "push button") else None)
    if app is None:
        print("FAIL: the program never showed up on the accessibility bus")
        sys.exit(1)
    if name(app) != "Pentivo":
        fail('the application is announced as "%s", not "Pentivo"' % name(app))

    # The entry date screen: the chosen draw is a focusable item whose new name is
    # announced when a key steps it.
    press(app, "Enter New or Change Old Data")
    chosen = wait_for(lambda: find(app, lambda n: name(n).startswith("Chosen draw: ")))
    if not chosen:
        fail("the entry date screen has no chosen-draw item")
    else:
        if not has_state(chosen[-1], Atspi.StateType.FOCUSABLE):
            fail("the chosen draw is not focusable")
        before = name(chosen[-1])
        point_at(app, "Enter New")
        events.clear()
        key("Left")
        after = wait_for(lambda: [e for e in heard("object:property-change:accessible-name",
                                                   lambda n: n.startswith("Chosen draw: "))
                                  if e[1] != before])
        if not after:
            fail("Left stepped the date but no new name was announced (heard %s)" % events)
        if not wait_for(lambda: heard("object:state-changed:focused",
                                      lambda n: n.startswith("Chosen draw: ")) or
                        heard("focus:", lambda n: n.startswith("Chosen draw: "))):
            fail("the stepped date did not take the reader's focus")
        key("Right")

    # The entry screen: 35 toggle buttons, five slots read as numbers or "empty".
    press(app, "Enter/Change Data")
    toggles = wait_for(lambda: find(app, is_toggle))
    numbers = sorted(int(name(t).split(",")[0]) for t in toggles or [] if name(t).split(",")[0].isdigit())
    if numbers != list(range(1, 36)):
        fail("the entry grid reads as %s, not the toggle buttons 1 to 35" % numbers)
    slots = find(app, lambda n: name(n).startswith("Slot "))
    if len(slots) != 5:
        fail("the entry screen has %d slots, not 5" % len(slots))
    for s in slots:
        value = name(s).split(": ", 1)[-1]
        if not (value == "empty" or value.isdigit()) or value == "0":
            fail('slot read as "%s"' % name(s))
    selected = sorted(int(name(t).split(",")[0]) for t in toggles or [] if name(t).endswith(", selected"))
    filled = sorted(int(name(s).split(": ")[1]) for s in slots if name(s).split(": ")[1].isdigit())
    if selected != filled:
        fail("the selected toggles %s are not the slots' numbers %s" % (selected, filled))
    checked = sorted(int(name(t).split(",")[0]) for t in toggles or [] if has_state(t, Atspi.StateType.CHECKED))
    if checked != selected:
        fail("the checked toggles %s are not the selected ones %s" % (checked, selected))

    point_at(app, "Enter New")
    events.clear()
    key("Down")  # the cursor shows on 1
    key("Down")  # and moves to 2
    if not wait_for(lambda: [e for e in events if e[0] in ("object:state-changed:focused", "focus:")
                             and e[1].split(",")[0] == "2"]):
        fail("moving the grid's cursor to 2 was not announced (heard %s)" % events)
    events.clear()
    key("space")
    if not wait_for(lambda: heard("object:state-changed:checked", lambda n: n.split(",")[0] == "2")):
        fail("pressing 2 with Space announced no change of its state (heard %s)" % events)
    if not wait_for(lambda: heard("object:property-change:accessible-name",
                                  lambda n: n.startswith("Slot ")) or
                    heard("object:property-change:accessible-name", lambda n: n.split(",")[0] == "2")):
        fail("pressing 2 changed no name a reader hears (heard %s)" % events)
    key("Escape")
    key("Escape")
    pump(0.6)

    # The tested number: Conjunction's Right steps it, and the new number is heard.
    point_at(app, TITLE)
    press(app, "Conjunction Analyses")
    tested = wait_for(lambda: find(app, lambda n: name(n).startswith("Tested number: ")))
    if not tested:
        fail("the Conjunction Analyzer has no tested-number item")
    else:
        point_at(app, "Conjunction")
        events.clear()
        key("Right")
        if not wait_for(lambda: heard("object:property-change:accessible-name",
                                      lambda n: n == "Tested number: 2")):
            fail("Right on the Conjunction Analyzer did not announce number 2 (heard %s)" % events)
finally:
    program.terminate()
    try:
        program.wait(5)
    except subprocess.TimeoutExpired:
        program.kill()
    bus.terminate()

if failures:
    print("%d failure(s)" % len(failures))
    sys.exit(1)
print("all passed: the reader hears the program's name, the stepped date and number, the grid")
