"""The learner's own pages: the dashboard walked by Tab with the focus in sight and its actions
opening their pages, the next workshop's reminder from the dashboard and from the workshop's
page, resuming a course from my courses, downloading a certificate, and a lesson's notes
written, edited and deleted."""
import glob
import os
import re

from focus_steps import sent_json, tab_to
from zuvo_e2e import journey, signed_in, wait_until

WORKSHOP = "کارگاه زنده: عیب‌یابی منبع تغذیه"
CERTIFICATE = "مبانی الکترونیک برای همه — VA-2026-000418.pdf"
LESSON = "/learn/arduino-basics/101"
NEW_NOTE = "Check the wiring first"
EDITED_NOTE = "Connect the driver first"
FIRST_NOTE = "درایور موتور را قبل از باتری وصل کنم."
SECOND_NOTE = "جمع‌بندی: سرعت موتورها با PWM کنترل می‌شود."


def write_note(world, app, text, request):
    """Types `text` over the note composer that has just opened, which must hold the focus,
    saves it by keyboard and gives the JSON body of the `request` the service then logs."""
    wait_until("the focus in the note's field", lambda: app.find(
        "text", "یادداشت خود را بنویسید…", timeout=5).focused, 5)
    world.key("ctrl+a")
    world.type(text)
    mark = world.service.mark()
    tab_to(world, app, "ذخیره", limit=6)
    world.key("Return")
    return sent_json(world.service.wait_for(request, since=mark))


