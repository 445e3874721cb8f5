"""What only the layout shows: menus, sheets, the address form and the province drop-down read
right to left and do what they say, chevrons point the way a right-to-left reader goes, scroll
bars keep off the content, and the withdraw dialog opens without a warning."""
import re
import time

from zuvo_e2e import JourneyError, journey, latin_digits, signed_in, wait_until

ACCOUNT_ITEMS = ["ویرایش پروفایل", "سفارش‌های من", "تنظیمات ظاهر", "دانلودها", "حریم خصوصی"]
SORTS = ["محبوب‌ترین", "جدیدترین", "ارزان‌ترین", "گران‌ترین", "بیشترین امتیاز"]
COURSE = "رباتیک مقدماتی با پروژه"
COURSE_ITEMS = ["مشاهده", "افزودن به سبد", "کپی لینک"]
PROVINCES = ["تهران", "اصفهان", "فارس"]
MONTHS = ["فروردین", "اردیبهشت", "خرداد", "تیر", "مرداد", "شهریور", "مهر", "آبان", "آذر", "دی",
          "بهمن", "اسفند"]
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


def ink(screen, box):
    """The dark pixels of a box of the screen, as (x, y) inside it."""
    x, y, w, h = box
    pixels = list(screen.convert("L").crop((x, y, x + w, y + h)).getdata())
    cut = (min(pixels) + sorted(pixels)[len(pixels) // 2]) / 2
    return [(i % w, i // w) for i, v in enumerate(pixels) if v < cut]


def reads_from_right(screen, *nodes):
    """Asserts that each control's text (and icon) starts at its right edge; a control is a
    node or a (name, extents) pair taken before it went."""
    for node in nodes:
        name, box = node if isinstance(node, tuple) else (node.name, node.extents())
        dots = [x for x, _ in ink(screen, box)]
        assert dots and sum(dots) / len(dots) > box[2] / 2, f"{name!r} sits at the left"


def pointing(screen, box):
    """Which way the chevron drawn in a box of the screen points: "right" or "left". The arms
    of a chevron spread at its open side and meet at its point."""
    dots = ink(screen, box)
    if not dots:
        raise JourneyError(f"no chevron drawn in {box}")
    middle = (min(x for x, _ in dots) + max(x for x, _ in dots)) / 2

    def spread(left):
        ys = [y for x, y in dots if (x < middle) == left]
        mean = sum(ys) / len(ys)
        return sum(abs(y - mean) for y in ys) / len(ys)

    return "right" if spread(True) > spread(False) else "left"


def menu_items(app, names):
    """The open menu's items, as (name, extents) pairs."""
    return [(name, app.find("menu item", name, timeout=10).extents()) for name in names]


def click_at(world, box):
    x, y, w, h = box
    world.xdotool("mousemove", str(x + w // 2), str(y + h // 2), "click", "1")


def right_click(world, node):
    x, y, w, h = node.extents()
    world.xdotool("mousemove", str(x + w // 2), str(y + h // 2), "click", "3")
    return x + w // 2


def month(title):
    """"دی ۱۴۰۵" as a count of months."""
    name, year = title.rsplit(" ", 1)
    return int(latin_digits(year)) * 12 + MONTHS.index(name)


@journey
def main(world, check):
    home, app = signed_in(world)

    with check.case("the account menu reads from the right"):
        account = app.find("push button", re.compile("منوی حساب کاربری$"))
        account.press()
        items = [app.find(name=name, timeout=10) for name in ACCOUNT_ITEMS]
        reads_from_right(world.screenshot("account-menu"), *items)
        world.key("Escape")
        app.check_no_warnings()

    app = world.launch(home, route="/courses")
    card = app.find("push button", COURSE, timeout=20)
    with check.case("a course card's context menu opens leftwards from the pointer and acts"):
        card = app.find("push button", COURSE, timeout=20)
        pointer = right_click(world, card)
        items = menu_items(app, COURSE_ITEMS)
        screen = world.screenshot("card-menu")
        x, _, w, _ = items[0][1]
        mark = world.service.mark()
        click_at(world, items[1][1])  # افزودن به سبد
        world.service.wait_for(r"^POST /api/v1/cart/items 20\d", since=mark)
        right_click(world, app.find("push button", COURSE))
        app.find("menu item", "مشاهده", timeout=10).click(world)
        app.wait_for_location("/courses/robotics-intro")
        reads_from_right(screen, *items)
        assert abs(x + w - pointer) <= 2, f"the menu lies at {x}..{x + w}, the pointer at {pointer}"
        app.check_no_warnings()

    with check.case("the sort menu opens under its box from the right and sorts"):
        if app.location() != "/courses":
            world.key("alt+Left")  # back from the course the card menu opened
            app.wait_for_location("/courses")
        sort = app.find("combo box", "مرتب‌سازی: محبوب‌ترین")
        sort.click(world)
        items = menu_items(app, SORTS)
        screen = world.screenshot("sort-menu")
        box, first = sort.extents(), items[0][1]
        mark = world.service.mark()
        click_at(world, items[1][1])
        app.find("combo box", "مرتب‌سازی: جدیدترین", timeout=10)
        world.service.wait_for(r"^GET /api/v1/courses 200", since=mark)
        app.gone("menu item", SORTS[1], timeout=5)
        reads_from_right(screen, *items)
        # Wider than its box, it reaches out to the left (kept inside the window near its edge).
        assert first[0] < box[0] and abs((box[0] + box[2]) - (first[0] + first[2])) <= 12, \
            f"the menu {first} is not under the box {box} from its right edge"
        app.check_no_warnings()

    with check.case("a part's context menu opens leftwards and opens the part"):
        app = world.launch(home, route="/parts")
        tile = app.find("push button", re.compile("برد آردوینو نانو"), timeout=20)
        pointer = right_click(world, tile)
        view = menu_items(app, ["مشاهده"])
        screen = world.screenshot("part-menu")
        x, _, w, _ = view[0][1]
        click_at(world, view[0][1])
        app.wait_for_location(re.compile(r"^/parts/ZP-"))
        reads_from_right(screen, *view)
        assert abs(x + w - pointer) <= 2, f"the menu lies at {x}..{x + w}, the pointer at {pointer}"
        app.check_no_warnings()

    app = world.launch(home, route="/addresses")
    with check.case("the address form opens in its sheet, right to left"):
        app.find("push button", "افزودن نشانی", timeout=20).press()
        name = app.find("text", "نام گیرنده", timeout=10)
        province = app.find("push button", "استان")
        sheet = app.find("dialog", None)
        sx, _, sw, _ = sheet.extents()
        closer = [b for b in app.all("push button", "بستن") if overlaps(b.extents(), sheet.extents())]
        assert closer and closer[0].extents()[0] > sx + sw / 2, "the sheet's close button is not at the right"
        assert province.extents()[0] > sx + sw / 2, "the province box is not the first from the right"
        toggle = app.find("check box", "نشانی پیش‌فرض من")
        assert toggle.extents()[0] > sx + sw / 2, "the default toggle is not at the right"
        reads_from_right(world.screenshot("address-sheet"), app.find("label", "گیرنده"))
        app.check_no_warnings()

    with check.case("the address form is filled, its sheets pick province and city, and it saves"):
        name.click(world)
        world.type("Mina Rostami")
        app.find("text", "شمارهٔ موبایل").click(world)
        world.type("09127654321")
        province.click(world)
        app.find("push button", "تهران", timeout=10).click(world)
        app.find("push button", "استان تهران", timeout=10)
        app.find("push button", "شهر", timeout=10).click(world)
        app.find("push button", "شهریار", timeout=10).click(world)
        app.find("push button", "شهر شهریار", timeout=10)
        app.find("text", "نشانی پستی").click(world)
        world.type("Valiasr St, No 12")
        app.find("text", "کد پستی").click(world)
        world.type("1434567890")
        mark = world.service.mark()
        app.find("push button", "ذخیره").press()
        sent = world.service.wait_for(r"^POST /api/v1/addresses 201", since=mark)
        for part in ('"Mina Rostami"', '"09127654321"', '"city_id":305', '"Valiasr St, No 12"'):
            assert part in sent, f"the address went as {sent}"
        app.gone("text", "نام گیرنده", timeout=10)
        # The book asks for its list again, the new address in it (the demo's list is fixed).
        world.service.wait_for(r"^GET /api/v1/addresses 200", since=mark)
        app.check_no_warnings()

    app = world.launch(home, route="/profile")
    with check.case("the province drop-down opens from the right and picks by keyboard and mouse"):
        app.find("push button", "ویرایش پروفایل", timeout=20).press()
        box = app.find("push button", re.compile("^استان"), timeout=10)
        box.click(world)
        items = menu_items(app, PROVINCES)
        reads_from_right(world.screenshot("province-menu"), *items)
        world.key("Down", "Down", "Return")
        app.find("push button", "استان " + PROVINCES[1], timeout=10)
        app.gone("menu item", PROVINCES[0], timeout=5)
        app.find("push button", re.compile("^استان")).click(world)
        app.find("menu item", PROVINCES[2], timeout=10).click(world)
        app.find("push button", "استان " + PROVINCES[2], timeout=10)
        world.key("Escape")
        app.check_no_warnings()

    for location, (role, name) in SCROLLED:
        with check.case(f"{location}: the scroll bar covers no content"):
            app = world.launch(home, route=location)
            app.find(role, name, timeout=20)
            bars = [b.extents() for b in app.all("scroll bar") if b.extents()[2] > 0]
            covered = [n for n in app.all() if n.role not in ("scroll bar", "frame", "filler",
                                                              "layered pane", "application")
                       and n.name and any(overlaps(n.extents(), b) for b in bars)]
            assert not covered, f"the scroll bar lies over {covered[:5]}"
            app.check_no_warnings()

    # Still on the wallet, the last of the scrolled pages.
    with check.case("the withdraw dialog opens and closes without a warning"):
        for _ in range(2):  # each opening makes the dialog's controllers anew
            app.find("push button", "انتقال به بانک", timeout=20).press()
            app.find("dialog", None, timeout=10)
            world.key("Escape")
            app.gone("dialog", None, timeout=10)
        app.check_no_warnings()

    with check.case("the month chevrons point and move the way a right-to-left reader goes"):
        app.find("push button", "بازهٔ زمانی").press()
        previous = app.find("push button", "ماه قبل", timeout=10)
        following = app.find("push button", "ماه بعد")
        time.sleep(0.5)  # the dialog's opening transition
        screen = world.screenshot("month-chevrons")
        assert previous.extents()[0] > following.extents()[0], "the previous month is not at the right"
        assert pointing(screen, previous.extents()) == "right", "the previous month's chevron points left"
        assert pointing(screen, following.extents()) == "left", "the next month's chevron points right"
        title = re.compile(rf"^({'|'.join(MONTHS)}) [۰-۹]+$")
        shown = month(app.find("label", title).name)
        previous.click(world)
        wait_until("the previous month", lambda: month(app.find("label", title).name) == shown - 1)
        following.click(world)
        following.click(world)
        wait_until("the next month", lambda: month(app.find("label", title).name) == shown + 1)
        world.key("Escape")
        app.gone("push button", "ماه قبل", timeout=10)
        app.check_no_warnings()

    with check.case("the statement pager's chevrons point and move the way a right-to-left reader goes"):
        if app.all("push button", "ماه قبل", limit=1):
            world.key("Escape")  # the month dialog, left open by a failed case
            app.gone("push button", "ماه قبل", timeout=10)
        world.xdotool("mousemove", "800", "700")
        for _ in range(15):  # down to the pager under the statement
            world.xdotool("click", "5")
        mark = world.service.mark()
        app.find("push button", "صفحهٔ بعد", timeout=10).click(world)
        app.find("label", "صفحهٔ ۲ از ۳", timeout=10)
        world.service.wait_for(r"^GET /api/v1/wallet/transactions 200", since=mark)
        previous = app.find("push button", "صفحهٔ قبل", timeout=10)
        following = app.find("push button", "صفحهٔ بعد")
        time.sleep(0.3)
        screen = world.screenshot("pager-chevrons")
        assert previous.extents()[0] > following.extents()[0], "the previous page is not at the right"
        assert pointing(screen, previous.extents()) == "right", "the previous page's chevron points left"
        assert pointing(screen, following.extents()) == "left", "the next page's chevron points right"
        mark = world.service.mark()
        previous.click(world)
        app.find("label", "صفحهٔ ۱ از ۳", timeout=10)
        world.service.wait_for(r"^GET /api/v1/wallet/transactions 200", since=mark)
        app.check_no_warnings()

    with check.case("a notification that leads somewhere has a chevron pointing ahead, to the left"):
        app.find("push button", re.compile("^اعلان‌ها")).press()
        rows = wait_until("the notifications", lambda: app.all("push button", re.compile("^اعلان(،|$)")))
        time.sleep(0.5)
        screen = world.screenshot("notification-chevrons")
        x, y, _, h = rows[0].extents()
        # The chevron lies at the row's end, the left.
        assert pointing(screen, (x, y, 40, h)) == "left", "the notification's chevron points right"
        world.key("Escape")
        app.check_no_warnings()
