"""Shared steps of the end-to-end journeys.

A World is a virtual display with a window manager, a private session bus with the
accessibility bus on it, and the local fake service with the demo data. A Home is a fresh
set of user folders. World.launch() starts the built program in a home and gives a Program:
its controls are found by role and accessible name through AT-SPI, typed into with real key
presses (xdotool), and looked at in screenshots. Any QML warning in the program's output
fails the journey.

    from zuvo_e2e import World, journey

    @journey
    def main(world, check):
        app = world.launch(world.home("fresh"), route="/courses")
        app.find("label", "دوره‌ها")
        world.service.wait_for("GET /api/v1/courses")

Settings: ZUVO_E2E_CONFIG (written by the build; default build/debug/e2e/config.json),
ZUVO_E2E_DISPLAYS="10-19" to keep to those X display numbers (default: the first free one),
ZUVO_E2E_WATCH=:0 to run the program on that real display instead of a virtual one,
ZUVO_E2E_PROGRAM=path to drive another build of the program (pinned to this service).
"""

import atexit
import contextlib
import fcntl
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import time
import traceback

HERE = os.path.dirname(os.path.abspath(__file__))
DEMO_LEARNER = "09121234567"
OTP_CODE = "12345"

# Lines of the program's output that are QML warnings (or a sanitizer's report).
_WARNING = re.compile(r"\.qml\b|\bQML\b|^qt\.qml|QQmlComponent|QQmlApplicationEngine|"
                      r"Binding loop|AddressSanitizer|runtime error:")


class JourneyError(AssertionError):
    pass


def latin_digits(text):
    """Persian (and Arabic-Indic) digits as ASCII ones."""
    return text.translate(str.maketrans("۰۱۲۳۴۵۶۷۸۹٠١٢٣٤٥٦٧٨٩", "01234567890123456789"))


def persian_digits(text):
    return str(text).translate(str.maketrans("0123456789", "۰۱۲۳۴۵۶۷۸۹"))


def _config():
    path = os.environ.get("ZUVO_E2E_CONFIG") or os.path.join(
        HERE, "..", "build", "debug", "e2e", "config.json")
    with open(path) as f:
        config = json.load(f)
    # Another build of the program pinned to the same service (see README.md).
    config["program"] = os.environ.get("ZUVO_E2E_PROGRAM") or config["program"]
    return config


def wait_until(what, probe, timeout=15.0, interval=0.1):
    """Calls probe until it returns something truthy; raises after timeout seconds."""
    deadline = time.monotonic() + timeout
    last = None
    while True:
        try:
            value = probe()
            if value:
                return value
        except Exception as e:  # a control gone while it is read
            last = e
        if time.monotonic() > deadline:
            raise JourneyError(f"timed out after {timeout:g} s waiting for {what}"
                               + (f" (last error: {last})" if last else ""))
        time.sleep(interval)


class ServiceLog:
    """The fake service's log: one line per request, "METHOD /path STATUS" and what it carried
    (a JSON body, or a form's parts as "[body, attachments[]=pins.txt]")."""

    def __init__(self, path):
        self.path = path

    def lines(self):
        with open(self.path, encoding="utf-8", errors="replace") as f:
            return f.read().splitlines()

    def mark(self):
        """A point in the log; wait_for and requests can look only after it."""
        return len(self.lines())

    def requests(self, since=0):
        return [l for l in self.lines()[since:] if not l.startswith("listening on ")]

    def wait_for(self, pattern, since=0, timeout=15.0):
        """The first request line after `since` that matches the regular expression."""
        rx = re.compile(pattern)

        def probe():
            return next((l for l in self.requests(since) if rx.search(l)), None)

        try:
            return wait_until(f"the service to log {pattern!r}", probe, timeout)
        except JourneyError as e:
            seen = "\n  ".join(self.requests(since)[-25:])
            raise JourneyError(f"{e}; it logged:\n  {seen}") from None


