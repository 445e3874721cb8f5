"""What a screen reader is told: each control's role, name and state (disabled, checked,
selected), and that pressing a control through it does what a click does."""
import re
import time

from zuvo_e2e import journey, signed_in, wait_until


def scroll_down(world, steps=15):
    world.xdotool("mousemove", "800", "700")
    for _ in range(steps):
        world.xdotool("click", "5")


@journey
def main(world, check):
    home, app = signed_in(world, "/wallet", shows=None)

    with check.case("a button that cannot act is announced as a disabled button"):
        app.find("label", "تراکنش‌ها", timeout=20)
        scroll_down(world)  # the pager stands under the statement
        previous = app.find("push button", "صفحهٔ قبل", timeout=20)
        following = app.find("push button", "صفحهٔ بعد")
        # The statement opens on its first page: there is no page before it.
        assert not previous.enabled, "«صفحهٔ قبل» on the first page is announced enabled"
        assert following.enabled, "«صفحهٔ بعد» is announced disabled"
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
        app.find("label", "اطلاعات حساب", timeout=20)
        scroll_down(world)  # the tabs stand under the account's card
        try:
            tabs = wait_until("the profile's tabs",
                              lambda: len(app.all("page tab")) >= 2 and app.all("page tab"), 20)
        except Exception as e:
            raise AssertionError(f"{e}; showing: {app.describe(200)}") from None
        selected = [t.name for t in tabs if t.has_state("selected")]
        assert len(selected) == 1, f"selected tabs: {selected} of {[t.name for t in tabs]}"
        other = next(t for t in tabs if not t.has_state("selected"))
        name = other.name
        other.press()
        time.sleep(1)  # the page opens again on the chosen tab
        scroll_down(world)
        wait_until(f"«{name}» selected",
                   lambda: app.find("page tab", name).has_state("selected"), 10)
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
        # Signed out: the sign-in page, or the user card offering it.
        app.find(name=re.compile("^(شماره موبایل|ورود به حساب)$"), timeout=15)
        app.check_no_warnings()
