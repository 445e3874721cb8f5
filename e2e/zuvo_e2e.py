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

Each journey runs in a network of its own where the system allows it (a new network
namespace: the service's fixed port, X's and D-Bus's abstract sockets are its own), so the
journeys of one build run side by side; elsewhere they take turns on the port. Sockets live in a
short private folder under /tmp; every helper's output is kept in the run's folder.

Settings: ZUVO_E2E_CONFIG (written by the build; default build/debug/e2e/config.json),
ZUVO_E2E_DISPLAYS="10-19" to keep to those X display numbers (default: the first free one),
ZUVO_E2E_WATCH=:0 to run the program on that real display instead of a virtual one,
ZUVO_E2E_PROGRAM=path to drive another build of the program (pinned to this service), or
"debug" for the test build's own one,
ZUVO_E2E_NETWORK=shared to stay in the machine's network (the journeys then take turns).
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
import tempfile
import time
import traceback
from xml.sax.saxutils import escape as xml_escape

HERE = os.path.dirname(os.path.abspath(__file__))
DEMO_LEARNER = "09121234567"
OTP_CODE = "12345"

# Lines of the program's output that are QML warnings (or a sanitizer's report).
_WARNING = re.compile(r"\.qml\b|\bQML\b|^qt\.qml|QQmlComponent|QQmlApplicationEngine|"
                      r"Binding loop|AddressSanitizer|runtime error:")


class JourneyError(AssertionError):
    pass


class _Ended(JourneyError):
    """Something the journey needs has ended: waiting longer cannot help."""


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
    chosen = os.environ.get("ZUVO_E2E_PROGRAM")
    if chosen == "debug":
        chosen = config["debug_program"]
    config["chosen"] = bool(chosen)
    config["program"] = os.path.abspath(chosen) if chosen else config["program"]
    return config


def _tail(path, lines=12):
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read().splitlines()[-lines:]
    except OSError as e:
        return f"  (no log: {e.strerror})"
    return "\n".join("  " + l for l in text) or "  (empty)"


# --- a network of the journey's own -------------------------------------------------------------

def _unshare_args():
    return ["unshare", "--net"] + ([] if os.geteuid() == 0 else ["--map-root-user"])


def own_network_possible():
    """Whether this machine gives a journey a network namespace of its own."""
    try:
        probe = subprocess.run(_unshare_args() + ["ip", "link", "set", "lo", "up"],
                               capture_output=True, timeout=10)
    except (OSError, subprocess.TimeoutExpired):
        return False
    return probe.returncode == 0


def _enter_own_network():
    """Runs this journey again inside a network namespace of its own, where the service's
    fixed port and the abstract sockets of X and D-Bus are free whatever else runs; gives
    False when it cannot (the journeys of a build then take turns on the port)."""
    state = os.environ.get("ZUVO_E2E_NETWORK")
    if state == "own":
        subprocess.run(["ip", "link", "set", "lo", "up"], check=True)
        return True
    if state == "shared":
        return False
    if not own_network_possible():
        print("note: no network namespace for this journey (unshare --net is not allowed "
              "here): the journeys of this build take turns on the service's port", flush=True)
        return False
    os.environ["ZUVO_E2E_NETWORK"] = "own"
    sys.stdout.flush()
    os.execvp("unshare", _unshare_args() + ["--", sys.executable, "-u", *sys.argv])


# --- which program ---------------------------------------------------------------------------

def _cmake_cache(program):
    """The CMakeCache.txt entries of the build folder that holds the program, or {}."""
    folder = os.path.dirname(program)
    for _ in range(4):
        path = os.path.join(folder, "CMakeCache.txt")
        if os.path.exists(path):
            entries = {"": folder}
            with open(path, encoding="utf-8", errors="replace") as f:
                for line in f:
                    m = re.match(r"^([A-Za-z0-9_]+):[A-Z]+=(.*)$", line.rstrip("\n"))
                    if m:
                        entries[m.group(1)] = m.group(2)
            return entries
        folder = os.path.dirname(folder)
    return {}


def _built_base_url(program):
    """The API base URL the program was built with, from its build's settings header."""
    header = os.path.join(os.path.dirname(program), "include", "zuvo_desktop_build_settings.h")
    with contextlib.suppress(OSError):
        with open(header, encoding="utf-8") as f:
            m = re.search(r'kApiBaseUrl\[\] = R"zuvo\((.*?)\)zuvo"', f.read())
            return m.group(1) if m else None
    return None


def _shared_packages(program):
    """The project's own shared libraries the program loads (none in the shipped build)."""
    out = subprocess.run(["readelf", "-d", program], capture_output=True, text=True)
    return re.findall(r"\[(libzuvo_[^\]]+)\]", out.stdout)


def _check_program(config, log):
    """Says which program the run drives. The shipped one the build expects is brought up to
    date first (scripts/shipped.sh, its output in `log`; a no-op when nothing changed); a run
    refuses one that is not the program as shipped or is pinned to another service."""
    program = config["program"]
    script = os.path.normpath(os.path.join(HERE, "..", "scripts", "shipped.sh"))
    remedy = f"bash {script} {config['test_build']}"
    if not config["chosen"]:
        with open(log, "w") as out:
            built = subprocess.run(["bash", script, config["test_build"]], stdout=out,
                                   stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
        if built.returncode != 0:
            raise JourneyError(f"the shipped program {program} did not build ({remedy}); "
                               f"{log} ends:\n{_tail(log)}")
    elif not os.access(program, os.X_OK):
        raise JourneyError(f"ZUVO_E2E_PROGRAM names no program: {program}")
    cache = _cmake_cache(program)
    shared = _shared_packages(program)
    build_type = cache.get("CMAKE_BUILD_TYPE") or "unknown build"
    kind = build_type + (", the packages as shared libraries" if shared else ", static")
    as_shipped = build_type == "Release" and not shared
    if not config["chosen"] and not as_shipped:
        raise JourneyError(f"{program} ({kind}) is not the program as shipped, whose QML modules "
                           f"only it registers: {remedy}")
    base = _built_base_url(program)
    wanted = f"https://127.0.0.1:{config['port']}/api"
    if base is not None and base != wanted:
        raise JourneyError(f"{program} talks to {base}, not to this build's service at {wanted}: "
                           f"{remedy}")
    what = "the program as shipped" if as_shipped else "NOT the program as shipped"
    print(f"program: {program} ({kind}: {what})", flush=True)


def wait_until(what, probe, timeout=15.0, interval=0.1):
    """Calls probe until it returns something truthy; raises after timeout seconds."""
    deadline = time.monotonic() + timeout
    last = None
    while True:
        try:
            value = probe()
            if value:
                return value
        except _Ended:
            raise
        except Exception as e:  # a control gone while it is read
            last = e
        if time.monotonic() > deadline:
            raise JourneyError(f"timed out after {timeout:g} s waiting for {what}"
                               + (f" (last error: {last})" if last else ""))
        time.sleep(interval)


class ServiceLog:
    """The fake service's log: one line per request, "METHOD /path STATUS" and what it carried
    (a JSON body, or a form's parts as '[body="hi", attachments[]=pins.txt]')."""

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

    @staticmethod
    def body(line):
        """The JSON body a request line carried (after METHOD /path STATUS), parsed."""
        parts = line.split(" ", 3)
        if len(parts) < 4:
            raise JourneyError(f"the request carried no body: {line}")
        try:
            return json.loads(parts[3])
        except ValueError:
            raise JourneyError(f"the request's body is not JSON: {line}") from None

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
    """A fresh home with its XDG folders; the program keeps its preferences and session here.
    Its runtime folder (sockets) is `runtime` when given, a short path of the world's."""

    def __init__(self, root, runtime=None):
        self.root = root
        self.config = os.path.join(root, ".config")
        self.data = os.path.join(root, ".local", "share")
        self.cache = os.path.join(root, ".cache")
        self.runtime = runtime or os.path.join(root, ".runtime")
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
        self._lock = None
        self.sockets = None
        self.display = None
        self.bus = None
        self.service = None
        self.program = None
        self.own_network = os.environ.get("ZUVO_E2E_NETWORK") == "own"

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
        _check_program(self.config, self.log_path("shipped-build"))
        if not self.own_network:
            # One service port per build folder: runs of the same build take turns.
            self._lock = open(self.config["lock"], "w")
            fcntl.flock(self._lock, fcntl.LOCK_EX)
        # Sockets in a short folder of the run's own: a Unix socket's path holds ~100 bytes,
        # and the build folder may be anywhere.
        self.sockets = tempfile.mkdtemp(prefix="zuvo-e2e-", dir="/tmp")
        self._base_env = {k: v for k, v in os.environ.items()
                          if not k.startswith(("QT_", "ZUVO_SCREENS", "DBUS_", "AT_SPI",
                                               "XDG_", "WAYLAND_", "GNOME_KEYRING",
                                               "SSH_AUTH_SOCK"))}
        self._base_env.update(LANG="C.UTF-8", LC_ALL="C.UTF-8", TZ="Asia/Tehran")
        self._home_env = Home(os.path.join(self.dir, "world-home"),
                              runtime=os.path.join(self.sockets, "runtime")).env()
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
            self.spawn("openbox", ["openbox", "--sm-disable"])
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
                    with contextlib.suppress(ProcessLookupError):
                        os.killpg(p.pid, signal.SIGKILL)
                    p.wait()
        self._procs.clear()
        if self.sockets:
            shutil.rmtree(self.sockets, ignore_errors=True)
            self.sockets = None
        if self._lock:
            self._lock.close()
            self._lock = None

    def _env(self, **extra):
        env = dict(self._base_env)
        env.update(self._home_env)
        if self.display:
            env["DISPLAY"] = self.display
        if self.bus:
            env["DBUS_SESSION_BUS_ADDRESS"] = self.bus
        env.update(extra)
        return env

    def spawn(self, name, args, env=None, stdout=None, **kw):
        """Starts a helper of the world in its own process group, its output (stdout and
        stderr) in <name>.log of the run's folder unless `stdout` is given; it is stopped with
        the world, and a failed case names it when it has ended."""
        log = stdout or open(self.log_path(name), "w")
        p = subprocess.Popen(args, env=env or self._env(), stdout=log, stderr=subprocess.STDOUT,
                             stdin=subprocess.DEVNULL, start_new_session=True, **kw)
        p.log_path = getattr(log, "name", None)
        p.stopped = False  # ended on purpose
        self._procs.append((name, p))
        return p

    _spawn = spawn

    def log_path(self, name):
        return os.path.join(self.dir, name + ".log")

    def failed_helper(self, name, what, p=None):
        """A JourneyError saying what did not work, naming the helper, how it ended and the
        end of its log."""
        p = p or next((q for n, q in reversed(self._procs) if n == name), None)
        code = p.poll() if p else None
        state = "still runs" if p is not None and code is None else f"exited ({code})"
        log = getattr(p, "log_path", None) or self.log_path(name)
        return _Ended(f"{what}: {name} {state}; {log} ends:\n{_tail(log)}")

    def ended_helpers(self):
        """The helpers (not programs) that ended without being told to, as failed_helper
        describes them."""
        return [str(self.failed_helper(n, "a helper ended", p)) for n, p in self._procs
                if not n.startswith("program-") and not p.stopped and p.poll() is not None]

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
            p = self.spawn("xvfb", args, pass_fds=(write,))
            os.close(write)
            with os.fdopen(read) as f:
                number = f.readline().strip()  # empty when the server ends first
            if number:
                return ":" + number
            p.wait()
            if n != numbers[-1]:
                self._procs.pop()
        raise self.failed_helper("xvfb", f"no free X display among {wanted or 'any'}")

    def _write_bus_config(self):
        """The session bus's own configuration: it listens on the run's socket and starts only
        services the journey puts in bus-services/ (none of the machine's: no keyring, portal
        or notifier joins in). A stand-in started with spawn() may also just own its name."""
        self.bus_services = os.path.join(self.dir, "bus-services")
        os.makedirs(self.bus_services)
        socket = os.path.join(self.sockets, "bus")
        path = os.path.join(self.dir, "session-bus.conf")
        with open(path, "w") as f:
            f.write(f"""<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <keep_umask/>
  <listen>unix:path={xml_escape(socket)}</listen>
  <auth>EXTERNAL</auth>
  <servicedir>{xml_escape(self.bus_services)}</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
""")
        return path

    def _start_buses(self):
        read, write = os.pipe()
        p = self.spawn("dbus", ["dbus-daemon", f"--config-file={self._write_bus_config()}",
                                "--nofork", f"--print-address={write}"], pass_fds=(write,))
        os.close(write)
        with os.fdopen(read) as f:
            self.bus = f.readline().strip()
        if not self.bus:
            with contextlib.suppress(subprocess.TimeoutExpired):
                p.wait(5)
            raise self.failed_helper("dbus", "the session bus did not start")
        # The accessibility bus, started here: the session bus activates nothing of the
        # machine's. It puts its socket in the world's (short) runtime folder.
        launcher = self.spawn("at-spi", ["/usr/libexec/at-spi-bus-launcher",
                                         "--launch-immediately"])

        def a11y_address():
            if launcher.poll() is not None:
                raise self.failed_helper("at-spi", "the accessibility bus did not start")
            out = subprocess.run(
                ["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
                 "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                env=self._env(), capture_output=True, text=True, timeout=5)
            return out.returncode == 0 and out.stdout.strip()

        try:
            self.a11y_bus = wait_until("the accessibility bus", a11y_address, 15)
        except JourneyError as e:
            raise self.failed_helper("at-spi", str(e)) from None
        # This process reads the tree over the same buses (before pyatspi is imported).
        os.environ.update(DISPLAY=self.display, DBUS_SESSION_BUS_ADDRESS=self.bus,
                          AT_SPI_BUS_ADDRESS=self.a11y_bus)

    def _start_service(self, fixtures_first=()):
        c = self.config
        self.answers = os.path.join(self.dir, "answers")
        os.makedirs(self.answers, exist_ok=True)
        args = [c["service"], "--port", str(c["port"]), "--cert-dir", c["cert_dir"],
                "--otp-code", OTP_CODE, "--media", c["media"], "--log-bodies"]
        for f in [*fixtures_first, self.answers, *c["fixtures"]]:
            args += ["--fixtures", f]
        path = os.path.join(self.dir, "service.log")
        p = self.spawn("service", args, env=self._env(ASAN_OPTIONS="detect_leaks=0"),
                       stdout=open(path, "w"))
        self.service = ServiceLog(path)

        def listening():
            if p.poll() is not None:
                raise self.failed_helper("service", "the fake service stopped")
            return any(l.startswith("listening on ") for l in self.service.lines())

        try:
            wait_until("the fake service", listening, 30)
        except JourneyError as e:
            raise self.failed_helper("service", str(e)) from None

    def _answer_file(self, method, path):
        relative = path.split("?")[0].strip("/")
        if not re.fullmatch(r"[A-Za-z0-9_.-]+(/[A-Za-z0-9_.-]+)*", relative) or ".." in relative:
            raise ValueError(f"not a request path: {path}")
        return os.path.join(method.upper(), relative + ".json")

    def demo_answer(self, method, path):
        """The answer file (parsed) the service gives `METHOD path` from the demo data (or the
        fixtures behind it), as a start for an answer of the journey's own."""
        name = self._answer_file(method, path)
        for folder in self.config["fixtures"]:
            with contextlib.suppress(FileNotFoundError):
                with open(os.path.join(folder, name), encoding="utf-8") as f:
                    return json.load(f)
        raise FileNotFoundError(f"no answer for {method} {path} in {self.config['fixtures']}")

    def answer(self, method, path, answer):
        """From the next request on, the service answers `METHOD path` (query left out) with
        `answer`, an answer file's content (see zuvo_testing/fixtures/README.md), before the
        demo data; None takes it back."""
        target = os.path.join(self.answers, self._answer_file(method, path))
        if answer is None:
            with contextlib.suppress(FileNotFoundError):
                os.remove(target)
            return
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target + ".new", "w", encoding="utf-8") as f:
            json.dump(answer, f, ensure_ascii=False)
        os.replace(target + ".new", target)  # never half a file for a request in between

    def stop_service(self):
        """Ends the fake service: the program then finds no one at the service's address."""
        for name, p in self._procs:
            if name == "service" and p.poll() is None:
                p.stopped = True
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
        return Home(os.path.join(self.dir, name or f"home-{self._homes}"),
                    runtime=os.path.join(self.sockets, f"home-{self._homes}"))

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
            raise _Ended(f"the program exited ({self.proc.returncode}):\n{self.output()}")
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

        def probe():
            if self.proc.poll() is not None:
                raise _Ended(f"the program exited ({self.proc.returncode}); "
                             f"{self.log_path} ends:\n{_tail(self.log_path)}")
            hit = self.all(role, name, root, limit=1)
            return hit[0] if hit else None

        try:
            return wait_until(f"a {role or 'control'} named {name!r}", probe, timeout, 0.3)
        except _Ended:
            raise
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
        self._told = set()

    def failure(self, name, e, shown=None):
        """Reports a failure: the error, then each helper of the world that has ended since."""
        self.failed.append(name)
        print(f"FAIL {shown or name}: {e}", flush=True)
        if not isinstance(e, JourneyError):
            traceback.print_exc()
        for ended in self.world.ended_helpers():
            if ended not in self._told and ended not in str(e):
                self._told.add(ended)
                print(ended, flush=True)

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
            self.failure(name, e)
            with contextlib.suppress(Exception):
                self.world.screenshot("fail-" + re.sub(r"[^A-Za-z0-9]+", "-", name).strip("-"))
        else:
            self.passed += 1
            note = f" - mended, drop the mark ({known_fault})" if known_fault else ""
            print(f"ok   {name} ({time.monotonic() - started:.1f} s){note}", flush=True)


def journey(fn):
    """Runs fn(world, check) in a world named after the calling file (in a network of its own
    where the system allows); exits non-zero when a case failed."""
    name = os.path.splitext(os.path.basename(sys.modules[fn.__module__].__file__))[0]
    _enter_own_network()
    started = time.monotonic()
    world = World(name)
    check = Checks(world)
    try:
        world.start()
        fn(world, check)
    except Exception as e:  # noqa: BLE001
        check.failure("(journey)", e, shown=name)
        with contextlib.suppress(Exception):
            world.screenshot("fail")
    finally:
        world.stop()
    code = 1 if check.failed else 0
    print(f"{name}: {check.passed} passed, {len(check.failed)} failed, "
          f"{check.expected} expected to fail "
          f"({time.monotonic() - started:.0f} s; files in {world.dir})", flush=True)
    sys.exit(code)


if __name__ == "__main__" and sys.argv[1:] == ["own-network"]:
    # For the build: exits 0 when each journey can have a network of its own.
    sys.exit(0 if own_network_possible() else 1)
