"""Copies on this machine against the cache cap: a copy that passes the cap removes the least
recently played one (its release reaches the service), a cap chosen by keyboard is kept and
shown, a copy's delete button removes it and releases it, and «حذف همه» empties the list."""
import glob
import os
import re

from zuvo_e2e import journey, sign_in, wait_until

COURSE = "/learn/arduino-basics/"
TITLE = {102: "نصب محیط برنامه‌نویسی", 103: "اولین برنامه: چشمک‌زن"}
FIVE_GIB = 5 * 1024 ** 3


def copy_folder(home, lesson):
    """The lesson's folder of the signed-in account's copies, or None."""
    found = glob.glob(os.path.join(home.data, "*", "offline", "account-*", str(lesson)))
    return found[0] if found else None


def download(world, app, lesson):
    started = world.service.mark()
    app.find("push button", "دانلود آفلاین", timeout=30).press()
    world.service.wait_for(rf"^POST /api/v1/lessons/{lesson}/download 201", since=started)
    app.find("push button", "دانلود شد", timeout=60)


def row(app, lesson):
    return app.find("push button", TITLE[lesson], timeout=20)


@journey
def main(world, check):
    home = world.home("learner")
    # A cap that one copy (about 1 MB) fits under and two do not.
    home.set_preferences(zuvo__desktop__cache_cap=1_500_000)
    sign_in(world, world.launch(home, route="/auth/phone"))
    app = world.launch(home, route=COURSE + "102")

    with check.case("a copy past the cap removes the least recently played one and releases "
                    "it"):
        download(world, app, 102)
        assert copy_folder(home, 102), "no folder for the first copy"
        # The next lesson from the course panel, then its copy.
        app.find("push button", re.compile("^" + TITLE[103] + "،")).press()
        app.wait_for_location(COURSE + "103")
        released = world.service.mark()
        download(world, app, 103)
        world.service.wait_for(r"^DELETE /api/v1/lessons/102/download 20",
                               since=released)
        wait_until("the first copy's folder to go", lambda: not copy_folder(home, 102), 10)
        app = world.launch(home, route="/downloads")
        app.find("label", "۱ درس روی این دستگاه", timeout=20)
        row(app, 103)
        assert not app.all("push button", TITLE[102]), "the evicted copy is still listed"
        # A cap stored by other means: no chip is chosen, and the meter says it.
        app.find("label", re.compile(r" از ۰ گیگابایت$"))
        chosen = [c.name for c in app.all("push button", re.compile("گیگابایت$"))
                  if c.has_state("selected")]
        assert not chosen, f"chosen for a cap of 1.5 MB: {chosen}"
        app.check_no_warnings()

    with check.case("a cap chosen by keyboard is kept and shown"):
        app = world.launch(home, route="/downloads")
        app.find("push button", "۵ گیگابایت", timeout=20)
        for _ in range(40):
            if app.find("push button", "۵ گیگابایت").focused:
                break
            world.key("Tab")
        assert app.find("push button", "۵ گیگابایت").focused, \
            f"Tab never reaches the 5 GiB chip (on {app.focused()})"
        world.key("space")
        wait_until("the 5 GiB chip chosen",
                   lambda: app.find("push button", "۵ گیگابایت").has_state("selected"), 10)
        app.find("label", re.compile(r" از ۵ گیگابایت$"))
        wait_until("the stored cap",
                   lambda: home.preferences().get("zuvo.desktop.cache_cap") == FIVE_GIB, 10)
        # Under the new cap the copy stays.
        row(app, 103)
        app = world.launch(home, route="/downloads")
        wait_until("the 5 GiB chip chosen after a restart",
                   lambda: app.find("push button", "۵ گیگابایت").has_state("selected"), 20)
        app.check_no_warnings()

    with check.case("a copy's delete button removes it and releases it; the other stays"):
        app = world.launch(home, route=COURSE + "102")
        download(world, app, 102)
        app = world.launch(home, route="/downloads")
        app.find("label", "۲ درس روی این دستگاه", timeout=20)
        released = world.service.mark()
        target = row(app, 102)
        deletes = app.all("push button", "حذف دانلود")
        x, y, w, h = target.extents()
        mine = [d for d in deletes if y <= d.extents()[1] < y + h]
        assert len(mine) == 1, f"the row's delete button: {mine} of {deletes}"
        mine[0].press()
        app.find("label", "۱ درس روی این دستگاه", timeout=10)
        world.service.wait_for(r"^DELETE /api/v1/lessons/102/download 20",
                               since=released)
        assert not app.all("push button", TITLE[102]), "the deleted copy is still listed"
        row(app, 103)
        wait_until("the deleted copy's folder to go", lambda: not copy_folder(home, 102), 10)
        assert copy_folder(home, 103), "the other copy's folder went too"
        app.check_no_warnings()

    with check.case("«حذف همه» removes every copy at once and shows the empty list"):
        app.find("push button", "حذف همه").press()
        app.find(None, re.compile("^هنوز درسی دانلود نشده است"), timeout=10)
        app.find("label", "۰ درس روی این دستگاه")
        assert not app.all("push button", "حذف همه"), "«حذف همه» stays over an empty list"
        wait_until("the copies' folders to go", lambda: not copy_folder(home, 103), 10)
        app.check_no_warnings()
