"""The window around the pages: the palette chosen and kept, the window's place kept across
starts, a launch link's attribution in the telemetry the service receives, session expiry,
the intent resumed after sign-in, a desktop toast that opens its page, the update banner, the
account menu by keyboard and signing out, and the offline chip and banner."""
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from desktop_notifications import NotificationService  # noqa: E402
from shop_steps import body, press_keys  # noqa: E402
from zuvo_e2e import (OTP_CODE, JourneyError, focus_field, journey, sign_in,  # noqa: E402
                      wait_until)

ELECTRIC = "زرد · آبی"
CLASSIC = "طلایی · سرمه‌ای"
EMERALD = "سبز · زغالی"
ON_ACCOUNT = "این انتخاب روی حساب کاربری شما ذخیره می‌شود و روی دستگاه‌های دیگر هم اعمال می‌شود"
THIS_MACHINE = "این انتخاب روی همین دستگاه ذخیره می‌شود"
OFFLINE = "اتصال اینترنت برقرار نیست"
ENDED = "نشست شما پایان یافت"
ENDED_NUMBER = "09350000401"
USER_CARD = re.compile("منوی حساب کاربری$")
LINK = "zuvo://courses/robotics-intro?utm_source=e2e-news&utm_campaign=%20spring%20"


def sidebar_blue(world, app):
    """How blue the sidebar's ground is beside a row that is not the current one (the
    palette's navy at the top of its gradient), as blue minus red."""
    x, y, w, h = app.find("push button", "قطعات و ابزار", timeout=20).extents()
    screen = world.screenshot("sidebar").convert("RGB")
    samples = [screen.getpixel((x + dx, y + h // 2)) for dx in (3, 5, 7)]
    return sum(b - r for r, _, b in samples) / len(samples)


def geometry(app):
    """The window's (x, y, width, height) as the window system has it: where the program's own
    window lies on the screen, inside the window manager's frame (xdotool's geometry adds the
    frame's offset once more)."""
    ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(app.proc.pid)],
                         capture_output=True, text=True, timeout=10).stdout.split()
    if not ids:
        raise JourneyError("the program has no visible window")
    out = subprocess.run(["xwininfo", "-id", ids[-1]], capture_output=True, text=True,
                         timeout=10).stdout
    values = dict(re.findall(r"^\s*(Absolute upper-left X|Absolute upper-left Y|Width|Height):"
                             r"\s*(-?\d+)$", out, re.M))
    if len(values) != 4:
        raise JourneyError(f"xwininfo says {out!r}")
    return ids[-1], tuple(int(values[k]) for k in (
        "Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))


def on_sign_in_page(app, timeout=15):
    """The sign-in page is what the window shows: its heading and number field, no shell."""
    app.find("label", "ورود به آکادمی", timeout=timeout)
    app.find("text", "شماره موبایل", timeout=5)
    wait_until("the shell gone", lambda: not app.all("label", "فهرست اصلی", limit=1), 5)


def events_with(world, pattern, since, timeout=20):
    """The first telemetry batch the service received after `since` that matches."""
    return world.service.wait_for(r"^POST /api/v1/events 20\d .*" + pattern, since=since,
                                  timeout=timeout)


def menu_item_of(app, label):
    """The account menu's item that shows `label`."""
    text = app.find("label", label, timeout=10)
    tx, ty, tw, th = text.extents()
    for item in app.all("menu item"):
        x, y, w, h = item.extents()
        if x <= tx + tw // 2 <= x + w and y <= ty + th // 2 <= y + h:
            return item
    raise JourneyError(f"no menu item shows {label!r}")


def ground_light(screen, box):
    """How light a menu item's ground is, beside its text (which sits at the right)."""
    x, y, w, h = box
    pixels = list(screen.convert("L").crop((x + 8, y + 10, x + 38, y + h - 10)).getdata())
    return sum(pixels) / len(pixels)


@journey
def main(world, check):
    toasts = NotificationService(world)
    guest = world.home("guest")
    app = world.launch(guest, route="/settings/appearance")

    with check.case("signed out, a palette chosen by keyboard is stored on this machine only"):
        before = sidebar_blue(world, app)
        mark = world.service.mark()
        card = app.find("push button", ELECTRIC, timeout=20)
        card.focus()
        world.key("space")
        wait_until("the palette stored", lambda: guest.preferences().get("zuvo.palette")
                   == "electric", 10)
        wait_until("the card selected", lambda: app.find("push button", ELECTRIC)
                   .has_state("selected"), 5)
        assert not app.find("push button", CLASSIC).has_state("selected")
        app.find("label", THIS_MACHINE)
        sent = [r for r in world.service.requests(mark) if r.startswith("PATCH /api/v1/me ")]
        assert not sent, f"a guest's palette went to the service: {sent}"
        app.check_no_warnings()

    with check.case("the window comes back where and as large as it was left"):
        window, _ = geometry(app)
        subprocess.run(["xdotool", "windowsize", window, "1180", "780", "windowmove", window,
                        "140", "90"], check=True, timeout=10)
        _, placed = wait_until("the window placed", lambda: (
            lambda g: g if g[1][2:] == (1180, 780) else None)(geometry(app)), 10)
        wait_until("the bounds stored", lambda: guest.preferences().get("zuvo.window.bounds")
                   == "{:.1f},{:.1f},{:.1f},{:.1f}".format(*placed), 10)
        app = world.launch(guest, route="/settings/appearance")
        _, again = geometry(app)
        assert again == placed, f"left at {placed}, back at {again}"

    with check.case("after a restart the whole window is drawn in the chosen palette"):
        assert app.find("push button", ELECTRIC, timeout=20).has_state("selected")
        after = sidebar_blue(world, app)
        assert after > before + 40, f"the sidebar is as blue as before ({before} -> {after})"

    with check.case("a launch link's campaign reaches the service with the session's start"):
        mark = world.service.mark()
        app = world.launch(guest, route="/wallet", args=[LINK])
        # The remembered page, where a guest is asked to sign in, not the link's course.
        app.find("panel", re.compile("^برای دیدن کیف پول خود وارد شوید"), timeout=20)
        assert app.location() == "/wallet", f"the link chose the page: {app.location()}"
        assert not app.all("label", "رباتیک مقدماتی با پروژه", limit=1), "the link's course shows"
        sent = events_with(world, r'"session\.started"', mark)
        for key, value in (("utm_source", "e2e-news"), ("utm_campaign", "spring")):
            assert re.search(rf'"{key}":\s*"{value}"', sent), f"no {key} {value} in {sent}"
        app.check_no_warnings()

    with check.case("closing the window sends the session's end before the program goes"):
        mark = world.service.mark()
        world.key("alt+F4")
        wait_until("the program to end", lambda: app.proc.poll() is not None, 20)
        events_with(world, r'"session\.ended".*"duration_seconds"', mark, timeout=5)

    with check.case("an ended session says so and asks for the number again"):
        app = world.launch(world.home("ended"), route="/auth/phone")
        mark = world.service.mark()
        focus_field(world, app, "text", "شماره موبایل")
        world.type(ENDED_NUMBER)
        world.key("Return")
        world.service.wait_for(r"^POST /api/v1/auth/otp/request 2", since=mark)
        focus_field(world, app, None, re.compile("^رقم ۱ "))
        world.type(OTP_CODE)
        world.service.wait_for(r"^POST /oauth/token 200", since=mark)
        world.service.wait_for(r"^POST /oauth/token 400", since=mark)  # the refresh refused
        app.find("alert", ENDED, timeout=15)
        on_sign_in_page(app)
        app.check_no_warnings()

    learner = world.home("learner")
    app = world.launch(learner, route="/orders")
    with check.case("a protected page asks for the number and opens once signed in"):
        app.find("text", "شماره موبایل", timeout=20)
        sign_in(world, app)
        app.wait_for_location("/orders", timeout=20)
        app.find("push button", "جزئیات سفارش ZV-2041", timeout=20)
        app.check_no_warnings()

    with check.case("a notification that arrives shows a desktop toast that opens its page"):
        world.service.wait_for(r"^GET /api/v1/notifications[ ?]")
        app.find("push button", re.compile("^اعلان‌ها")).press()  # the popover asks again
        toast = toasts.wait_for(lambda t: t["summary"] == "پیام تازه از پشتیبانی", timeout=20)
        assert toast["app"] == "Velmar Academy", f"the toast names {toast['app']!r}"
        assert "default" in toast["actions"], f"the toast cannot be clicked: {toast}"
        world.key("Escape")
        toasts.click(toast)
        app.wait_for_location("/support", timeout=10)

    with check.case("the update banner opens the download and closes, by keys"):
        app.find("alert", "نسخهٔ جدید برنامه منتشر شده است", timeout=10)
        press_keys(world, app, app.find("push button", "به‌روزرسانی"), "Return")
        wait_until("the download opened",
                   lambda: "https://example.com/download" in world.opened_urls(), 10)
        press_keys(world, app, app.find("push button", "بستن"), "space")
        app.gone("alert", "نسخهٔ جدید برنامه منتشر شده است", timeout=5)
        app.check_no_warnings()

    with check.case("signed in, a palette chosen by keyboard is stored on the account too"):
        app = world.launch(learner, route="/settings/appearance")
        app.find("label", ON_ACCOUNT, timeout=20)
        wait_until("the account's palette", lambda: app.find("push button", CLASSIC)
                   .has_state("selected"), 10)
        mark = world.service.mark()
        app.find("push button", EMERALD).focus()
        wait_until("the card focused", lambda: app.find("push button", EMERALD).focused, 5)
        world.key("space")
        sent = body(world.service.wait_for(r"^PATCH /api/v1/me 200", since=mark))
        assert sent == {"preferred_palette": "emerald"}, f"the palette went as {sent}"
        wait_until("both stored", lambda: (lambda p: p.get("zuvo.palette") == "emerald" and p.get(
            "zuvo.palette_from_server") == "emerald")(learner.preferences()), 10)
        assert app.find("push button", EMERALD).has_state("selected")
        app.check_no_warnings()

    with check.case("on another machine the account's palette is taken over at sign-in"):
        profile = world.demo_answer("GET", "/api/v1/me")
        profile["body"]["data"]["preferred_palette"] = "emerald"
        world.answer("GET", "/api/v1/me", profile)
        try:
            other = world.home("other-machine")
            app = world.launch(other, route="/auth/phone")
            sign_in(world, app)
            wait_until("the account's palette kept here", lambda: other.preferences().get(
                "zuvo.palette") == "emerald", 20)
            app = world.launch(other, route="/settings/appearance")
            wait_until("its card selected", lambda: app.find("push button", EMERALD, timeout=20)
                       .has_state("selected"), 10)
            assert not app.find("push button", CLASSIC).has_state("selected")
            app.check_no_warnings()
        finally:
            world.answer("GET", "/api/v1/me", None)
        app = world.launch(learner, route="/settings/appearance")
        app.find("push button", USER_CARD, timeout=20)

    with check.case("the account menu by keys: Up from the card, a visible highlight, Escape "
                    "back to the card"):
        card = app.find("push button", USER_CARD)
        card.focus()
        world.key("Return")
        app.find("label", "خروج", timeout=10)
        world.key("Up")
        out = wait_until("a focused menu item", lambda: next(
            (n for n in app.all("menu item") if n.focused), None), 5)
        signing_out = menu_item_of(app, "خروج")
        assert out.extents() == signing_out.extents(), "Up did not reach the last item"
        screen = world.screenshot("account-menu-highlight")
        lit = ground_light(screen, signing_out.extents())
        plain = ground_light(screen, menu_item_of(app, "حریم خصوصی").extents())
        assert plain - lit > 8, f"the highlight hardly shows ({plain:.0f} vs {lit:.0f})"
        world.key("Up")
        wait_until("Up to move on", lambda: menu_item_of(app, "حریم خصوصی").focused, 5)
        world.key("Escape")
        app.gone("label", "خروج", timeout=5)
        wait_until("the focus back on the card",
                   lambda: app.find("push button", USER_CARD).focused, 5)

    with check.case("signing out from the account menu by keys ends the session"):
        mark = world.service.mark()
        world.key("Return")
        app.find("label", "خروج", timeout=10)
        world.key("Up", "Return")
        world.service.wait_for(r"^POST /api/v1/auth/logout ", since=mark)
        on_sign_in_page(app)
        app = world.launch(learner, route="/courses")
        app.find("push button", "ورود به حساب", timeout=20)
        app.check_no_warnings()

    with check.case("without the service the top bar shows the offline chip and the page its "
                    "banner"):
        app.find("push button", "رباتیک مقدماتی با پروژه", timeout=20)
        world.stop_service()
        world.key("ctrl+6")  # the blog, not loaded yet
        app.wait_for_location("/blog")
        wait_until("the chip and the banner", lambda: len(app.all("alert", OFFLINE)) >= 2, 30)
        # A guest's bell is no button, but it stands in the header's row all the same.
        bell = app.find(None, re.compile("^اعلان‌ها")).extents()
        shown = [n.extents() for n in app.all("alert", OFFLINE)]
        in_bar = [e for e in shown if abs((e[1] + e[3] / 2) - (bell[1] + bell[3] / 2)) < 12]
        assert in_bar, f"no offline chip beside the bell: {shown}, bell {bell}"
        assert len(in_bar) < len(shown), f"no banner on the page, only the chip: {shown}"
        app.check_no_warnings()