@journey
def main(world, check):
    home, app = signed_in(world)

    with check.case("Tab through the dashboard keeps every focused control in sight"):
        # Down to the blog strip, the page's last section, far below the fold.
        tab_to(world, app, re.compile("^ویدیو: لحیم‌کاری SMD بدون ترس"), limit=70,
               keep_in_view=True)
        app.check_no_warnings()

    app = world.launch(home, route="/dashboard")
    with check.case("«ادامهٔ تماشا» resumes the lesson, and back the dashboard is not reloaded"):
        app.find("label", "ادامهٔ یادگیری", timeout=20)
        tab_to(world, app, "ادامهٔ تماشا", limit=40)
        world.key("Return")
        app.wait_for_location("/learn/soldering-repair/101")
        mark = world.service.mark()
        world.key("alt+Left")
        app.wait_for_location("/dashboard")
        app.find("push button", "ادامهٔ تماشا", timeout=10)
        assert not [l for l in world.service.requests(mark) if "/me/home" in l], \
            "coming back reloaded the dashboard"
        app.check_no_warnings()

    for name, location in [(re.compile("^موجودی کیف پول"), "/wallet"),
                           (re.compile("^مقدمات رباتیک، "), "/courses/robotics-intro")]:
        with check.case(f"Return on a dashboard control opens {location}"):
            tab_to(world, app, name, limit=80)
            world.key("Return")
            app.wait_for_location(location)
            world.key("alt+Left")
            app.wait_for_location("/dashboard")
            app.find("push button", "ادامهٔ تماشا", timeout=10)
            app.check_no_warnings()

    with check.case("the workshop card's «یادآوری» sets the reminder and reloads the dashboard"):
        tab_to(world, app, "یادآوری", limit=60)
        mark = world.service.mark()
        world.key("Return")
        world.service.wait_for(r"^POST /api/v1/workshops/12/reminder 201", since=mark)
        world.service.wait_for(r"^GET /api/v1/me/home 200", since=mark)
        app.find("push button", "یادآوری", timeout=20)
        app.check_no_warnings()

    with check.case("the workshop card opens the workshop, whose switch sets and clears the "
                    "reminder as the service answers"):
        tab_to(world, app, WORKSHOP, limit=60)
        world.key("Return")
        app.wait_for_location("/workshops/12")
        app.find("label", WORKSHOP, timeout=20)
        switch = app.find("check box", "یادآوری")
        assert not switch.checked, "the reminder reads set before it was asked for"
        mark = world.service.mark()
        tab_to(world, app, "یادآوری", role="check box", limit=20)
        world.key("space")
        world.service.wait_for(r"^POST /api/v1/workshops/12/reminder 201", since=mark)
        wait_until("the switch on", lambda: app.find("check box", "یادآوری").checked, 10)
        mark = world.service.mark()
        world.key("space")
        world.service.wait_for(r"^DELETE /api/v1/workshops/12/reminder 200", since=mark)
        wait_until("the switch off", lambda: not app.find("check box", "یادآوری").checked, 10)
        app.check_no_warnings()

    app = world.launch(home, route="/my-courses")
    with check.case("my courses by keyboard: a tab filters and is announced selected, and "
                    "«ادامه» resumes the course's last lesson"):
        app.find("page tab", re.compile("^در حال یادگیری"), timeout=20)
        assert app.find("page tab", re.compile("^همه")).has_state("selected"), \
            "«همه» is not announced selected"
        tab_to(world, app, re.compile("^در حال یادگیری"), role="page tab", limit=40)
        mark = world.service.mark()
        world.key("Return")
        world.service.wait_for(r"^GET /api/v1/me/courses 200 \?(.*&)?filter=learning",
                               since=mark)
        wait_until("the tab selected", lambda: app.find(
            "page tab", re.compile("^در حال یادگیری")).has_state("selected"), 10)
        assert not app.find("page tab", re.compile("^همه")).has_state("selected")
        tab_to(world, app, "لحیم‌کاری و تعمیر بردها", limit=10)
        tab_to(world, app, "ادامه", limit=3)
        world.key("Return")
        app.wait_for_location("/learn/soldering-repair/214")
        app.check_no_warnings()

    app = world.launch(home, route="/certificates")
    with check.case("a certificate's download saves its PDF under the course's name and says so"):
        app.find("label", "۳ گواهی صادرشده", timeout=20)
        tab_to(world, app, "دریافت گواهی", limit=30)
        mark = world.service.mark()
        world.key("Return")
        world.service.wait_for(r"^GET /api/v1/certificates/VA-2026-000418/pdf 200", since=mark)
        app.find(None, "فایل ذخیره شد", timeout=15)
        app.find("push button", "نمایش در پوشه")
        saved = glob.glob(os.path.join(home.root, "**", CERTIFICATE), recursive=True)
        assert saved, f"no {CERTIFICATE} under {home.root}"
        with open(saved[0], "rb") as f:
            assert f.read(5) == b"%PDF-", f"{saved[0]} is not the PDF"
        app.check_no_warnings()

    app = world.launch(home, route=LESSON)
    with check.case("a note written at this moment, by keyboard, is sent with the player's "
                    "position"):
        app.find("page tab", "یادداشت‌های من", timeout=20).press()
        app.find("push button", FIRST_NOTE, timeout=20)
        tab_to(world, app, "یادداشت در این لحظه", limit=60)
        world.key("Return")
        sent = write_note(world, app, NEW_NOTE, r"^POST /api/v1/lessons/101/notes 201")
        assert sent.get("body") == NEW_NOTE and isinstance(sent.get("timestamp_seconds"), int), \
            f"the note went as {sent}"
        app.find(None, NEW_NOTE, timeout=10)
        app.gone("text", "یادداشت خود را بنویسید…", timeout=10)
        app.check_no_warnings()

    with check.case("a note edited in place by keyboard is sent and shown with its new text"):
        # The row, then its edit button, each brought into sight as the focus reaches it.
        tab_to(world, app, FIRST_NOTE, limit=20, keep_in_view=True)
        tab_to(world, app, "ویرایش یادداشت", limit=3, keep_in_view=True)
        world.key("Return")
        sent = write_note(world, app, EDITED_NOTE, r"^PATCH /api/v1/lessons/101/notes/7101 200")
        assert sent == {"body": EDITED_NOTE}, f"the edit went as {sent}"
        app.find(None, EDITED_NOTE, timeout=10)
        app.gone(None, FIRST_NOTE, timeout=10)
        app.check_no_warnings()

    with check.case("a note deleted by keyboard goes at once and the service is told"):
        tab_to(world, app, SECOND_NOTE, limit=20, keep_in_view=True)
        tab_to(world, app, "حذف یادداشت", limit=3, keep_in_view=True)
        mark = world.service.mark()
        world.key("Return")
        world.service.wait_for(r"^DELETE /api/v1/lessons/101/notes/7102 200", since=mark)
        app.gone(None, SECOND_NOTE, timeout=10)
        app.find(None, EDITED_NOTE)
        assert not [l for l in world.service.requests(mark) if "DELETE" in l and "7102" not in l], \
            "another note was deleted too"
        app.check_no_warnings()
