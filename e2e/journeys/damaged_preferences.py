"""A preferences file the program never wrote (huge, or nested deep) beside a good backup: the
program starts at the backup's remembered location, and its saves after that (the location,
the window's bounds once it is moved) leave a small file that loads. Two windows on one home:
a save of one keeps what the other saved."""
import json
import os

from zuvo_e2e import JourneyError, Program, journey, signed_in, wait_until

BACKUP = {"zuvo.window.route": "/courses"}
COURSE = ("push button", "رباتیک مقدماتی با پروژه")
CLASSIC = "طلایی · سرمه‌ای"
EMERALD = "سبز · زغالی"


def sparse(f):
    f.truncate(100 << 30)  # 100 GiB, none of it on the disk


def nested(f):
    f.write(b'{"zuvo.window.route": "/blog", "a": ' + b"[" * 199999 + b"]" * 199999 + b"}")


def oversized(f):
    f.write(b'{"zuvo.window.route": "/blog", "pad": "' + b"x" * (6 << 20) + b'"}')


def window(world, app, *command):
    """Runs an xdotool window command on the program's window."""
    world.xdotool("search", "--all", "--onlyvisible", "--pid", str(app.proc.pid), "--name", ".",
                  *command)


def move(world, app, x, y):
    window(world, app, "windowmove", "--sync", str(x), str(y))


def saved(home):
    try:
        with open(home.preferences_path) as f:
            return json.load(f)
    except (OSError, ValueError):
        return {}


def drop_large_files(folder):
    """The run's folder is kept: no 100 GiB file (sparse or not) stays in it for a copy."""
    for entry in os.scandir(folder):
        if entry.is_file() and entry.stat().st_size > 64 << 20:
            os.remove(entry.path)


def starts_from_the_backup(world, check, name, fill):
    home = world.home()
    try:
        starts(world, check, name, fill, home)
    finally:
        drop_large_files(os.path.dirname(home.preferences_path))


def starts(world, check, name, fill, home):
    with check.case(name):
        path = home.preferences_path
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path + ".bak", "w") as f:
            json.dump(BACKUP, f)
        with open(path, "wb") as f:
            fill(f)

        mark = world.service.mark()
        app = world.launch(home)
        app.find(*COURSE, timeout=30)
        world.service.wait_for(r"^GET /api/v1/courses[ ?]", since=mark, timeout=20)

        move(world, app, 60, 40)
        wait_until("the window's bounds saved", lambda: "zuvo.window.bounds" in saved(home), 20)
        if app.proc.poll() is not None:
            raise JourneyError(f"the program ended ({app.proc.returncode}) after a save")
        prefs = saved(home)
        assert prefs.get("zuvo.window.route") == "/courses", prefs
        assert os.path.getsize(path) < 64 << 10, os.path.getsize(path)
        with open(path + ".bak") as f:
            assert json.load(f) == prefs, "the backup is not the file saved"
        app.check_no_warnings()


def two_windows(world, check):
    home, first = signed_in(world, "/settings/appearance", shows=("push button", CLASSIC))
    second = Program(world, home, [], "second-window")
    second.find("push button", CLASSIC, timeout=30)
    with check.case("the second window's bounds keep the palette the first one chose"):
        first.find("push button", EMERALD).press()
        wait_until("the palette saved", lambda: saved(home).get("zuvo.palette") == "emerald", 20)
        move(world, second, 97, 71)
        wait_until("the second window's bounds saved", lambda: saved(home).get(
            "zuvo.window.bounds", "").startswith("97.0,71.0,"), 20)
        assert saved(home).get("zuvo.palette") == "emerald", saved(home)
        first.check_no_warnings()
        second.check_no_warnings()
    second.quit()


@journey
def main(world, check):
    starts_from_the_backup(world, check, "a 100 GiB sparse file", sparse)
    starts_from_the_backup(world, check, "a 400 KB file nested 200,000 deep", nested)
    starts_from_the_backup(world, check, "a valid 6 MiB file", oversized)
    two_windows(world, check)
