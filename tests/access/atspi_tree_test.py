#!/usr/bin/python3
"""Reads Plinkety's accessibility tree from outside the process, as a screen reader does.

Starts an X server of its own (Xvfb picks a free display), a private D-Bus session bus and the
AT-SPI registry, then the program from a scratch copy of its folder, and walks the tree with
pyatspi: names, roles and states on the About box, the menu, a lesson and a drill, and the
event a screen reader hears when the key to press changes. Skips (status 77), saying why, only
when the bus cannot start.

Usage: atspi_tree_test.py PLINKETY_EXECUTABLE DATA_FOLDER
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77
DATA_FILES = ["key.dat", "plinkety.ini", "ding.wav", "uhoh.wav", "tada.wav", "plinkety.hlp"]


def fail(message):
    print("FAIL: " + message, flush=True)
    sys.exit(1)


def skip(message):
    print("SKIP: " + message, flush=True)
    sys.exit(SKIP)


# --- outside: an X server and a session bus of the test's own -----------------------------

def start_xvfb():
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=[write_end], stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        server.kill()
        fail("Xvfb gave no display number")
    return server, ":" + number


def outer(program, data):
    scratch = tempfile.mkdtemp(prefix="plinkety-atspi-")
    server = None
    try:
        folder = os.path.join(scratch, "program")
        os.mkdir(folder)
        shutil.copy2(program, folder)
        for name in DATA_FILES:
            shutil.copy2(os.path.join(data, name), folder)
        runtime = os.path.join(scratch, "runtime")
        os.mkdir(runtime, 0o700)
        server, display = start_xvfb()
        env = dict(os.environ, DISPLAY=display, XDG_RUNTIME_DIR=runtime, HOME=scratch,
                   SDL_AUDIODRIVER="dummy", QT_QPA_PLATFORM="xcb")
        for name in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY",
                     "QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "QT_ACCESSIBILITY"):
            env.pop(name, None)
        if shutil.which("dbus-run-session") is None:
            skip("dbus-run-session is not installed, so no session bus can start")
        inner_run = subprocess.run(
            ["dbus-run-session", "--", sys.executable, os.path.abspath(__file__), "--inner",
             os.path.join(folder, os.path.basename(program))],
            env=env, timeout=240)
        sys.exit(inner_run.returncode)
    finally:
        if server:
            server.terminate()
            server.wait()
        shutil.rmtree(scratch, ignore_errors=True)


# --- inside the session bus: the registry, the program and the reader --------------------

def start_accessibility_bus():
    """Starts the AT-SPI bus and says that a screen reader listens, as Orca does."""
    asked = subprocess.run(
        ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
         "org.a11y.Bus.GetAddress"], capture_output=True, text=True, timeout=30)
    if asked.returncode != 0:
        skip("the accessibility bus did not start: " + asked.stderr.strip())
    enabled = subprocess.run(
        ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
         "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
         "string:ScreenReaderEnabled", "variant:boolean:true"],
        capture_output=True, text=True, timeout=30)
    if enabled.returncode != 0:
        skip("the accessibility bus takes no screen reader: " + enabled.stderr.strip())


class Reader:
    def __init__(self, pyatspi):
        self.pyatspi = pyatspi
        self.app = None
        self.events = []

    def find_app(self, seconds=90):  # a loaded machine may take long to start the program
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            desktop = self.pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                if app is not None and app.name == "plinkety":
                    self.app = app
                    return
            time.sleep(0.2)
        fail("Plinkety did not appear on the accessibility bus within %d s" % seconds)

    def all(self, root=None):
        stack = [root or self.app]
        while stack:
            node = stack.pop()
            if node is None:
                continue
            yield node
            stack.extend(node.getChildAtIndex(i) for i in range(node.childCount))

    def showing(self, node):
        return node.getState().contains(self.pyatspi.STATE_SHOWING)

    def find(self, name, role=None, showing=True):
        for node in self.all():
            if node.name == name and (role is None or node.getRoleName() == role) and (
                    not showing or self.showing(node)):
                return node
        return None

    def expect(self, name, role, what):
        return self.wait_for(lambda: self.find(name, role), "%s: no showing %s named \"%s\""
                             % (what, role or "control", name))

    def wait_for(self, probe, message, seconds=10):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            self.pump()
            found = probe()
            if found:
                return found
            time.sleep(0.1)
        fail(message)

    def press(self, name):
        button = self.expect(name, "push button", "pressing")
        button.queryAction().doAction(0)

    def pump(self):
        from gi.repository import GLib
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)

    def listen(self, kind):
        self.pyatspi.Registry.registerEventListener(self.events.append, kind)

    def text_of(self, node):
        text = node.queryText()
        return text.getText(0, -1)


def unnamed_controls(reader):
    """Every showing button, check box and text the child can reach, without a name."""
    roles = {"push button", "check box", "text", "label"}
    return [node.getRoleName() for node in reader.all()
            if reader.showing(node) and node.getRoleName() in roles and not node.name]


def check_about_box(reader):
    reader.expect("About Plinkety", None, "About box")
    ok = reader.expect("OK", "push button", "About box")
    if not ok.getState().contains(reader.pyatspi.STATE_FOCUSABLE):
        fail("the About box's OK button cannot take the focus")
    notice = reader.expect("Rights notice", "text", "About box")
    states = notice.getState()
    if not states.contains(reader.pyatspi.STATE_READ_ONLY) or \
            states.contains(reader.pyatspi.STATE_EDITABLE):
        fail("About box: the rights notice is not read-only")
    if not states.contains(reader.pyatspi.STATE_MULTI_LINE):
        fail("About box: the rights notice is not read as several lines")
    lines = reader.text_of(notice).split("\n")
    if len(lines) != 7 or not lines[0].startswith("Plinkety"):
        fail("About box: the rights notice reads %r, not its seven lines" % lines)
    if notice.description:
        fail("About box: the rights notice is described as %r" % notice.description)
    reader.expect("Plinkety logo", None, "About box")
    reader.press("OK")


def check_menu(reader):
    choices = reader.expect("Choices", "panel", "menu")
    for caption in ("Learn Keyboard", "Keyboard Practice", "Character Drill", "Word Drill",
                    "Timed Drill"):
        button = reader.expect(caption, "push button", "menu")
        if not button.description:
            fail("menu: \"%s\" has no description" % caption)
        if not button.getState().contains(reader.pyatspi.STATE_ENABLED):
            fail("menu: \"%s\" is not enabled" % caption)
    for caption in ("Help", "Exit", "Info?"):
        reader.expect(caption, "push button", "menu")
    if choices.childCount < 5:
        fail("menu: the Choices group holds %d controls, not its five buttons" % choices.childCount)
    missing = unnamed_controls(reader)
    if missing:
        fail("menu: showing controls without a name: %s" % missing)


def check_lesson(reader):
    reader.press("Learn Keyboard")
    reader.expect("Learn Keyboard", "panel", "lesson frame")
    reader.press("Home Row")
    display = reader.expect("What to type", "text", "Home Row lesson")
    if not display.getState().contains(reader.pyatspi.STATE_READ_ONLY):
        fail("lesson: the display is not read-only")
    reader.expect("Previous page", "push button", "Home Row lesson")
    for _ in range(5):
        if "three times" in reader.text_of(display):
            break
        reader.press("Next page")
        time.sleep(0.3)
    reader.wait_for(lambda: "three times" in reader.text_of(display),
                    "lesson: the display's text does not ask for a key three times: %r"
                    % reader.text_of(display))
    # The shipped lesson starts with the left little finger's home key.
    reader.wait_for(lambda: display.description == "Press a, left little finger",
                    "lesson: the display announces %r, not the A key" % display.description)
    key = reader.expect("A, left little finger", "push button", "lesson keyboard")
    if key.description != "the key to press":
        fail("lesson: the lit A key is described as %r" % key.description)
    other = reader.expect("F, left index finger", "push button", "lesson keyboard")
    if other.description:
        fail("lesson: the unlit F key is described as %r" % other.description)
    reader.expect("Stop", "push button", "lesson")
    missing = unnamed_controls(reader)
    if missing:
        fail("lesson: showing controls without a name: %s" % missing)
    reader.press("Stop")  # ends the lesson; the lesson buttons stay
    reader.wait_for(lambda: not reader.find("What to type", "text"),
                    "lesson: the display still shows after Stop")
    reader.expect("Keyboard Layout", "push button", "after the lesson")
    reader.press("Stop")
    reader.expect("Choices", "panel", "back from the lesson")


def check_drill(reader):
    reader.press("Character Drill")
    home = reader.expect("Home Row", "check box", "drill options")
    if not home.getState().contains(reader.pyatspi.STATE_CHECKED):
        fail("drill: the Home Row box is not ticked, as the shipped settings have it")
    top = reader.expect("Top Row", "check box", "drill options")
    if top.getState().contains(reader.pyatspi.STATE_CHECKED):
        fail("drill: the Top Row box is ticked")
    display = reader.expect("What to type", "text", "Character Drill")
    instructions = reader.text_of(display)
    if display.description:
        fail("drill: before OK the display still announces %r" % display.description)
    reader.press("OK")
    line = reader.wait_for(lambda: reader.text_of(display) != instructions and
                           reader.text_of(display).strip(),
                           "drill: the display exposes no drill line")
    description = reader.wait_for(lambda: display.description.endswith(
        "1 of %d" % (len(line.split("\n")[0]) + 1)) and display.description,
        "drill: the display announces %r, not the first of the line %r"
        % (display.description, line))
    reader.expect("Stop", "push button", "drill")
    reader.expect("Keyboard", "panel", "drill")
    speaks = [n for n in reader.all() if n.description == "the key to press" and reader.showing(n)]
    if not speaks:
        fail("drill: no key is described as the key to press")
    return display, description


def type_key(character):
    window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Plinkety$"],
                            capture_output=True, text=True, timeout=20).stdout.split()
    if not window:
        fail("xdotool finds no window named Plinkety")
    subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], check=True, timeout=20)
    name = {" ": "space", ";": "semicolon", "'": "apostrophe"}.get(character, character)
    subprocess.run(["xdotool", "key", name], check=True, timeout=20)


def check_guidance_event(reader, display, description):
    reader.listen("object:property-change:accessible-description")
    reader.listen("object:text-changed:insert")
    expected = description[len("Press "):].split(",")[0]
    length = int(description.rsplit(" ", 1)[1])
    type_key(expected)

    def announced():
        for event in reader.events:
            if event.type == "object:property-change:accessible-description" and \
                    event.source.name == "What to type" and \
                    event.source.description.endswith(" 2 of %d" % length):
                return event
        return None
    reader.wait_for(announced, "drill: typing %r raised no description change with the next "
                    "key; events seen: %s" % (expected, [(e.type, str(e.any_data))
                                                          for e in reader.events]))
    echoed = [e for e in reader.events
              if e.type.startswith("object:text-changed:insert") and
              e.source.name == "What to type"]
    if not any(str(e.any_data) == expected for e in echoed):
        fail("drill: the echo of %r raised no text insertion on the display" % expected)


def check_help_and_progress(reader):
    reader.press("Stop")
    reader.expect("Choices", "panel", "back from the drill")
    reader.press("Help")
    help_text = reader.expect("Help text", None, "help window")  # a read-only text reads as a label
    reader.wait_for(lambda: "Character Drill" in reader.text_of(help_text),
                    "help window: its text does not explain the Character Drill")
    reader.press("Your progress")
    reader.expect("Your progress", None, "progress window")
    reader.expect("Save as PDF...", "push button", "progress window")
    for name in ("Speed chart", "Keyboard of the keys that go wrong"):
        reader.expect(name, None, "progress window")


def inner(program):
    start_accessibility_bus()
    try:
        import pyatspi  # noqa: the system's python3 has it with python3-pyatspi
    except ImportError as problem:
        fail("pyatspi cannot be imported (python3-pyatspi): %s" % problem)
    reader = Reader(pyatspi)
    run = subprocess.Popen([program], cwd=os.path.dirname(program))
    try:
        reader.find_app()
        check_about_box(reader)
        check_menu(reader)
        check_lesson(reader)
        display, description = check_drill(reader)
        check_guidance_event(reader, display, description)
        check_help_and_progress(reader)
    finally:
        run.terminate()
        try:
            run.wait(timeout=10)
        except subprocess.TimeoutExpired:
            run.kill()
    print("PASS: names, roles, states and the guidance event read through AT-SPI", flush=True)


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--inner":
        inner(sys.argv[2])
    elif len(sys.argv) == 3:
        outer(sys.argv[1], sys.argv[2])
    else:
        print(__doc__)
        sys.exit(2)
