"""An offline copy: a lesson downloaded while online is listed and plays from the disk after a
start without the service."""
import re

from zuvo_e2e import journey, latin_digits, sign_in, wait_until

LESSON = "/learn/arduino-basics/102"
TITLE = "نصب محیط برنامه‌نویسی"
CLOCK = re.compile(r"^[۰-۹]+:[۰-۹]+ / [۰-۹]+:[۰-۹]+$")


def position(app):
    """The player's clock ("۰۰:۰۳ / ۰۰:۲۰") as seconds played."""
    played = latin_digits(app.find("label", CLOCK).name).split(" / ")[0]
    minutes, seconds = played.split(":")
    return int(minutes) * 60 + int(seconds)


@journey
def main(world, check):
    home = world.home("learner")
    sign_in(world, world.launch(home, route="/auth/phone"))
    app = world.launch(home, route=LESSON)

    with check.case("the lesson downloads for viewing without the service"):
        app.find("push button", "دانلود آفلاین", timeout=30).press()
        app.find("push button", "دانلود شد", timeout=120)
        app.check_no_warnings()

    world.stop_service()
    app = world.launch(home, route="/downloads")
    with check.case("started without the service, the downloads list the copy"):
        row = app.find("push button", TITLE, timeout=30)
        app.check_no_warnings()

    with check.case("the copy plays from the disk"):
        row.press()
        app.wait_for_location(LESSON, timeout=15)
        app.find("push button", "پخش", timeout=30).press()
        wait_until("the clock to run", lambda: position(app) >= 2, 30)
        app.check_no_warnings()
