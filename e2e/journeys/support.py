"""Support: the ticket list each time the page opens, its header in reading order, a new ticket
by keyboard, closing and reopening a ticket, and the file dialog in Persian that opens where
the last file was picked."""
import os

from shop_steps import focused_name, middle, press_keys
from zuvo_e2e import focus_field, journey, sign_in, wait_until

FIRST_ROW = "کد تخفیف در سبد خرید اعمال نمی‌شود"
REPLY = "پاسخ خود را بنویسید…"
CLOSED = "این تیکت بسته شده است"
COLUMNS = ["نام", "اندازه", "نوع", "تاریخ تغییر"]
SUGGESTION = "پیشنهاد برای کارگاه حضوری"
STATUSES = {"باز", "بسته", "پاسخ داده شده", "در حال بررسی"}


def header_status(app, subject):
    """The status badge beside the thread's subject in the pane's header (the pane lies left
    of the list, whose row names the subject too)."""
    heading = min(app.all("label", subject), key=lambda n: n.extents()[0], default=None)
    if heading is None:
        return None
    _, y = middle(heading)
    beside = [n.name for n in app.all("label") if n.name in STATUSES
              and abs(middle(n)[1] - y) <= 12 and n.extents()[0] < heading.extents()[0] + 900]
    return beside[0] if len(beside) == 1 else tuple(beside)


def dialog_names(app):
    dialog = app.find("dialog", None, timeout=10)
    return [n.name for n in app.all(root=dialog)]


@journey
def main(world, check):
    home = world.home("learner")
    app = world.launch(home, route="/auth/phone")
    sign_in(world, app)

    with check.case("the first support page after sign-in lists the tickets"):
        app.find("label", "ادامهٔ یادگیری", timeout=30)
        world.key("ctrl+9")
        app.wait_for_location("/support")
        app.find("push button", FIRST_ROW, timeout=15)

    with check.case("support opened again lists its tickets at once"):
        world.key("ctrl+1")
        app.wait_for_location("/dashboard")
        world.key("ctrl+9")
        app.wait_for_location("/support")
        app.find("push button", FIRST_ROW, timeout=5)
        app.find("push button", "پشتیبانی").press()  # the sidebar's row
        app.find("push button", FIRST_ROW, timeout=5)
        app.check_no_warnings()

    with check.case("Tab reaches the refresh before the new ticket"):
        app.find("push button", "بازخوانی").focus()
        wait_until("the refresh focused", lambda: app.find("push button", "بازخوانی").focused, 5)
        world.key("Tab")
        wait_until("the new ticket next", lambda: app.find("push button", "تیکت جدید").focused, 5)
        world.key("shift+Tab")
        wait_until("the refresh again", lambda: app.find("push button", "بازخوانی").focused, 5)

    with check.case("the new-ticket dialog takes the focus, keeps Tab inside and gives it back "
                    "on Escape"):
        app.find("push button", "تیکت جدید").focus()
        wait_until("the new ticket focused", lambda: app.find("push button", "تیکت جدید").focused, 5)
        world.key("Return")
        app.find("label", "ثبت تیکت جدید", timeout=10)
        inside = {"انصراف", "فنی", "مالی", "دوره", "سایر", "موضوع", "شرح مشکل", "پیوست فایل"}
        wait_until("the close button focused", lambda: focused_name(app) == "انصراف", 5)
        for _ in range(len(inside) + 2):
            world.key("Tab")
            name = wait_until("a focused control", lambda: focused_name(app), 5)
            assert name in inside, f"Tab left the dialog for {name!r}"
        world.key("Escape")
        app.gone("label", "ثبت تیکت جدید", timeout=5)
        wait_until("the focus back on the new ticket",
                   lambda: app.find("push button", "تیکت جدید").focused, 5)

    with check.case("a new ticket by keyboard is sent and becomes the selected one"):
        mark = world.service.mark()
        app.find("push button", "تیکت جدید").focus()
        world.key("Return")
        app.find("label", "ثبت تیکت جدید", timeout=10)
        chip = app.find("push button", "فنی")
        chip.focus()
        world.key("space")
        focus_field(world, app, "text", "موضوع")
        world.type("Live class link")
        focus_field(world, app, "text", "شرح مشکل")
        world.type("The live class link does not open.")
        submit = app.find("push button", "ثبت تیکت")
        wait_until("the form valid", lambda: app.find("push button", "ثبت تیکت").enabled, 5)
        submit.focus()
        world.key("Return")
        sent = world.service.wait_for(r"^POST /api/v1/tickets 201", since=mark)
        for part in ('subject="Live class link"', 'category="technical"',
                     'body="The live class link does not open."'):
            assert part in sent, f"the ticket went without {part}: {sent}"
        app.wait_for_location("/support?ticket=TK-1051", timeout=10)
        app.gone("label", "ثبت تیکت جدید", timeout=5)
        # The pane shows the ticket the service made.
        wait_until("the new ticket open", lambda: header_status(app, "مشکل در ورود به کلاس زنده")
                   == "باز", 10)
        world.service.wait_for(r"^GET /api/v1/tickets[ ?]", since=mark)
        app.check_no_warnings()

    app = world.launch(home, route="/support?ticket=TK-1038")
    with check.case("a ticket closed by keys is answered by the closed notice, and reopened "
                    "takes replies again"):
        mark = world.service.mark()
        app.find("text", REPLY, timeout=20)
        assert header_status(app, SUGGESTION) == "پاسخ داده شده", header_status(app, SUGGESTION)
        press_keys(world, app, app.find("push button", "بستن تیکت"), "Return")
        world.service.wait_for(r"^POST /api/v1/tickets/TK-1038/close 200", since=mark)
        app.find("label", CLOSED, timeout=5)
        app.gone("text", REPLY, timeout=5)
        wait_until("the badge closed", lambda: header_status(app, SUGGESTION) == "بسته", 5)
        press_keys(world, app, app.find("push button", "بازگشایی"), "Return")
        world.service.wait_for(r"^POST /api/v1/tickets/TK-1038/reopen 200", since=mark)
        app.find("text", REPLY, timeout=5)
        app.gone("label", CLOSED, timeout=5)
        wait_until("the badge open", lambda: header_status(app, SUGGESTION) == "باز", 5)
        app.check_no_warnings()

    folder = os.path.join(home.root, "Documents", "wiring")
    os.makedirs(folder, exist_ok=True)
    notes = os.path.join(folder, "pins.txt")
    with open(notes, "w") as f:
        f.write("A0 - sensor\n")

    with check.case("the file dialog names its columns in Persian"):
        app.find("push button", "پیوست فایل").press()
        names = dialog_names(app)
        missing = [c for c in COLUMNS if c not in names]
        assert not missing, f"the dialog lacks the columns {missing}: {names[:40]}"
        english = {"Name", "Size", "Type", "Date Modified", "Back", "Parent Directory"} & set(names)
        assert not english, f"the dialog's columns speak English: {english}"
        world.key("ctrl+a")
        world.type(notes)
        world.key("Return")
        app.gone("dialog", None, timeout=10)
        app.find("label", "pins.txt", timeout=10)

    with check.case("the file dialog opens again in the folder of the last file"):
        app.find("push button", "پیوست فایل").press()
        names = dialog_names(app)
        assert "pins.txt" in names, f"the dialog does not show the last folder: {names[:40]}"
        world.key("Escape")
        app.gone("dialog", None, timeout=10)
        app.check_no_warnings()
