"""What only the layout shows: the account menu reads right to left, scroll bars keep off the
content, and the withdraw dialog opens without a warning."""
import re

from zuvo_e2e import journey, sign_in

MENUS = "menus, sheets and the address form are laid out left to right"
SCROLL_BARS = "always-visible scroll bars cover the edges of content cards"
ACCOUNT_ITEMS = ["ویرایش پروفایل", "سفارش‌های من", "تنظیمات ظاهر", "دانلودها", "حریم خصوصی"]
# Pages with a scroll bar beside their cards, and a control of each.
SCROLLED = [("/cart", ("label", "۳ کالا در سبد شما")),
            ("/checkout", ("label", "نشانی تحویل")),
            ("/orders", ("push button", "جزئیات سفارش ZV-2041")),
            ("/orders/ZV-2041", ("label", "وضعیت سفارش")),
            ("/wallet", ("label", "موجودی قابل استفاده"))]


def overlaps(a, b):
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    return ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah


@journey
def main(world, check):
    home = world.home("learner")
    sign_in(world, world.launch(home, route="/auth/phone"))
    app = world.launch(home, route="/dashboard")
    app.find("label", "ادامهٔ یادگیری", timeout=20)

    with check.case("the account menu reads from the right", known_fault=MENUS):
        account = app.find("push button", re.compile("منوی حساب کاربری$"))
        account.press()
        for name in ACCOUNT_ITEMS:
            item = app.find(name=name, timeout=10)
            x, _, w, _ = item.extents()
            texts = [n for n in app.all("label", name, root=item)] or [item]
            tx, _, tw, _ = texts[0].extents()
            # Right to left, the text starts at the item's right edge.
            assert (x + w) - (tx + tw) < tx - x, f"{name!r} sits at the item's left edge"
        world.key("Escape")
        app.check_no_warnings()

    for location, (role, name) in SCROLLED:
        with check.case(f"{location}: the scroll bar covers no content", known_fault=SCROLL_BARS):
            app = world.launch(home, route=location)
            app.find(role, name, timeout=20)
            bars = [b.extents() for b in app.all("scroll bar") if b.extents()[2] > 0]
            covered = [n for n in app.all() if n.role not in ("scroll bar", "frame", "filler",
                                                              "layered pane", "application")
                       and n.name and any(overlaps(n.extents(), b) for b in bars)]
            assert not covered, f"the scroll bar lies over {covered[:5]}"
            app.check_no_warnings()

    with check.case("the withdraw dialog opens and closes without a warning"):
        app = world.launch(home, route="/wallet")
        for _ in range(2):  # each opening makes the dialog's controllers anew
            app.find("push button", "انتقال به بانک", timeout=20).press()
            app.find("dialog", None, timeout=10)
            world.key("Escape")
            app.gone("dialog", None, timeout=10)
        app.check_no_warnings()
