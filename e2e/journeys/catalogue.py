"""The catalogue and a course's page, walked by keyboard: the category pills and the sort in the
Tab chain and acting on Return, paging with "نمایش بیشتر", the focus kept in sight, buying a
course and coming back from the cart, the level label of a page opened cold, the page's
preview, lessons and exams in reading order, and a review written and sent."""
import re

from focus_steps import focused_after, order_of, sent_json, tab_to
from zuvo_e2e import journey, signed_in, wait_until

CATEGORIES = ["همه", "الکترونیک", "سیستم‌های نهفته", "رباتیک", "اینترنت اشیا", "ساخت و تعمیر"]
SORT = "مرتب‌سازی: محبوب‌ترین"
SORTS = {"محبوب‌ترین", "جدیدترین", "ارزان‌ترین", "گران‌ترین", "بیشترین امتیاز"}
ROBOTICS = "/courses/robotics-intro"
REVIEW = "A very good course indeed"


def reads_before(app, first, second):
    """Whether the card `first` comes before `second` in reading order: higher, or on the same
    row further right."""
    (ax, ay, aw, _), (bx, by, bw, _) = (app.find("push button", n).extents()
                                        for n in (first, second))
    return ay < by - 10 or (abs(ay - by) <= 10 and ax + aw > bx + bw)


