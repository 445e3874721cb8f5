"""The account: a wrong one-time code and a new one asked for, the profile edited in its dialog
by keyboard, the daily goal chosen in its sheet, the achievements page and the way there, the
notification and privacy switches, and what a guest's profile says."""
import re
import time

from zuvo_e2e import OTP_CODE, focus_field, journey, sign_in, wait_until

RESEND_NUMBER = "09350000033"  # may ask again 3 s after a code (demo data)
SWITCH = ("check box", "toggle button", "switch")
EDIT = "ویرایش پروفایل"
NAME = "نام و نام خانوادگی"
SAVE = "ذخیرهٔ تغییرات"
# Every control the edit dialog may hold the focus on.
DIALOG_CONTROLS = {NAME, "ایمیل", "انصراف", SAVE}


def switch(app, name):
    return app.find(lambda role: role in SWITCH, name, timeout=20)


def focused_control(app):
    """The control with the keyboard focus (the innermost focused node: a dialog holding the
    focus reads as focused too)."""
    return wait_until("a focused control",
                      lambda: ([n for n in app.all() if n.focused] or [None])[-1], 5)


def focused_name(app):
    return focused_control(app).name


@journey
def main(world, check):
    app = world.launch(world.home("new"), route="/auth/phone")
    mark = world.service.mark()
    focus_field(world, app, "text", "شماره موبایل")
    world.type(RESEND_NUMBER)
    world.key("Return")
    world.service.wait_for(r"^POST /api/v1/auth/otp/request 2", since=mark)

    with check.case("a wrong code is refused under the boxes, which empty for another try"):
        focus_field(world, app, None, re.compile("^رقم ۱ "))
        world.type("11111")
        world.service.wait_for(r"^POST /oauth/token 400", since=mark)
        app.find("label", "کد وارد شده درست نیست", timeout=10)
        first = app.find(name=re.compile("^رقم ۱ "))
        wait_until("the first box focused", lambda: app.find(name=re.compile("^رقم ۱ ")).focused,
                   5)
        assert first.text() == "", f"the first box still holds {first.text()!r}"

    with check.case("once the wait is over a new code is asked for and its wait starts again"):
        again = world.service.mark()
        resend = app.find("push button", "ارسال دوباره کد", timeout=15)
        resend.focus()
        world.key("Return")
        world.service.wait_for(r"^POST /api/v1/auth/otp/request 2\d\d .*" + RESEND_NUMBER,
                               since=again)
        app.find("label", re.compile("^ارسال دوباره تا "), timeout=5)
        focus_field(world, app, None, re.compile("^رقم ۱ "))
        world.type(OTP_CODE)
        world.service.wait_for(r"^POST /oauth/token 200", since=again)
        app.find(name="تکمیل پروفایل", timeout=30)
        app.check_no_warnings()

    guest = world.launch(world.home("guest"), route="/profile")
    with check.case("a guest's profile asks to sign in; no session has ended"):
        guest.find("push button", "ورود", timeout=20)
        guest.find(name="برای دیدن پیشرفت خود وارد شوید", timeout=10)
        shown = guest.names()
        assert "نشست شما پایان یافت" not in shown, "a guest is told the session ended"
        guest.check_no_warnings()

    home = world.home("learner")
    sign_in(world, world.launch(home, route="/auth/phone"))
    app = world.launch(home, route="/profile")

    with check.case("the edit dialog opens with the name focused and holds the focus"):
        button = app.find("push button", EDIT, timeout=20)
        button.focus()
        world.key("Return")
        wait_until("the name field focused", lambda: app.find("text", NAME).focused, 10)
        for _ in range(len(DIALOG_CONTROLS) + 2):
            world.key("Tab")
            name = focused_name(app)
            assert name in DIALOG_CONTROLS or name.startswith("استان"), \
                f"Tab left the dialog for {name!r}"

    with check.case("Escape closes the dialog, sends nothing and gives the focus back"):
        mark = world.service.mark()
        world.key("Escape")
        app.gone("text", NAME, timeout=5)
        wait_until("the focus on the edit button",
                   lambda: app.find("push button", EDIT).focused, 5)
        assert not [r for r in world.service.requests(mark) if r.startswith("PATCH")]

    with check.case("a new name typed and saved sends only the name and reloads the account, "
                    "whose name the page then shows"):
        profile = world.demo_answer("GET", "/api/v1/me")
        profile["body"]["data"]["name"] = "Sara Ahmadi"  # the account once the name is saved
        assert not app.all("label", "Sara Ahmadi", limit=1)
        mark = world.service.mark()
        world.key("Return")
        focus_field(world, app, "text", NAME)
        world.key("ctrl+a")
        world.type("Sara Ahmadi")
        save = app.find("push button", SAVE)
        save.focus()
        world.answer("GET", "/api/v1/me", profile)
        try:
            world.key("Return")
            sent = world.service.wait_for(r"^PATCH /api/v1/me 200", since=mark)
            assert re.search(r'\{"name":\s*"Sara Ahmadi"\}$', sent), f"the dialog sent {sent}"
            app.gone("text", NAME, timeout=10)
            world.service.wait_for(r"^GET /api/v1/me 200", since=mark)
            app.find("label", "Sara Ahmadi", timeout=10)
        finally:
            world.answer("GET", "/api/v1/me", None)
        app.check_no_warnings()

    with check.case("Tab reaches the badges tab's link, which comes into view and opens the "
                    "achievements page under its app bar"):
        app.find("push button", EDIT).focus()
        for _ in range(30):
            world.key("Tab")
            if focused_name(app) == "دستاوردها":
                break
        else:
            raise AssertionError("Tab never reaches the link to the achievements")
        link = app.find("push button", "دستاوردها", timeout=5)  # showing, so in view
        assert link.focused
        world.key("Return")
        app.wait_for_location("/achievements")
        app.find("label", "دستاوردها", timeout=10)
        app.find("label", "زنجیرهٔ مطالعه", timeout=20)

    with check.case("the goal sheet takes the focus on a goal, keeps Tab inside and gives it "
                    "back on Escape"):
        row = app.find("push button", re.compile("^هدف روزانه، "), timeout=20)
        row.focus()
        wait_until("the goal row focused",
                   lambda: app.find("push button", re.compile("^هدف روزانه، ")).focused, 5)
        world.key("Return")
        app.find("label", "هدف روزانه‌ات چند دقیقه باشد؟", timeout=10)
        goal = re.compile("^[۰-۹]+ دقیقه$")
        wait_until("a goal focused", lambda: goal.match(focused_control(app).name or ""), 5)
        for _ in range(6):
            world.key("Tab")
            name = focused_control(app).name or ""
            assert goal.match(name), f"Tab left the sheet for {name!r}"
        mark = world.service.mark()
        world.key("Escape")
        app.gone("label", "هدف روزانه‌ات چند دقیقه باشد؟", timeout=5)
        wait_until("the focus back on the goal row",
                   lambda: app.find("push button", re.compile("^هدف روزانه، ")).focused, 5)
        assert not [r for r in world.service.requests(mark) if "/goal" in r]

    with check.case("a daily goal chosen in its sheet is saved and shown"):
        mark = world.service.mark()
        row = app.find("push button", re.compile("^هدف روزانه، "), timeout=20)
        row.focus()
        world.key("Return")
        chip = app.find("push button", "۴۵ دقیقه", timeout=10)
        chip.focus()
        world.key("Return")
        sent = world.service.wait_for(r"^PATCH /api/v1/me/goal 200", since=mark)
        assert re.search(r'"daily_minutes":\s*45', sent), f"the goal went as {sent}"
        app.gone("push button", "۴۵ دقیقه", timeout=5)
        app.find("push button", "هدف روزانه، ۴۵ دقیقه", timeout=10)
        app.check_no_warnings()

    app = world.launch(home, route="/settings/notifications")
    with check.case("a notification switch goes to the service and shows its answer; a kept "
                    "category cannot be switched"):
        mark = world.service.mark()
        workshops = switch(app, "کارگاه‌ها")
        assert workshops.checked
        workshops.focus()
        world.key("space")
        sent = world.service.wait_for(r"^PATCH /api/v1/me/notification-preferences 200",
                                      since=mark)
        assert re.search(r'"category":\s*"workshop",\s*"push":\s*false', sent), sent
        wait_until("the switch off", lambda: not switch(app, "کارگاه‌ها").checked, 10)
        app.find("label", "همیشه فعال")
        again = world.service.mark()
        switch(app, "سفارش و پرداخت").press()
        time.sleep(1)  # a change would be on its way by now
        kept = [r for r in world.service.requests(again) if "notification-preferences" in r]
        assert not kept, f"a category that is always sent was switched: {kept}"
        assert switch(app, "سفارش و پرداخت").checked
        app.check_no_warnings()

    app = world.launch(home, route="/settings/privacy")
    with check.case("turning usage analytics off stops it here first, then on the account"):
        mark = world.service.mark()
        analytics = switch(app, "آمار استفاده")
        wait_until("the account's setting", lambda: app.find(
            "label", "این انتخاب روی حساب شما ذخیره می‌شود و روی همهٔ دستگاه‌ها اعمال می‌شود."),
                   15)
        analytics.focus()
        world.key("space")
        sent = world.service.wait_for(r"^PATCH /api/v1/me/privacy 200", since=mark)
        assert re.search(r'"analytics_enabled":\s*false', sent), sent
        assert home.preferences().get("zuvo.analytics_opted_out") is True
        wait_until("the switch off", lambda: not switch(app, "آمار استفاده").checked, 10)
        app.find("label", re.compile("^از .* خاموش است$"), timeout=10)
        app.check_no_warnings()

    with check.case("with usage analytics off, the pages seen after it never reach the service"):
        off = world.service.mark()
        world.key("ctrl+1")
        app.wait_for_location("/dashboard")
        app.find("label", "ادامهٔ یادگیری", timeout=20)
        world.key("alt+F4")  # the program sends what it holds before it goes
        wait_until("the program to end", lambda: app.proc.poll() is not None, 20)
        seen = [r for r in world.service.requests(off) if r.startswith("POST /api/v1/events")
                and '"screen.viewed"' in r]
        assert not seen, f"product events went out with analytics off: {seen[0][:300]}"
