"""What a screen reader is told: each control's role, name and state (disabled, checked,
selected), and that pressing a control through it does what a click does."""
import re

from zuvo_e2e import journey, signed_in, wait_until


@journey
def main(world, check):
    home, app = signed_in(world, "/cart", shows=None)

    with check.case("a button that cannot act is announced as a disabled button"):
        app.find("label", "ماژول رله ۴ کانال", timeout=20)
        steppers = app.all("push button", "کاهش")
        assert steppers, f"no «کاهش» button; showing: {app.describe()}"
        states = sorted(b.enabled for b in steppers)
        # The line of two can go down; a line of one cannot.
        assert states[0] is False and states[-1] is True, f"«کاهش» enabled: {states}"
        assert all(b.enabled for b in app.all("push button", "افزایش")), "«افزایش» disabled"
        app.check_no_warnings()

    with check.case("locked notification switches are announced disabled, the others checked or not"):
        app = world.launch(home, route="/settings/notifications")
        locked = app.find("check box", "سفارش و پرداخت", timeout=20)
        free = app.find("check box", "یادگیری")
        assert not locked.enabled, "the locked switch is announced enabled"
        assert free.enabled, "an optional switch is announced disabled"
        assert free.checked, "a switch that is on is not announced checked"
        app.check_no_warnings()

    with check.case("the profile's tabs are tabs, and the chosen one is announced selected"):
        app = world.launch(home, route="/profile")
        tabs = wait_until("the profile's tabs",
                          lambda: len(app.all("page tab")) >= 2 and app.all("page tab"), 20)
        selected = [t.name for t in tabs if t.has_state("selected")]
        assert len(selected) == 1, f"selected tabs: {selected} of {[t.name for t in tabs]}"
        other = next(t for t in tabs if not t.has_state("selected"))
        name = other.name
        other.press()
        wait_until(f"«{name}» selected",
                   lambda: app.find("page tab", name).has_state("selected"), 5)
        assert len([t for t in app.all("page tab") if t.has_state("selected")]) == 1
        app.check_no_warnings()

    with check.case("the account menu's items carry their names, and «خروج» signs out when pressed"):
        app = world.launch(home, route="/dashboard")
        app.find("push button", re.compile("منوی حساب کاربری$"), timeout=20).press()
        items = wait_until("the account menu", lambda: app.all("menu item"), 10)
        names = [i.name for i in items]
        assert "ویرایش پروفایل" in names and "خروج" in names, f"menu items: {names}"
        mark = world.service.mark()
        app.find("menu item", "خروج").press()
        world.service.wait_for(r"^POST /api/v1/auth/logout", since=mark)
        app.wait_for_location("/auth/phone", timeout=15)
        app.find("text", "شماره موبایل", timeout=15)
        app.check_no_warnings()