@journey
def main(world, check):
    home, app = signed_in(world, "/courses", shows=("push button", "رباتیک مقدماتی با پروژه"))

    with check.case("Tab reaches the category pills, then the sort, in reading order"):
        _, seen = tab_to(world, app, SORT, role="combo box", keep_in_view=True)
        places = order_of(seen, CATEGORIES + [SORT])
        assert places == sorted(places), f"the pills and the sort came in the order {seen}"
        app.check_no_warnings()

    with check.case("a pill chosen by keyboard filters the grid and is announced selected"):
        pill, _ = tab_to(world, app, "رباتیک", key="shift+Tab", limit=10)
        mark = world.service.mark()
        world.key("Return")
        # The service answers the category's page (it does not log the query).
        world.service.wait_for(r"^GET /api/v1/courses 200", since=mark)
        app.find("push button", "چاپ سه‌بعدی از صفر", timeout=20)
        app.gone("push button", "مبانی الکترونیک برای همه", timeout=10)
        wait_until("the pill selected", lambda: app.find("push button", "رباتیک").checked, 5)
        assert not app.find("push button", "همه").checked, "«همه» still reads selected"
        app.check_no_warnings()

    with check.case("the sort opens by keyboard, sorts, and gives the focus back to its face"):
        tab_to(world, app, SORT, role="combo box", limit=10)
        world.key("Return")
        app.find("menu item", "جدیدترین", timeout=10)
        mark = world.service.mark()
        tab_to(world, app, "جدیدترین", key="Down", limit=6)
        world.key("Return")
        world.service.wait_for(r"^GET /api/v1/courses 200", since=mark)
        face = app.find("combo box", "مرتب‌سازی: جدیدترین", timeout=10)
        # Newest first: the 3D printing course now leads the row, from the right.
        wait_until("the newest order", lambda: reads_before(
            app, "چاپ سه‌بعدی از صفر", "رباتیک مقدماتی با پروژه"), 10)
        wait_until("the focus back on the sort", lambda: app.find(
            "combo box", "مرتب‌سازی: جدیدترین").focused, 5)
        assert face.name == "مرتب‌سازی: جدیدترین"
        app.check_no_warnings()

    with check.case("the sort menu opens on its first entry, keeps Tab inside and gives the "
                    "focus back to its face on Escape"):
        face = app.find("combo box", "مرتب‌سازی: جدیدترین")
        wait_until("the sort focused", lambda: face.focused, 5)
        mark = world.service.mark()
        world.key("Return")
        wait_until("the first entry focused",
                   lambda: app.find("menu item", "محبوب‌ترین", timeout=5).focused, 5)
        for key in ["Tab"] * 6 + ["shift+Tab"] * 2:
            node = focused_after(world, app, key)
            assert node is not None and node.role == "menu item" and node.name in SORTS, \
                f"{key} left the sort menu for {node!r}"
        world.key("Escape")
        app.gone("menu item", "محبوب‌ترین", timeout=5)
        wait_until("the focus back on the sort", lambda: face.focused, 5)
        assert not [l for l in world.service.requests(mark) if "/api/v1/courses" in l], \
            "closing the menu loaded the courses again"

    app = world.launch(home, route="/courses")
    with check.case("«نمایش بیشتر», reached by Tab, appends the next page and goes at the last"):
        app.find("push button", "رباتیک مقدماتی با پروژه", timeout=20)
        tab_to(world, app, "نمایش بیشتر", limit=120, keep_in_view=True)
        mark = world.service.mark()
        world.key("Return")
        world.service.wait_for(r"^GET /api/v1/courses 200", since=mark)
        app.find("push button", "پروژه‌های بی‌سیم با LoRa", timeout=20)
        app.find("push button", "طراحی منبع تغذیه")
        app.find("push button", "موتورها و درایورها")  # the first page stays
        app.gone("push button", "نمایش بیشتر", timeout=10)
        app.check_no_warnings()

    app = world.launch(home, route=ROBOTICS)
    with check.case("the preview disc, the open lessons and the exam tiles are in the Tab chain, "
                    "in reading order"):
        app.find("label", "رباتیک مقدماتی با پروژه", timeout=20)
        _, seen = tab_to(world, app, re.compile("^آزمون پایانی"), limit=80, keep_in_view=True)
        places = order_of(seen, ["پیش‌نمایش رایگان", "سرفصل‌ها", "آشنایی با برد",
                                 re.compile("^آزمون فصل اول"), re.compile("^آزمون پایانی")])
        assert places == sorted(places), f"the page's controls came in the order {seen}"
        locked = [n for _, n in seen if n == "نصب محیط برنامه‌نویسی"]
        assert not locked, "a lesson that cannot be opened took the focus"
        mark = world.service.mark()
        world.key("Return")
        app.wait_for_location("/quizzes/43")
        world.service.wait_for(r"^GET /api/v1/quizzes/43 ", since=mark)
        world.key("alt+Left")
        app.wait_for_location(ROBOTICS)
        app.check_no_warnings()

    with check.case("the preview disc opens its lesson on Return"):
        app.find("label", "رباتیک مقدماتی با پروژه", timeout=20)
        tab_to(world, app, "پیش‌نمایش رایگان", limit=40)
        mark = world.service.mark()
        world.key("Return")
        app.wait_for_location("/learn/robotics-intro/4101")
        world.service.wait_for(r"^POST /api/v1/lessons/4101/playback 201", since=mark)
        app.find("label", re.compile("آشنایی با برد"), timeout=20)
        world.key("alt+Left")
        app.wait_for_location(ROBOTICS)
        app.check_no_warnings()

    with check.case("«خرید دوره» adds the course and opens the cart; back, the page offers it "
                    "again, as the cart does not hold it"):
        app.find("label", "رباتیک مقدماتی با پروژه", timeout=20)
        tab_to(world, app, "خرید دوره", limit=80)
        mark = world.service.mark()
        world.key("Return")
        sent = sent_json(world.service.wait_for(r"^POST /api/v1/cart/items 20\d", since=mark))
        assert sent == {"type": "course", "id": 41}, f"the cart got {sent}"
        app.wait_for_location("/cart")
        app.find("label", re.compile("کالا در سبد شما$"), timeout=20)
        mark = world.service.mark()
        world.key("alt+Left")
        app.wait_for_location(ROBOTICS)
        world.service.wait_for(r"^GET /api/v1/courses/robotics-intro 200", since=mark)
        world.service.wait_for(r"^GET /api/v1/courses/robotics-intro/reviews", since=mark)
        app.find("push button", "خرید دوره", timeout=10)
        app.find("push button", "افزودن به سبد")
        assert not app.all("push button", "مشاهدهٔ سبد"), "the page still says «مشاهدهٔ سبد»"
        app.check_no_warnings()

    app = world.launch(home, route=ROBOTICS + "?tab=reviews")
    with check.case("a review without a star is held back; with one it is sent trimmed and shown "
                    "as posted"):
        app.find("label", re.compile("^دیدگاه‌ها"), timeout=20)
        tab_to(world, app, "دیدگاه خود را دربارهٔ این دوره بنویسید…", role="text", limit=80,
               keep_in_view=True)
        world.type("  " + REVIEW + "  ")
        mark = world.service.mark()
        send, _ = tab_to(world, app, "ثبت دیدگاه", limit=10)
        world.key("Return")
        app.find(None, "لطفاً امتیاز خود را انتخاب کنید", timeout=10)
        assert not [l for l in world.service.requests(mark) if "/reviews" in l and "POST" in l], \
            "a review without a star was sent"
        tab_to(world, app, "۴ ستاره", key="shift+Tab", limit=8)
        world.key("Return")
        app.gone(None, "لطفاً امتیاز خود را انتخاب کنید", timeout=10)
        tab_to(world, app, "ثبت دیدگاه", limit=8)
        world.key("Return")
        sent = sent_json(world.service.wait_for(
            r"^POST /api/v1/courses/robotics-intro/reviews 201", since=mark))
        assert sent == {"rating": 4, "body": REVIEW}, f"the review went as {sent}"
        app.find("label", REVIEW, timeout=10)  # the posted review, as the service returned it
        app.find(None, "در انتظار تأیید")
        app.gone("text", "دیدگاه خود را دربارهٔ این دوره بنویسید…", timeout=10)
        app.check_no_warnings()

    with check.case("a course page opened cold names its level once the labels arrive"):
        app = world.launch(home, route="/courses/soldering-repair", kill_previous=True)
        app.find("label", re.compile("سطح مقدماتی$"), timeout=20)
        app.check_no_warnings()
