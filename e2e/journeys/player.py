"""The lesson player by keyboard: Tab reaches the video, its keys play, seek and step the
speed, the quality menu opens and chooses from the keyboard (right to left, from the chip's
start edge), F and Escape go in and out of fullscreen, a lesson file is saved with its snack
(which stays below the fullscreen video), and the speed carries to the next lesson."""
import filecmp
import os
import re
import time

from PIL import ImageChops

from lesson_steps import VIDEO, choose, clock_at, focus_video, frame, open_menu
from zuvo_e2e import journey, played_seconds, signed_in, wait_for_playing, wait_until

LESSON = "/learn/arduino-basics/101"
NEXT = "/learn/arduino-basics/102"
FULLSCREEN = "تمام\u200cصفحه"
LEAVE_FULLSCREEN = "خروج از تمام\u200cصفحه"


def face(app, text):
    """The face of a menu chip (speed or quality), as the player reports it."""
    return app.find("label", re.compile("^\u200e?" + re.escape(text) + "$"), timeout=10)


def inside(outer, inner, slack=2):
    ox, oy, ow, oh = outer
    ix, iy, iw, ih = inner
    return (ix >= ox - slack and iy >= oy - slack and ix + iw <= ox + ow + slack
            and iy + ih <= oy + oh + slack)


def overlaps(a, b):
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    return ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah


