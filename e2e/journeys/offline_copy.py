"""An offline copy: a lesson downloaded while online is listed and plays from the disk after a
start without the service, while the top bar says the program is offline."""
from zuvo_e2e import journey, signed_in, wait_for_playing

LESSON = "/learn/arduino-basics/102"
TITLE = "نصب محیط برنامه‌نویسی"
# The top bar's offline chip, as it is announced.
OFFLINE = "اتصال اینترنت برقرار نیست"


@journey
def main(world, check):
    home, app = signed_in(world, LESSON, shows=None)

    with check.case("the lesson downloads for viewing without the service"):
        app.find("push button", "دانلود آفلاین", timeout=30).press()
        app.find("push button", "دانلود شد", timeout=120)
        assert not app.all(name=OFFLINE), "online, the top bar says it is offline"
        app.check_no_warnings()

    world.stop_service()
    app = world.launch(home, route="/downloads")
    with check.case("started without the service, the downloads list the copy"):
        app.find("push button", TITLE, timeout=30)
        app.check_no_warnings()

    with check.case("started without the service, the top bar shows the offline chip"):
        app.find(name=OFFLINE, timeout=30)

    with check.case("the copy plays from the disk"):
        app.find("push button", TITLE).press()
        app.wait_for_location(LESSON, timeout=15)
        app.find("push button", "پخش", timeout=30).press()
        wait_for_playing(app, timeout=30)
        app.check_no_warnings()
