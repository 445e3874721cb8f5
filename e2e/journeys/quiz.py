"""A whole quiz attempt by keyboard: the start from the brief, digits that answer the question
holding the focus (and keep the focus there), Tab through the paper with the focus in sight,
the unanswered-questions confirmation, the answers the service receives and the result; and
the quit dialog of an open attempt, whose "stay" keeps the program and the attempt."""
import re
import time

from focus_steps import focused, sent_json, tab_to
from shop_steps import press_keys
from zuvo_e2e import JourneyError, journey, persian_digits, signed_in, wait_until

QUIZ = "/quizzes/42"
EXIT_TEXT = "پاسخ‌های شما هنوز ثبت نشده است. با بستن برنامه از بین می‌رود."
SUBMIT = "ثبت پاسخ‌ها"


def start(world, app):
    """From the brief to the paper by keyboard."""
    app.find("label", "پیش از شروع", timeout=20)
    tab_to(world, app, "تلاش دوباره", limit=10)
    mark = world.service.mark()
    world.key("Return")
    world.service.wait_for(r"^POST /api/v1/quizzes/42/attempts 201", since=mark)
    app.find("push button", SUBMIT, timeout=20)
    app.find("label", re.compile("^۰ از ۵ پاسخ داده شد$"))
    return mark


def answered(app, count):
    wait_until(f"{count} answered", lambda: app.find(
        "label", f"{persian_digits(count)} از ۵ پاسخ داده شد", timeout=1), 5)


def still_running(app, seconds=2.0):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if app.proc.poll() is not None:
            raise JourneyError(f"the program closed ({app.proc.returncode})")
        time.sleep(0.2)


def close_window(world, app):
    """Alt+F4 on the window (the window manager's close), and the exit dialog that follows."""
    world.key("alt+F4")
    app.find("label", EXIT_TEXT, timeout=10)


@journey
def main(world, check):
    home, app = signed_in(world, QUIZ, shows=("label", "پیش از شروع"))

    with check.case("a whole attempt by keyboard: digits answer the focused question, and the "
                    "service receives every answer"):
        mark = start(world, app)
        world.key("2")  # the first question holds the focus when the paper opens
        answered(app, 1)
        # Tab to the second question's first option; its digits answer that question.
        tab_to(world, app, "سنسور مادون قرمز", limit=10, keep_in_view=True)
        world.key("3")
        answered(app, 2)
        option = focused(app)
        world.key("1")  # the focus stayed on the second question: it answers it again
        time.sleep(0.5)
        assert focused(app).acc == option.acc, \
            f"the focus moved from {option} to {focused(app)} after a digit"
        # On to the submit bar, past every option, the focus in sight all the way.
        tab_to(world, app, SUBMIT, limit=40, keep_in_view=True)
        world.key("Return")
        app.find("label", "۳ سؤال بی‌پاسخ مانده. ثبت شود؟", timeout=10)
        tab_to(world, app, "ثبت کن", limit=4)
        world.key("Return")
        sent = sent_json(world.service.wait_for(
            r"^POST /api/v1/quizzes/42/attempts/4201/submit 200", since=mark))
        answers = {a["question_id"]: a["option_ids"] for a in sent["answers"]}
        assert answers.get(4201) == [42012], f"the first question went as {answers}"
        assert sorted(answers.get(4202, [])) == [42021, 42023], \
            f"the second question went as {answers}"
        app.find("label", "قبول شدید", timeout=20)
        app.find("label", "۸۰٪")
        app.check_no_warnings()

    app = world.launch(home, route=QUIZ)
    with check.case("Alt+F4 with an answer chosen asks first; «برمی‌گردم» keeps the program and "
                    "the attempt"):
        mark = start(world, app)
        world.key("1")
        answered(app, 1)
        close_window(world, app)
        app.find("push button", "برمی‌گردم").press()  # through AT-SPI
        app.gone("label", EXIT_TEXT, timeout=10)
        still_running(app)
        app.find("push button", SUBMIT)
        answered(app, 1)
        close_window(world, app)
        app.find("push button", "برمی‌گردم").click(world)  # and by the mouse
        app.gone("label", EXIT_TEXT, timeout=10)
        still_running(app)
        app.find("push button", SUBMIT)
        answered(app, 1)
        assert not [l for l in world.service.requests(mark) if "/submit" in l], \
            "staying submitted the attempt"
        app.check_no_warnings()

    with check.case("the confirmation and the quit dialog open on «برمی‌گردم», keep Tab inside "
                    "and give the focus back to the submit button on Escape"):
        for opening, text, yes in (("Return", "۴ سؤال بی‌پاسخ مانده. ثبت شود؟", "ثبت کن"),
                                   ("alt+F4", EXIT_TEXT, "بستن برنامه")):
            press_keys(world, app, app.find("push button", SUBMIT), opening)
            app.find("label", text, timeout=10)
            wait_until(f"the focus on «برمی‌گردم» in {text!r}",
                       lambda: app.find("push button", "برمی‌گردم").focused, 5)
            for key in ("Tab", "Tab", "shift+Tab", "shift+Tab", "Tab"):
                world.key(key)
                node = focused(app)
                assert node is not None and node.name in {"برمی‌گردم", yes}, \
                    f"{key} left the dialog {text!r} for {node!r}"
            world.key("Escape")
            app.gone("label", text, timeout=10)
            wait_until(f"the focus back on the submit button after {text!r}",
                       lambda: app.find("push button", SUBMIT).focused, 5)
        still_running(app)
        assert not [l for l in world.service.requests(mark) if "/submit" in l], \
            "Escape submitted the attempt"
        app.check_no_warnings()

    with check.case("«بستن برنامه» in the quit dialog, by keys, closes the program"):
        close_window(world, app)
        press_keys(world, app, app.find("push button", "بستن برنامه"), "Return")
        wait_until("the program to end", lambda: app.proc.poll() is not None, 15)
        assert app.proc.returncode == 0, f"the program ended with {app.proc.returncode}"
