"""A lesson downloaded to the end, listed on the downloads page and played from the copy."""
import json
import os
import re
import time

from PIL import ImageChops

from zuvo_e2e import journey, sign_in, wait_until

LESSON = "/learn/arduino-basics/102"
TITLE = "نصب محیط برنامه‌نویسی"


def manifest_segments(world):
    """How many segments the service's answer lists for the lesson."""
    path = os.path.join(world.config["fixtures"][0], "POST/api/v1/lessons/102/download.json")
    with open(path) as f:
        return json.load(f)["body"]["data"]["manifest"].count("#EXTINF:")


def frame(world, node):
    x, y, w, h = node.extents()
    return world.screenshot("video").crop((x, y, x + w, y + h))


@journey
def main(world, check):
    home = world.home("learner")
    sign_in(world, world.launch(home, route="/auth/phone"))
    app = world.launch(home, route=LESSON)

    with check.case("the lesson downloads to the end"):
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

    with check.case("the copy plays from the disk",
                    known_fault="the page's streamed open may fetch segments before the copy "
                                "takes over"):
        mark = world.service.mark()
        app.find(name=TITLE).press()
        video = app.find("push button", "ویدیوی درس", timeout=20)
        app.find("push button", "پخش").press()
        time.sleep(2)
        first = frame(world, video)
        wait_until("a new frame of the copy",
                   lambda: ImageChops.difference(first, frame(world, video)).getbbox(), 10, 0.5)
        # The page's streamed open checks the stream's playlists before the copy takes over;
        # what plays must not come from the network.
        streamed = [l for l in world.service.requests(mark)
                    if l.startswith("GET /media/") and ".m3u8 " not in l]
        assert not streamed, f"the copy played from the network: {streamed[:5]}"
        app.check_no_warnings()