class Home:
    """A fresh home with its XDG folders; the program keeps its preferences and session here."""

    def __init__(self, root):
        self.root = root
        self.config = os.path.join(root, ".config")
        self.data = os.path.join(root, ".local", "share")
        self.cache = os.path.join(root, ".cache")
        self.runtime = os.path.join(root, ".runtime")
        for d in (self.config, self.data, self.cache):
            os.makedirs(d, exist_ok=True)
        os.makedirs(self.runtime, mode=0o700, exist_ok=True)

    @property
    def preferences_path(self):
        return os.path.join(self.data, "zuvo", "preferences.json")

    def preferences(self):
        try:
            with open(self.preferences_path) as f:
                return json.load(f)
        except FileNotFoundError:
            return {}

    def set_preferences(self, **values):
        """Sets preference keys (dots spelled as "__": zuvo__window__route="/cart")."""
        prefs = self.preferences()
        prefs.update({k.replace("__", "."): v for k, v in values.items()})
        os.makedirs(os.path.dirname(self.preferences_path), exist_ok=True)
        with open(self.preferences_path, "w") as f:
            json.dump(prefs, f, ensure_ascii=False)

    def remember_route(self, location):
        self.set_preferences(zuvo__window__route=location)

    def env(self):
        return {"HOME": self.root, "XDG_CONFIG_HOME": self.config, "XDG_DATA_HOME": self.data,
                "XDG_CACHE_HOME": self.cache, "XDG_RUNTIME_DIR": self.runtime}


