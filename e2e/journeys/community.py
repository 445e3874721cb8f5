"""The community pages: a post read through its contents list, its comments (sent, and
selectable as the article is), the newsletter, the contact form, the notifications popover by
keyboard and opening a notification, and the global search typed and opened by its keys."""
import re
import time

from shop_steps import press_keys
from zuvo_e2e import JourneyError, focus_field, journey, signed_in, wait_until

POST = "/blog/arduino-first-steps"
COMMENT = "مقاومت LED را چند اهم بگذارم که نسوزد؟"
MARK_ALL = "همه را خوانده‌شده کن"
SETTINGS_LINK = "تنظیمات اعلان‌ها"
BELL = re.compile("^اعلان‌ها")
ROW = re.compile("^اعلان(، خوانده‌نشده)?$")
SEARCH_FIELD = "جست‌وجوی سراسری"
SEARCH_ENTRY = "جستجوی سراسری"  # the top bar's entry


def centre(node):
    x, y, w, h = node.extents()
    return x + w / 2, y + h / 2


def inside(box, point):
    x, y, w, h = box
    return x <= point[0] <= x + w and y <= point[1] <= y + h


def row_showing(app, title):
    """The notification row that shows `title`."""
    label = centre(app.find("label", title, timeout=10))
    for row in app.all("push button", ROW):
        if inside(row.extents(), label):
            return row
    raise JourneyError(f"no notification row shows {title!r}")


def focused_control(app):
    """The control with the keyboard focus (the innermost focused node: a dialog holding the
    focus reads as focused too)."""
    return wait_until("a focused control",
                      lambda: ([n for n in app.all() if n.focused] or [None])[-1], 5)


def article_heading(app, text):
    """The article's heading `text` when it shows (not the contents entry that names it too)."""
    entry = app.find("push button", text, timeout=10).extents()
    return next((n for n in app.all("label", text) if not inside(entry, centre(n))), None)


def over_article(app):
    """A point over the article, beside its contents list (which scrolls by itself)."""
    x, y, w, h = app.find("label", "فهرست مطالب").extents()
    return x + w + 300, y + 200


def settled(node):
    """Whether the control stays where it is for a moment."""
    before = node.extents()
    time.sleep(0.2)
    return node.extents() == before


def scroll_to(world, app, role, name, point, margin=8):
    """Turns the mouse wheel at `point` until the control lies wholly in the window and has
    stopped moving (a list makes its rows before they scroll into sight)."""
    window = app.find("frame").extents()
    world.xdotool("mousemove", str(point[0]), str(point[1]))

    def in_sight():
        shown = app.all(role, name, limit=1)
        if not shown:
            return None
        x, y, w, h = shown[0].extents()
        top, bottom = window[1], window[1] + window[3]
        return shown[0] if y >= top + margin and y + h <= bottom - margin else None

    for _ in range(60):
        node = in_sight()
        if node:
            wait_until("the list to stop", lambda: settled(node), 5, 0.05)
            return node
        world.xdotool("click", "5")
    raise JourneyError(f"the wheel never brings the {role} {name!r} into sight")


