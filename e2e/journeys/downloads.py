"""A lesson downloaded to the end, listed on the downloads page and played from the copy: from
the list and cold from its route with the service up, and without the service. A copy asks
for no playback session and no stream; its progress goes out as a progress record."""
import json
import os
import re
import time

from PIL import ImageChops

from lesson_steps import focus_video, frame, media_requests, open_menu
from zuvo_e2e import journey, played_seconds, sign_in, wait_for_playing, wait_until

LESSON = "/learn/arduino-basics/102"
TITLE = "نصب محیط برنامه‌نویسی"
STREAMED = re.compile(r"^POST /api/v1/lessons/102/playback |^POST /api/v1/playback/")


def manifest_segments(world):
    """How many segments the service's answer lists for the lesson."""
    path = os.path.join(world.config["fixtures"][0], "POST/api/v1/lessons/102/download.json")
    with open(path) as f:
        return json.load(f)["body"]["data"]["manifest"].count("#EXTINF:")


def plays_the_copy(world, app, since):
    """The copy plays, with the controls of a copy, and the service was asked for nothing of
    the lesson's stream since the mark."""
    video = focus_video(world, app)
    # A copy holds one rendition: the quality menu offers only «خودکار».
    _, items = open_menu(world, app, "کیفیت تصویر")
    assert [i.name for i in items] == ["خودکار"], f"a copy offers {[i.name for i in items]}"
    world.key("Escape")
    app.gone("menu item", "خودکار", timeout=5)
    video = focus_video(world, app, key="shift+Tab")
    first = frame(world, video)
    world.key("space")
    wait_for_playing(app, timeout=30)
    wait_until("a new frame of the copy",
               lambda: ImageChops.difference(first, frame(world, video)).getbbox(), 10, 0.5)
    asked = [l for l in world.service.requests(since) if STREAMED.search(l)]
    asked += media_requests(world, since)
    assert not asked, f"the copy went to the service: {asked[:5]}"


@journey
def main(world, check):
    home = world.home("learner")
    sign_in(world, world.launch(home, route="/auth/phone"))
    app = world.launch(home, route=LESSON)

    with check.case("the lesson downloads to the end"):
        # The page has streamed the lesson: its watermark, remembered, is the copy's.
        wait_until("the stream's watermark remembered",
                   lambda: home.preferences().get("zuvo.last_watermark"), 30)
        mark = world.service.mark()
        app.find("push button", "دانلود آفلاین", timeout=20).press()
        world.service.wait_for(r"^POST /api/v1/lessons/102/download 201", since=mark)
        app.find("push button", "دانلود شد", timeout=60)
        segments = {l.split()[1] for l in world.service.requests(mark)
                    if re.match(r"GET /media/offline/arduino-basics/360p/seg_\d+\.ts 200", l)}
        assert len(segments) == manifest_segments(world), f"fetched only {sorted(segments)}"
        app.check_no_warnings()

    with check.case("the downloads page lists the copy"):
        app = world.launch(home, route="/downloads")
        app.find("label", "۱ درس روی این دستگاه", timeout=20)
        app.find(name=TITLE)
        app.check_no_warnings()

    paused_at = None
    with check.case("opened from the list with the service up, the copy plays from the disk"):
        mark = world.service.mark()
        app.find("push button", TITLE).press()
        app.wait_for_location(LESSON)
        plays_the_copy(world, app, mark)
        world.key("space")
        paused_at = played_seconds(app)
        app.check_no_warnings()

    with check.case("opened cold at its route with the service up, the copy plays from the "
                    "disk; what was watched before reaches the service as progress"):
        mark = world.service.mark()
        app = world.launch(home, route=LESSON)
        # The copy's progress waits in the outbox, which the start sends.
        if paused_at is not None:
            sent = world.service.wait_for(r"^POST /api/v1/lessons/102/progress 200",
                                          since=mark, timeout=30)
            reported = int(re.search(r'"position_seconds":(\d+)', sent).group(1))
            assert abs(reported - paused_at) <= 1, f"paused at {paused_at} s, sent {sent}"
            assert re.search(r'"watched_delta_seconds":[1-9]', sent), f"nothing watched: {sent}"
        plays_the_copy(world, app, mark)
        app.check_no_warnings()

    app.quit()  # before the mark: what it sends on its way out is not the next start's
    mark = world.service.mark()
    world.stop_service()
    with check.case("without the service the copy is listed and plays from the disk"):
        app = world.launch(home, route="/downloads")
        app.find("push button", TITLE, timeout=30).press()
        app.wait_for_location(LESSON, timeout=15)
        plays_the_copy(world, app, mark)
        time.sleep(1)
        app.check_no_warnings()