class World:
    def __init__(self, name):
        self.config = _config()
        self.name = name
        self.dir = os.path.join(self.config["runs"], name)
        shutil.rmtree(self.dir, ignore_errors=True)
        os.makedirs(self.dir)
        self._procs = []
        self._homes = 0
        self._shots = 0
        self.display = None
        self.service = None
        self.program = None

    # --- the world ---------------------------------------------------------------------------

    def __enter__(self):
        try:
            self.start()
        except BaseException:
            self.stop()
            raise
        return self

    def __exit__(self, *exc):
        self.stop()

    def start(self):
        # Whatever ends this process (a failure, ctest's timeout, ^C) stops the world too.
        atexit.register(self.stop)
        for sig in (signal.SIGTERM, signal.SIGHUP):
            signal.signal(sig, lambda *_: sys.exit(1))
        # One service port per build folder: runs of the same build take turns.
        self._lock = open(self.config["lock"], "w")
        fcntl.flock(self._lock, fcntl.LOCK_EX)
        self._base_env = {k: v for k, v in os.environ.items()
                          if not k.startswith(("QT_", "ZUVO_SCREENS", "DBUS_", "AT_SPI",
                                               "XDG_", "WAYLAND_"))}
        self._base_env.update(LANG="C.UTF-8", LC_ALL="C.UTF-8", TZ="Asia/Tehran")
        self._home_env = Home(os.path.join(self.dir, "world-home")).env()
        # The desktop's URL opener: it writes down what the program asks it to open.
        self.opened_path = os.path.join(self.dir, "opened-urls.txt")
        bin_dir = os.path.join(self.dir, "bin")
        os.makedirs(bin_dir)
        opener = os.path.join(bin_dir, "xdg-open")
        with open(opener, "w") as f:
            f.write(f'#!/bin/sh\nprintf "%s\\n" "$1" >>"{self.opened_path}"\n')
        os.chmod(opener, 0o755)
        self._base_env["PATH"] = bin_dir + os.pathsep + self._base_env.get("PATH", "/usr/bin")
        watch = os.environ.get("ZUVO_E2E_WATCH")
        if watch:
            self.display = watch
        else:
            self.display = self._start_xvfb()
            self._spawn("openbox", ["openbox", "--sm-disable"])
        self._start_buses()
        self._start_service()

    def stop(self):
        if self.program:
            self.program.quit()
        for name, p in reversed(self._procs):
            if p.poll() is None:
                with contextlib.suppress(ProcessLookupError):
                    os.killpg(p.pid, signal.SIGTERM)
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    os.killpg(p.pid, signal.SIGKILL)
                    p.wait()
        self._procs.clear()
        if getattr(self, "_lock", None):
            self._lock.close()
            self._lock = None

    def _env(self, **extra):
        env = dict(self._base_env)
        env.update(self._home_env)
        if self.display:
            env["DISPLAY"] = self.display
        if getattr(self, "bus", None):
            env["DBUS_SESSION_BUS_ADDRESS"] = self.bus
        env.update(extra)
        return env

    def _spawn(self, name, args, env=None, stdout=None, **kw):
        log = stdout or open(os.path.join(self.dir, name + ".log"), "w")
        p = subprocess.Popen(args, env=env or self._env(), stdout=log, stderr=subprocess.STDOUT,
                             stdin=subprocess.DEVNULL, start_new_session=True, **kw)
        self._procs.append((name, p))
        return p

    def _start_xvfb(self):
        wanted = os.environ.get("ZUVO_E2E_DISPLAYS", "")
        numbers = [None]
        if wanted:
            first, _, last = wanted.partition("-")
            numbers = list(range(int(first), int(last or first) + 1))
        for n in numbers:
            read, write = os.pipe()
            args = ["Xvfb"] + ([f":{n}"] if n is not None else []) + [
                "-displayfd", str(write), "-screen", "0", "1600x1000x24", "-nolisten", "tcp",
                "-noreset"]
            p = self._spawn("xvfb", args, pass_fds=(write,))
            os.close(write)
            with os.fdopen(read) as f:
                number = f.readline().strip()  # empty when the server ends first
            if number:
                return ":" + number
            p.wait()
            self._procs.pop()
        raise JourneyError(f"no free X display among {wanted or 'any'}")

    def _start_buses(self):
        p = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--print-address=1",
             f"--address=unix:path={self.dir}/session-bus"],
            env=self._env(), stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
            stdin=subprocess.DEVNULL, start_new_session=True, text=True)
        self._procs.append(("dbus", p))
        self.bus = p.stdout.readline().strip()
        if not self.bus:
            raise JourneyError("the session bus did not start")
        self._spawn("at-spi", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])

        def a11y_address():
            out = subprocess.run(
                ["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
                 "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                env=self._env(), capture_output=True, text=True, timeout=5)
            return out.returncode == 0 and out.stdout.strip()

        self.a11y_bus = wait_until("the accessibility bus", a11y_address, 15)
        # This process reads the tree over the same buses (before pyatspi is imported).
        os.environ.update(DISPLAY=self.display, DBUS_SESSION_BUS_ADDRESS=self.bus,
                          AT_SPI_BUS_ADDRESS=self.a11y_bus)

    def _start_service(self, fixtures_first=()):
        c = self.config
        args = [c["service"], "--port", str(c["port"]), "--cert-dir", c["cert_dir"],
                "--otp-code", OTP_CODE, "--media", c["media"], "--log-bodies"]
        for f in [*fixtures_first, *c["fixtures"]]:
            args += ["--fixtures", f]
        path = os.path.join(self.dir, "service.log")
        p = self._spawn("service", args, env=self._env(ASAN_OPTIONS="detect_leaks=0"),
                        stdout=open(path, "w"))
        self.service = ServiceLog(path)

        def listening():
            if p.poll() is not None:
                raise JourneyError("the fake service stopped: " + open(path).read())
            return any(l.startswith("listening on ") for l in self.service.lines())

        wait_until("the fake service", listening, 30)

    def stop_service(self):
        """Ends the fake service: the program then finds no one at the service's address."""
        for name, p in self._procs:
            if name == "service" and p.poll() is None:
                os.killpg(p.pid, signal.SIGTERM)
                p.wait(10)

    def restart_service(self, fixtures_first=()):
        """Starts the fake service again on its port, answering from the folders
        `fixtures_first` before the demo data (its log starts again; the earlier one is kept
        as service-N.log)."""
        self.stop_service()
        self._procs = [(name, p) for name, p in self._procs if name != "service"]
        kept = 1
        while os.path.exists(os.path.join(self.dir, f"service-{kept}.log")):
            kept += 1
        os.replace(self.service.path, os.path.join(self.dir, f"service-{kept}.log"))
        self._start_service(fixtures_first)

    # --- homes and the program --------------------------------------------------------------

    def home(self, name=None):
        self._homes += 1
        return Home(os.path.join(self.dir, name or f"home-{self._homes}"))

    def launch(self, home, route=None, args=(), name=None, kill_previous=False):
        """Starts the program in `home` (at `route`, stored as the remembered location) and
        waits for its window on the accessibility bus. The previous program is stopped
        (killed at once with kill_previous, when nothing it would save on its way out
        matters)."""
        if self.program:
            self.program.quit(kill=kill_previous)
        if route is not None:
            home.remember_route(route)
        self.program = Program(self, home, list(args), name or f"program-{len(self._procs)}")
        return self.program

    def opened_urls(self):
        """What the program asked the desktop to open (links, payment gateways), in order."""
        try:
            with open(self.opened_path) as f:
                return f.read().splitlines()
        except FileNotFoundError:
            return []

    def screenshot(self, name=None):
        """The whole screen as a PIL image, also saved in the run's folder."""
        from PIL import ImageGrab
        image = ImageGrab.grab(xdisplay=self.display)
        self._shots += 1
        image.save(os.path.join(self.dir, f"shot-{self._shots:02d}-{name or 'screen'}.png"))
        return image

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self._env(), check=True, timeout=30)

    def type(self, text, delay_ms=30):
        """Real key presses into whatever has the keyboard focus. Keep to Latin letters,
        digits and signs: xdotool loses some Persian letters (ی, ا) on the way."""
        self.xdotool("type", "--delay", str(delay_ms), "--", text)

    def key(self, *keys):
        """Key chords as xdotool names them: "Return", "ctrl+k", "alt+Left", "space"."""
        for k in keys:
            self.xdotool("key", "--clearmodifiers", k)


def _atspi():
    import pyatspi  # after World set up the buses in this process's environment
    return pyatspi


class Node:
    """One accessible object of the program."""

    def __init__(self, acc):
        self.acc = acc

    @property
    def role(self):
        return self.acc.getRoleName()

    @property
    def name(self):
        return self.acc.name or ""

    @property
    def description(self):
        return self.acc.description or ""

    def __repr__(self):
        return f"<{self.role} {self.name!r}>"

    def children(self):
        out = []
        for i in range(self.acc.childCount):
            c = self.acc.getChildAtIndex(i)
            if c is not None:
                out.append(Node(c))
        return out

    def states(self):
        return self.acc.getState()

    def has_state(self, state):
        return self.acc.getState().contains(getattr(_atspi(), "STATE_" + state.upper()))

    @property
    def focused(self):
        return self.has_state("focused")

    @property
    def enabled(self):
        return self.has_state("enabled")

    @property
    def checked(self):
        return self.has_state("checked")

    def text(self):
        """The text of a field or label (its name when it has no text interface)."""
        try:
            t = self.acc.queryText()
            return t.getText(0, t.characterCount)
        except NotImplementedError:
            return self.name

    def press(self, action=0):
        """Runs the control's first action (press, toggle, activate)."""
        self.acc.queryAction().doAction(action)

    def focus(self):
        self.acc.queryComponent().grabFocus()

    def extents(self):
        """(x, y, width, height) on the screen."""
        e = self.acc.queryComponent().getExtents(0)  # screen coordinates
        return (e.x, e.y, e.width, e.height)

    def click(self, world):
        """A real mouse click at the middle of the control."""
        x, y, w, h = self.extents()
        world.xdotool("mousemove", str(x + w // 2), str(y + h // 2), "click", "1")


def _matches(want, value):
    if want is None:
        return True
    if isinstance(want, re.Pattern):
        return bool(want.search(value))
    if callable(want):
        return bool(want(value))
    return want == value


class Program:
    """The running program: its process, its output and its accessibility tree."""

    def __init__(self, world, home, args, name):
        self.world = world
        self.home = home
        self.name = name
        self.log_path = os.path.join(world.dir, name + ".log")
        # No AT_SPI_BUS_ADDRESS: with it Qt 6.4 joins the bus but never registers its tree;
        # it finds the bus through the session bus instead.
        env = world._env(**home.env(), QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                         QT_ACCESSIBILITY="1", ASAN_OPTIONS="detect_leaks=0:abort_on_error=0",
                         QT_FORCE_STDERR_LOGGING="1", QT_LOGGING_RULES=os.environ.get("ZUVO_E2E_QT_LOGGING", ""))
        self.proc = world._spawn(name, [world.config["program"], *args], env=env,
                                 stdout=open(self.log_path, "w"))
        self._checked_lines = 0
        self.root = wait_until("the program on the accessibility bus", self._find_app, 60, 0.25)
        wait_until("the program's window", lambda: self.root.children(), 60, 0.25)

    def _find_app(self):
        if self.proc.poll() is not None:
            raise JourneyError(f"the program exited ({self.proc.returncode}):\n{self.output()}")
        desktop = _atspi().Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            with contextlib.suppress(Exception):
                if app is not None and app.get_process_id() == self.proc.pid:
                    return Node(app)
        return None

    # --- output -------------------------------------------------------------------------------

    def output(self):
        with open(self.log_path, encoding="utf-8", errors="replace") as f:
            return f.read()

    def warnings(self):
        return [l for l in self.output().splitlines() if _WARNING.search(l)]

    def check_no_warnings(self):
        """Fails on any QML warning logged since the last check."""
        found = self.warnings()
        new, self._checked_lines = found[self._checked_lines:], len(found)
        if new:
            raise JourneyError("the program logged QML warnings:\n  " + "\n  ".join(new))

    def quit(self, kill=False):
        """Stops the program."""
        if self.proc.poll() is None:
            if kill:
                self.proc.kill()
            else:
                self.proc.terminate()
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        if self.world.program is self:
            self.world.program = None

    def location(self):
        """The window's remembered location, which it writes as it navigates."""
        return self.home.preferences().get("zuvo.window.route")

    def wait_for_location(self, location, timeout=10.0):
        """Waits for the location: a text (exact) or a compiled regular expression."""
        try:
            wait_until(f"the location {location}",
                       lambda: _matches(location, self.location() or ""), timeout)
        except JourneyError as e:
            raise JourneyError(f"{e} (it is {self.location()})") from None

    # --- the tree -----------------------------------------------------------------------------

    def all(self, role=None, name=None, root=None, limit=None):
        """Every showing control under root (the window) whose role and name match; a name is
        a string (exact), a compiled regular expression (searched) or a predicate."""
        found = []
        queue = [root or self.root]
        while queue:
            node = queue.pop(0)
            try:
                if node is not self.root and not node.has_state("showing"):
                    continue
                if _matches(role, node.role) and _matches(name, node.name):
                    found.append(node)
                    if limit and len(found) >= limit:
                        return found
                queue.extend(node.children())
            except Exception:
                continue  # gone while it was read
        return found

    def find(self, role=None, name=None, timeout=15.0, root=None):
        """The first showing control with that role and name; waits for it to appear."""
        if self.proc.poll() is not None:
            raise JourneyError(f"the program exited ({self.proc.returncode})")

        def probe():
            if self.proc.poll() is not None:
                raise JourneyError(f"the program exited ({self.proc.returncode})")
            hit = self.all(role, name, root, limit=1)
            return hit[0] if hit else None

        try:
            return wait_until(f"a {role or 'control'} named {name!r}", probe, timeout, 0.3)
        except JourneyError as e:
            raise JourneyError(f"{e}; showing: {self.describe()}") from None

    def gone(self, role=None, name=None, timeout=15.0):
        wait_until(f"no {role or 'control'} named {name!r}",
                   lambda: not self.all(role, name, limit=1), timeout, 0.3)

    def focused(self, timeout=5.0):
        """The control that has the keyboard focus."""
        return wait_until("a focused control",
                          lambda: next((n for n in self.all() if n.focused), None), timeout, 0.3)

    def names(self):
        """The names of every showing control (for "the page shows its own text")."""
        return [n.name for n in self.all() if n.name]

    def describe(self, limit=60):
        names = []
        for n in self.all():
            if n.name and n.role != "frame":
                names.append(f"{n.role}:{n.name}")
            if len(names) >= limit:
                names.append("…")
                break
        return ", ".join(names) or "(nothing)"


def focus_field(world, app, role, name):
    """The field, with the keyboard focus (clicked into when it does not have it)."""
    field = app.find(role, name)
    for _ in range(3):  # a click while the page still settles may miss
        if field.focused:
            return field
        field.click(world)
        with contextlib.suppress(JourneyError):
            wait_until(f"the focus in {name!r}", lambda: app.find(role, name).focused, 2, 0.2)
        field = app.find(role, name)
    if not field.focused:
        raise JourneyError(f"{name!r} takes no focus when clicked (it is on {app.focused()})")
    return field


def sign_in(world, app, phone=DEMO_LEARNER, code=OTP_CODE):
    """Signs in from the phone page with typed keys; returns once the code is accepted."""
    mark = world.service.mark()
    focus_field(world, app, "text", "شماره موبایل")
    world.type(phone)
    world.key("Return")
    world.service.wait_for(r"^POST /api/v1/auth/otp/request 2", since=mark)
    focus_field(world, app, None, re.compile("^رقم ۱ "))
    world.type(code)
    world.service.wait_for(r"^POST /oauth/token 200", since=mark)
    world.service.wait_for(r"^GET /api/v1/me 200", since=mark)


def signed_in(world, route="/dashboard", shows=("label", "ادامهٔ یادگیری")):
    """A fresh home signed in as the demo learner, and the program started again there at
    `route`; waits for the control `shows` (role, name) unless it is None. Gives (home, app)."""
    home = world.home("learner")
    sign_in(world, world.launch(home, route="/auth/phone"))
    app = world.launch(home, route=route)
    if shows:
        app.find(*shows, timeout=20)
    return home, app


# The player's clock: "۰۰:۰۳ / ۰۰:۲۰".
PLAYER_CLOCK = re.compile(r"^[۰-۹]+:[۰-۹]+ / [۰-۹]+:[۰-۹]+$")


def played_seconds(app):
    """The seconds played, as the player's clock shows them."""
    played = latin_digits(app.find("label", PLAYER_CLOCK).name).split(" / ")[0]
    minutes, seconds = played.split(":")
    return int(minutes) * 60 + int(seconds)


def wait_for_playing(app, seconds=2, timeout=20):
    """Waits for the player's clock to pass `seconds`."""
    wait_until("the clock to run", lambda: played_seconds(app) >= seconds, timeout)


class Checks:
    """Runs a journey's cases, keeping on after a failed one; the journey fails at the end if
    any case did."""

    def __init__(self, world):
        self.world = world
        self.passed = 0
        self.expected = 0
        self.failed = []

    @contextlib.contextmanager
    def case(self, name, known_fault=None):
        """One case; with known_fault (what is not mended yet) its failure is expected."""
        started = time.monotonic()
        try:
            yield
        except Exception as e:  # noqa: BLE001 - every failure is reported with its case
            if known_fault:
                self.expected += 1
                print(f"XFAIL {name} (not mended yet: {known_fault}): {e}", flush=True)
                return
            self.failed.append(name)
            print(f"FAIL {name}: {e}", flush=True)
            if not isinstance(e, JourneyError):
                traceback.print_exc()
            with contextlib.suppress(Exception):
                self.world.screenshot("fail-" + re.sub(r"[^A-Za-z0-9]+", "-", name).strip("-"))
        else:
            self.passed += 1
            note = f" - mended, drop the mark ({known_fault})" if known_fault else ""
            print(f"ok   {name} ({time.monotonic() - started:.1f} s){note}", flush=True)


def journey(fn):
    """Runs fn(world, check) in a world named after the calling file; exits non-zero when a
    case failed."""
    name = os.path.splitext(os.path.basename(sys.modules[fn.__module__].__file__))[0]
    started = time.monotonic()
    code = 1
    with World(name) as world:
        check = Checks(world)
        try:
            fn(world, check)
        except Exception as e:  # noqa: BLE001
            check.failed.append("(journey)")
            print(f"FAIL {name}: {e}", flush=True)
            if not isinstance(e, JourneyError):
                traceback.print_exc()
            with contextlib.suppress(Exception):
                world.screenshot("fail")
        code = 1 if check.failed else 0
        print(f"{name}: {check.passed} passed, {len(check.failed)} failed, "
              f"{check.expected} expected to fail "
              f"({time.monotonic() - started:.0f} s; files in {world.dir})", flush=True)
    sys.exit(code)