def pointing(screen, box):
    """Which way the chevron drawn in a box points: its arms spread at the open side and meet
    at the point."""
    x0, y0, w, h = box
    grey = screen.convert("L").crop((x0, y0, x0 + w, y0 + h))
    pixels = list(grey.getdata())
    cut = (min(pixels) + sorted(pixels)[len(pixels) // 2]) / 2
    dots = [(i % w, i // w) for i, v in enumerate(pixels) if v < cut]
    if not dots:
        raise JourneyError(f"nothing drawn in {box}")
    middle = (min(x for x, _ in dots) + max(x for x, _ in dots)) / 2

    def spread(left):
        ys = [y for x, y in dots if (x < middle) == left]
        mean = sum(ys) / max(1, len(ys))
        return sum(abs(y - mean) for y in ys) / max(1, len(ys))

    return "right" if spread(True) > spread(False) else "left"


@journey
def main(world, check):
    home, app = signed_in(world, POST, shows=("label", "فهرست مطالب"))

    with check.case("a contents entry chosen by keys brings its section to the top"):
        entry = app.find("push button", "اولین برنامه", timeout=10)
        assert not article_heading(app, "اولین برنامه"), "the section shows before it is chosen"
        entry.focus()
        world.key("Return")
        heading = wait_until("the section shown", lambda: article_heading(app, "اولین برنامه"),
                             5)
        toc = app.find("label", "فهرست مطالب").extents()
        top = heading.extents()[1]
        assert top < toc[1] + 120, f"the section stops at {top}, the contents start at {toc[1]}"

    with check.case("a comment's text can be selected as the article's can"):
        # Clear of the window's bottom edge, where a click may fall outside the page's clip.
        text = scroll_to(world, app, "label", COMMENT, over_article(app), margin=120)
        x, y, w, h = text.extents()
        world.xdotool("mousemove", str(x + w // 2), str(y + h // 2), "click", "--repeat", "2",
                      "--delay", "80", "1")
        picked = wait_until("a selection", lambda: app.find("label", COMMENT).acc.queryText()
                            .getNSelections() > 0, 5)
        assert picked

    with check.case("a comment sent waits for moderation and the field empties"):
        mark = world.service.mark()
        scroll_to(world, app, "push button", "ثبت دیدگاه", over_article(app))
        field = focus_field(world, app, "text", "دیدگاه خود را بنویسید…")
        world.type("Thanks, the LED blinks now.")
        send = app.find("push button", "ثبت دیدگاه")
        send.focus()
        world.key("Return")
        sent = world.service.wait_for(r"^POST /api/v1/posts/arduino-first-steps/comments 201",
                                      since=mark)
        assert re.search(r'"body":\s*"Thanks, the LED blinks now\."', sent), sent
        app.find("label", "دیدگاه شما پس از تأیید نمایش داده می‌شود", timeout=10)
        wait_until("the field empty", lambda: field.text() == "", 5)
        app.check_no_warnings()

    app = world.launch(home, route="/blog")
    with check.case("the newsletter takes an address and shows the service's answer"):
        mark = world.service.mark()
        focus_field(world, app, "text", "نشانی ایمیل")
        world.type("sara@example.com")
        world.key("Return")
        sent = world.service.wait_for(r"^POST /api/v1/newsletter/subscribe 202", since=mark)
        assert re.search(r'"email":\s*"sara@example.com"', sent), sent
        app.find("label", re.compile("^برای تکمیل عضویت، لینک تأیید"), timeout=10)
        app.check_no_warnings()

    app = world.launch(home, route="/contact")
    with check.case("the contact form goes with the profile's name and number and opens its "
                    "ticket"):
        mark = world.service.mark()
        # Filled in once the account has loaded.
        wait_until("the name filled in", lambda: app.find("text", "نام و نام خانوادگی")
                   .text() == "سارا احمدی", 20)
        assert app.find("text", "شمارهٔ تماس").text() == "09121234567"
        focus_field(world, app, "text", "موضوع")
        world.type("Servo pins")
        focus_field(world, app, "text", "متن پیام")
        world.type("Which pins does the servo use on the Uno board?")
        send = app.find("push button", "ارسال پیام")
        send.focus()
        world.key("Return")
        sent = world.service.wait_for(r"^POST /api/v1/contact 201", since=mark)
        for key, value in (("name", "سارا احمدی"), ("phone", "09121234567"),
                           ("subject", "Servo pins")):
            assert re.search(rf'"{key}":\s*"{value}"', sent), f"no {key} in {sent}"
        app.find("label", re.compile("^پیام شما دریافت شد"), timeout=10)
        app.find("push button", "مشاهدهٔ تیکت").press()
        app.wait_for_location("/support?ticket=TK-1052", timeout=10)
        app.check_no_warnings()

    app = world.launch(home, route="/courses")
    app.find("push button", "رباتیک مقدماتی با پروژه", timeout=20)
    with check.case("the popover opens on its first control, keeps Tab inside and reads from "
                    "the right"):
        bell = app.find("push button", BELL)
        bell.focus()
        world.key("Return")
        wait_until("the focus on mark-all", lambda: app.find("push button", MARK_ALL).focused, 10)
        allowed = {MARK_ALL, SETTINGS_LINK, "اعلان، خوانده‌نشده", "اعلان"}
        for _ in range(14):
            world.key("Tab")
            node = focused_control(app)
            assert node.name in allowed, f"Tab left the popover for {node!r}"
        title = next(n for n in app.all("label", "اعلان‌ها"))
        assert centre(title)[0] > centre(app.find("push button", MARK_ALL))[0], \
            "the popover's title is not at its start (right)"
        row = row_showing(app, "سفارش شما ارسال شد").extents()
        screen = world.screenshot("popover")
        chevron = (row[0] + 4, row[1] + 4, 30, row[3] - 8)
        assert pointing(screen, chevron) == "left", "the row's chevron points right"

    with check.case("Escape closes the popover and gives the focus back to the bell"):
        world.key("Escape")
        app.gone("push button", MARK_ALL, timeout=5)
        wait_until("the focus on the bell", lambda: app.find("push button", BELL).focused, 5)

    with check.case("opening a notification marks it read and opens its page"):
        mark = world.service.mark()
        world.key("Return")
        row = row_showing(app, "سفارش شما ارسال شد")
        row.focus()
        world.key("Return")
        sent = world.service.wait_for(r"^POST /api/v1/notifications/read 200", since=mark)
        assert re.search(r'"ids":\s*\["demo-n02"\]', sent), sent
        app.wait_for_location("/orders/ZV-2041", timeout=10)
        app.gone("push button", MARK_ALL, timeout=5)
        app.check_no_warnings()

    with check.case("a search typed in the overlay is opened by its keys"):
        mark = world.service.mark()
        world.xdotool("mousemove", "0", "0")  # a row under the pointer would be the active one
        world.key("ctrl+k")
        wait_until("the field focused", lambda: app.find("text", SEARCH_FIELD).focused, 10)
        world.type("esp32")
        world.service.wait_for(r"^GET /api/v1/search 200", since=mark)
        # The answer to "esp32" (the demo answers each term its own way).
        app.find("push button", "نتیجه: برد ESP32 با وای‌فای و بلوتوث", timeout=10)
        world.key("Down")
        world.key("Return")
        app.wait_for_location("/parts/ZP-104", timeout=10)
        app.gone("text", SEARCH_FIELD, timeout=5)

    with check.case("the overlay lists the term among the recents, headed from the right"):
        world.key("ctrl+k")
        field = app.find("text", SEARCH_FIELD, timeout=10)
        wait_until("the field focused", lambda: app.find("text", SEARCH_FIELD).focused, 10)
        world.key("ctrl+a", "BackSpace")
        wait_until("the field empty", lambda: field.text() == "", 5)
        app.find("push button", "esp32", timeout=10)
        heading = app.find("label", "جست‌وجوهای اخیر")
        clear = app.find("push button", "پاک کردن")
        assert centre(heading)[0] > centre(clear)[0], "the recents heading is not at the start"
        world.key("Escape")
        app.check_no_warnings()

    with check.case("the overlay opened from the top bar's entry keeps Tab inside and gives the "
                    "focus back to the entry on Escape"):
        press_keys(world, app, app.find("push button", SEARCH_ENTRY), "Return")
        wait_until("the field focused", lambda: app.find("text", SEARCH_FIELD).focused, 10)
        app.find("push button", "esp32", timeout=10)
        inside_overlay = {SEARCH_FIELD, "پاک کردن", "esp32"}
        for key in ["Tab"] * 4 + ["shift+Tab"] * 4:
            world.key(key)
            node = focused_control(app)
            assert node.name in inside_overlay, f"{key} left the overlay for {node!r}"
        world.key("Escape")
        app.gone("text", SEARCH_FIELD, timeout=5)
        wait_until("the focus back on the entry",
                   lambda: app.find("push button", SEARCH_ENTRY).focused, 5)
