"""The end of a lesson: the next-lesson card counts down and opens the next lesson; cancelled,
it goes and the lesson plays again from its start; a lesson whose next one is locked ends
without a card and its N key does nothing."""
import re
import time

from lesson_steps import VIDEO, clock_at, focus_video
from shop_steps import press_keys
from zuvo_e2e import journey, played_seconds, signed_in, wait_until

COURSE = "/learn/arduino-basics/"
COUNTDOWN = re.compile("^پخش خودکار تا [۱-۵] ثانیه دیگر$")


def inside(outer, inner):
    ox, oy, ow, oh = outer
    ix, iy, iw, ih = inner
    return ix >= ox and iy >= oy and ix + iw <= ox + ow and iy + ih <= oy + oh


def play_to_the_end(world, app):
    """From the focused video: to 18 s of the 20-second lesson, then played to its end (the
    clock stops at its last second)."""
    world.key("9")
    clock_at(app, lambda s: s >= 18, what="past 18 s")
    world.key("space")
    clock_at(app, lambda s: s >= 19, timeout=15, what="at its end")


@journey
def main(world, check):
    mark = world.service.mark()
    home, app = signed_in(world, COURSE + "101", shows=None)
    world.service.wait_for(r"^POST /api/v1/lessons/101/playback 201", since=mark, timeout=30)

    with check.case("at the end the card names the next lesson, counts down and opens it"):
        focus_video(world, app)
        play_to_the_end(world, app)
        card = app.find("label", "درس بعدی", timeout=10)
        video = app.find("push button", VIDEO).extents()
        assert inside(video, card.extents()), "the card lies outside the video"
        assert [l for l in app.all("label", "نصب محیط برنامه‌نویسی")
                if inside(video, l.extents())], "the card does not name the next lesson"
        first = app.find("label", COUNTDOWN).name
        wait_until("the count to go down", lambda: app.find("label", COUNTDOWN).name != first,
                   3, 0.2)
        opened = world.service.mark()
        app.wait_for_location(COURSE + "102", timeout=10)
        world.service.wait_for(r"^POST /api/v1/lessons/102/playback 201", since=opened)
        app.check_no_warnings()

    with check.case("cancelled, the card goes and Space plays the lesson again from its start"):
        focus_video(world, app)
        play_to_the_end(world, app)
        press_keys(world, app, app.find("push button", "لغو", timeout=10), "Return")
        app.gone("label", "درس بعدی", timeout=5)
        time.sleep(6)  # longer than the count
        assert app.location() == COURSE + "102", f"the cancelled card opened {app.location()}"
        focus_video(world, app)
        world.key("space")
        again = clock_at(app, lambda s: 0 < s < 15, what="running from the start")
        clock_at(app, lambda s: s > again, what="running on")
        app.check_no_warnings()

    with check.case("played to its end again, the disc plays it from its start"):
        world.key("9")
        clock_at(app, lambda s: s >= 18, what="past 18 s")
        clock_at(app, lambda s: s >= 19, timeout=15, what="at its end")
        # The card stays cancelled for this lesson: only the disc is left.
        assert not app.all("label", "درس بعدی"), "the cancelled card came back"
        # The disc, and the controls' play button: either plays.
        app.find("push button", "پخش", timeout=10).press()
        clock_at(app, lambda s: 0 < s < 15, what="running from the start")
        app.check_no_warnings()

    with check.case("a lesson whose next one is locked ends without a card, and N stays"):
        app = world.launch(home, route=COURSE + "105")
        focus_video(world, app)
        play_to_the_end(world, app)
        ended = played_seconds(app)
        world.key("n")
        time.sleep(6)
        assert not app.all("label", "درس بعدی"), "a card for a locked lesson"
        assert app.location() == COURSE + "105", f"N opened {app.location()}"
        assert played_seconds(app) == ended, "the lesson did not stay at its end"
        app.check_no_warnings()
