"""Signing in from a fresh home by keyboard alone, and the first-run profile of a new number."""
import re

from zuvo_e2e import DEMO_LEARNER, OTP_CODE, focus_field, journey, wait_until

NEW_NUMBER = "09350000000"


def phone_then_code(world, app, check, phone):
    mark = world.service.mark()
    with check.case(f"{phone}: the phone field has the focus when the page opens"):
        field = app.find("text", "شماره موبایل")
        assert field.focused, f"the focus is on {app.focused()}"
    with check.case(f"{phone}: the number typed and Return ask for a code"):
        focus_field(world, app, "text", "شماره موبایل")
        world.type(phone)
        world.key("Return")
        world.service.wait_for(r"^POST /api/v1/auth/otp/request 2", since=mark)
    with check.case(f"{phone}: the first code box has the focus when the boxes appear"):
        box = app.find(name=re.compile("^رقم ۱ "))
        assert box.focused, f"the focus is on {app.focused()}"
    with check.case(f"{phone}: the code typed signs in"):
        focus_field(world, app, None, re.compile("^رقم ۱ "))
        world.type(OTP_CODE)
        world.service.wait_for(r"^POST /oauth/token 200", since=mark)
        world.service.wait_for(r"^GET /api/v1/me 200", since=mark)


@journey
def main(world, check):
    app = world.launch(world.home("learner"), route="/auth/phone")
    phone_then_code(world, app, check, DEMO_LEARNER)
    with check.case("the demo learner reaches the dashboard, which shows their own summary"):
        app.wait_for_location("/dashboard", timeout=30)
        world.service.wait_for(r"^GET /api/v1/me/home 200")
        # The continue card of the learner's summary: only the dashboard shows it.
        app.find("label", "ادامهٔ یادگیری", timeout=30)
        app.find("label", "تعمیر برد و لحیم‌کاری")
        app.find("push button", "ادامهٔ تماشا")
        app.check_no_warnings()

    app = world.launch(world.home("new-number"), route="/auth/phone")
    phone_then_code(world, app, check, NEW_NUMBER)
    with check.case("a new number's first-run name field has the focus"):
        app.find(name="تکمیل پروفایل", timeout=30)
        assert app.find("text", "نام و نام خانوادگی").focused, f"the focus is on {app.focused()}"
    with check.case("the name typed and Return save the first-run profile"):
        mark = world.service.mark()
        field = focus_field(world, app, "text", "نام و نام خانوادگی")
        world.type("Maryam Kazemi")
        assert field.text() == "Maryam Kazemi", f"the field shows {field.text()!r}"
        world.key("Return")  # on to the optional email
        wait_until("the focus in the email field",
                   lambda: app.find("text", "ایمیل (اختیاری)").focused, 5)
        world.key("Return")
        sent = world.service.body(world.service.wait_for(r"^PATCH /api/v1/me 200", since=mark))
        # The e-mail left empty goes as an empty text beside the name.
        assert sent == {"name": "Maryam Kazemi", "email": ""}, f"the profile sent is {sent}"
        app.gone(name="تکمیل پروفایل", timeout=30)
        app.wait_for_location("/dashboard", timeout=30)
        app.check_no_warnings()
