"""An order cancelled by keyboard through its dialog, which holds the focus while open; and a
shipped order's tracking code beside its label."""
from zuvo_e2e import journey, signed_in
from shop_steps import focused_name, press_keys, wait_focus

TITLE = "این سفارش لغو شود؟"


@journey
def main(world, check):
    home, app = signed_in(world, "/orders/ZV-2039", shows=("push button", "لغو سفارش"))

    with check.case("the cancel dialog takes the focus on «انصراف», keeps Tab and closes on Escape"):
        mark = world.service.mark()
        press_keys(world, app, app.find("push button", "لغو سفارش"), "Return")
        app.find("label", TITLE)
        wait_focus(app, "انصراف")
        seen = []
        for _ in range(3):
            world.key("Tab")
            seen.append(focused_name(app))
        assert seen == ["بله، لغو کن", "انصراف", "بله، لغو کن"], f"Tab went to {seen}"
        world.key("shift+Tab")
        wait_focus(app, "انصراف")
        world.key("Escape")
        app.gone("label", TITLE)
        wait_focus(app, "لغو سفارش")
        assert not [l for l in world.service.requests(mark) if "/cancel" in l], \
            world.service.requests(mark)
        app.check_no_warnings()

    with check.case("«بله، لغو کن» by keys cancels the order and the page shows the reversal"):
        mark = world.service.mark()
        press_keys(world, app, app.find("push button", "لغو سفارش"), "Return")
        app.find("label", TITLE)
        wait_focus(app, "انصراف")
        world.key("Tab")
        wait_focus(app, "بله، لغو کن")
        world.key("Return")
        world.service.wait_for(r"^POST /api/v1/orders/ZV-2039/cancel 200", since=mark)
        app.gone("label", TITLE)
        app.find("label", "به درخواست شما لغو شد")
        app.find("label", "لغوشده")
        app.gone("push button", "لغو سفارش")
        app.check_no_warnings()

    with check.case("a shipped order's tracking code stands beside «کد رهگیری»"):
        app = world.launch(home, route="/orders/ZV-2041")
        label = app.find("label", "کد رهگیری", timeout=20)
        code = app.find(None, "TRK-58127734")
        lx = label.extents()[0]
        # Right to left: the code's text starts just after (left of) its label.
        x, y, w, h = code.extents()
        screen = world.screenshot("tracking").convert("L")
        dark = [cx for cx in range(x, x + w) for cy in range(y, y + h)
                if screen.getpixel((cx, cy)) < 128]
        assert dark, f"no code drawn in {code.extents()}"
        assert max(dark) <= lx and lx - max(dark) <= 24, \
            f"the code's text ends at x {max(dark)}, its label starts at {lx}"
        app.check_no_warnings()
