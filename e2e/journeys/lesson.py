"""A lesson: the video draws changing frames, a playback session and a heartbeat reach the
service, space pauses, a note is saved at the video time, and a question is sent from the foot
of the questions tab."""
import re
import time

from PIL import ImageChops

from zuvo_e2e import journey, played_seconds, signed_in, wait_for_playing

LESSON = "/learn/arduino-basics/101"


def video_frame(world, video):
    x, y, w, h = video.extents()
    return world.screenshot("video").crop((x, y, x + w, y + h))


@journey
def main(world, check):
    mark = world.service.mark()
    _, app = signed_in(world, LESSON, shows=None)

    with check.case("the lesson opens a playback session and plays changing frames"):
        world.service.wait_for(r"^POST /api/v1/lessons/101/playback 201", since=mark)
        video = app.find("push button", "ویدیوی درس", timeout=20)
        app.find("push button", "پخش").press()
        wait_for_playing(app)
        first = video_frame(world, video)
        time.sleep(1.0)
        assert ImageChops.difference(first, video_frame(world, video)).getbbox(), \
            "the video shows the same frame a second later"
        world.service.wait_for(r"^GET /media/stream/arduino-basics/.*\.ts 200", since=mark)
        app.check_no_warnings()

    with check.case("space pauses, and the pause reports a heartbeat"):
        beats = world.service.mark()
        video.focus()
        world.key("space")
        world.service.wait_for(r"^POST /api/v1/playback/ps-demo-1/heartbeat 200", since=beats)
        paused_at = played_seconds(app)
        still = video_frame(world, video)
        time.sleep(1.5)
        assert played_seconds(app) == paused_at, "the clock runs on after space"
        assert not ImageChops.difference(still, video_frame(world, video)).getbbox(), \
            "the video moves on after space"

    with check.case("a note is saved at the video time"):
        app.find("page tab", "یادداشت‌های من").press()
        app.find("push button", "یادداشت در این لحظه").press()
        field = app.find("text", "یادداشت خود را بنویسید…")
        field.click(world)
        world.type("Check the pin header")
        saves = world.service.mark()
        app.find("push button", "ذخیره").press()
        sent = world.service.wait_for(r"^POST /api/v1/lessons/101/notes 201", since=saves)
        assert f'"timestamp_seconds":{paused_at}' in sent, f"the note went as {sent}"
        assert '"Check the pin header"' in sent, f"the note went as {sent}"
        app.check_no_warnings()

    with check.case("at the foot of the questions tab a question is sent with the mouse"):
        app.find("page tab", re.compile("^پرسش و پاسخ")).press()
        # The wheel over the page down to its end: the send row must come into the window.
        x, y, w, h = app.find("push button", "ویدیوی درس").extents()
        world.xdotool("mousemove", str(x + w // 2), str(y + h // 2))
        for _ in range(12):
            world.xdotool("click", "5")
        time.sleep(0.5)
        world.screenshot("questions-foot")
        field = app.find("text", "پرسش خود را بنویسید…")
        window = app.find("frame").extents()
        send = app.find("push button", "ثبت پرسش")
        sx, sy, sw, sh = send.extents()
        assert sy + sh <= window[1] + window[3], \
            f"the send button lies below the window ({send.extents()} in {window})"
        field.click(world)
        world.type("Which pin takes the sensor?")
        asks = world.service.mark()
        send.click(world)
        sent = world.service.wait_for(r"^POST /api/v1/lessons/101/questions 201", since=asks)
        assert '"Which pin takes the sensor?"' in sent, f"the question went as {sent}"
        app.check_no_warnings()