@journey
def main(world, check):
    mark = world.service.mark()
    home, app = signed_in(world, LESSON, shows=None)
    world.service.wait_for(r"^POST /api/v1/lessons/101/playback 201", since=mark, timeout=30)

    with check.case("Tab reaches the video; Space plays it and Space pauses it"):
        video = focus_video(world, app)
        world.key("space")
        wait_for_playing(app)
        world.key("space")
        paused = time.monotonic()
        paused_at = played_seconds(app)
        time.sleep(1.5)
        assert played_seconds(app) == paused_at, "the clock runs on after the second Space"
        app.check_no_warnings()

    with check.case("digits, the arrows, J and L seek; the next report carries the new place"):
        world.key("5")  # half of the 20-second lesson
        clock_at(app, 10)
        # Left goes back and Right forward although the page runs right to left.
        for key, at in (("Left", 0), ("Right", 10), ("j", 0), ("l", 10), ("0", 0), ("Left", 0),
                        ("2", 4)):
            world.key(key)
            clock_at(app, at)
        # Not the player's keys: Shift+digit and the keypad.
        world.key("shift+7", "KP_7")
        time.sleep(1)
        assert played_seconds(app) == 4, f"a key that is not the player's seeked to " \
                                         f"{played_seconds(app)} s"
        # Reports are at least 5 s apart; a pause reports the place.
        time.sleep(max(0.0, paused + 5.5 - time.monotonic()))
        beats = world.service.mark()
        world.key("space", "space")
        sent = world.service.wait_for(r"^POST /api/v1/playback/ps-demo-1/heartbeat 200",
                                      since=beats)
        assert re.search(r'"position_seconds":[45]\b', sent), f"after the seeks it sent {sent}"

    events = world.service.mark()
    with check.case("Shift+. and Shift+, step the speed through its list, held at both ends"):
        for key, shown in (("shift+period", "۱٫۲۵×"), ("shift+period", "۱٫۵×"),
                           ("shift+period", "۱٫۷۵×"), ("shift+period", "۲×"),
                           ("shift+period", "۲×"), ("shift+comma", "۱٫۷۵×")):
            world.key(key)
            face(app, shown)
        for _ in range(6):
            world.key("shift+comma")
        face(app, "۰٫۷۵×")
        world.key("shift+period", "shift+period")
        face(app, "۱٫۲۵×")
        app.check_no_warnings()

    with check.case("the quality menu opens from the keyboard above its chip, from its start "
                    "edge, and its choice plays"):
        chip, items = open_menu(world, app, "کیفیت تصویر")
        world.screenshot("quality-menu")
        assert [i.name for i in items] == ["خودکار", "۷۲۰p", "۳۶۰p"], \
            f"the choices are {[i.name for i in items]}"
        cx, cy, cw, ch = chip.extents()
        ox, oy, ow, oh = items[-1].extents()
        # Right to left the menu ends where the chip ends, and it lies above the chip.
        assert abs((ox + ow) - (cx + cw)) <= 12, \
            f"the menu ({items[-1].extents()}) does not open from the chip's start edge " \
            f"({chip.extents()})"
        assert oy + oh <= cy + 2, f"the menu ({items[-1].extents()}) is not above the chip"
        streamed = world.service.mark()
        choose(world, app, "۳۶۰p")
        # The focus is back on the chip, so the controls stay for the keyboard.
        assert app.find("push button", "کیفیت تصویر").focused, "the chip lost the focus"
        world.service.wait_for(r"^GET /media/stream/arduino-basics/360p/", since=streamed)
        focus_video(world, app, key="shift+Tab")
        world.key("space")
        face(app, "۳۶۰p")
        world.key("space")
        # The speed menu ticks what plays; its choice is the player's speed.
        open_menu(world, app, "سرعت پخش")
        choose(world, app, "۱٫۵×")
        face(app, "۱٫۵×")
        open_menu(world, app, "سرعت پخش")
        choose(world, app, "۱٫۲۵×")
        face(app, "۱٫۲۵×")
        focus_video(world, app, key="shift+Tab")
        app.check_no_warnings()

    with check.case("a lesson file is saved to the Downloads folder, and the snack offers "
                    "to show it"):
        app.find("page tab", re.compile("^پیوست‌ها")).press()
        fetched = world.service.mark()
        app.find("push button", "دانلود نقشه پایه‌ها").press()
        world.service.wait_for(r"^GET /api/v1/lessons/101/attachments/att-1 200", since=fetched)
        saved = os.path.join(home.root, "Downloads", "نقشه پایه‌ها.pdf")
        wait_until("the saved file", lambda: os.path.isfile(saved), 15)
        demo = os.path.join(world.config["fixtures"][0], "files", "lesson-101-pins.pdf")
        wait_until("the whole file", lambda: filecmp.cmp(saved, demo, shallow=False), 10)
        app.find("alert", "فایل ذخیره شد")
        # A second copy takes the next free name.
        app.find("push button", "دانلود نقشه پایه‌ها").press()
        wait_until("the second copy", lambda: os.path.isfile(
            os.path.join(home.root, "Downloads", "نقشه پایه‌ها (۲).pdf")), 15)
        app.check_no_warnings()

    with check.case("F fills the window with the video, above the snack; the keys still work "
                    "and Escape brings the page back"):
        video = focus_video(world, app)
        page_extents = video.extents()
        window = app.find("frame").extents()
        world.key("f")
        wait_until("the video over the whole window",
                   lambda: app.find("push button", VIDEO).extents()[2] >= window[2] - 2, 10)
        leave = app.find("push button", LEAVE_FULLSCREEN, timeout=10)
        world.screenshot("fullscreen")
        covering = [a for a in app.all("alert") if overlaps(a.extents(), leave.extents())
                    or a.name == "فایل ذخیره شد"]
        assert not covering, f"over the fullscreen video: {covering}"
        assert inside(window, leave.extents()), "the fullscreen controls lie outside the window"
        still = frame(world, app.find("push button", VIDEO), "fullscreen-still")
        world.key("space")
        wait_until("the video to move in fullscreen", lambda: ImageChops.difference(
            still, frame(world, app.find("push button", VIDEO), "fullscreen-playing")).getbbox(),
                   10, 0.5)
        world.key("space")
        world.key("Escape")
        wait_until("the video back in the page", lambda: all(
            abs(a - b) <= 2 for a, b in zip(app.find("push button", VIDEO).extents(),
                                            page_extents)), 10)
        app.find("push button", FULLSCREEN)
        # The snack waited below the video, and is back.
        app.find("alert", "فایل ذخیره شد")
        assert app.find("push button", VIDEO).focused, "the video lost the keys after Escape"
        app.check_no_warnings()

    with check.case("the snack's «نمایش در پوشه» shows the saved file's folder"):
        app.find("push button", "نمایش در پوشه").press()
        folder = os.path.join(home.root, "Downloads")
        wait_until("the folder opened", lambda: [u for u in world.opened_urls()
                                                 if u.rstrip("/").endswith(folder)], 10)
        app.check_no_warnings()

    with check.case("N opens the next lesson, at the speed chosen here"):
        opened = world.service.mark()
        world.key("n")
        app.wait_for_location(NEXT)
        world.service.wait_for(r"^POST /api/v1/lessons/102/playback 201", since=opened)
        focus_video(world, app)
        face(app, "۱٫۲۵×")
        world.key("space")
        wait_for_playing(app)
        app.check_no_warnings()

    with check.case("the speed and quality changes reach the service's events"):
        # The events go out at least every 30 s.
        rate = world.service.wait_for(r'"name":"learn\.rate\.changed"[^}]*"rate":1\.25\b',
                                      since=events, timeout=45)
        assert rate.startswith("POST /api/v1/events 202"), rate[:300]
        world.service.wait_for(r'"name":"learn\.quality\.changed"[^}]*"height":360\b',
                               since=events, timeout=45)
