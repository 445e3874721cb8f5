"""The course page's tabs show what they name, and a part added from its page reloads the
cart that the sidebar's badge counts."""
import re

from zuvo_e2e import JourneyError, journey, latin_digits, signed_in, wait_until

COURSE = "/courses/robotics-intro"


def open_tab(world, app, name):
    """Presses the tab (the page scrolled back to its top) and scrolls its body into view."""
    world.xdotool("mousemove", "700", "500", "click", "--repeat", "12", "4")
    tab = app.find("page tab", name, timeout=20)
    x, y, w, h = tab.extents()
    tab.press()
    world.xdotool("mousemove", str(x + w // 2), str(y - 40), "click", "--repeat", "12", "5")


def cart_badge(app):
    """The count on the sidebar's cart badge, as its row announces it (0: no badge)."""
    row = app.find("push button", re.compile("^سبد خرید"), timeout=10)
    if row.name == "سبد خرید":
        return 0
    counted = re.fullmatch(r"سبد خرید، ([۰-۹]+) کالا در سبد خرید", row.name)
    assert counted, f"the cart row is announced as {row.name!r}"
    return int(latin_digits(counted.group(1)))


def badge_counts(app, count):
    try:
        wait_until(f"the cart badge to count {count}", lambda: cart_badge(app) == count, 20)
    except JourneyError as e:
        raise JourneyError(f"{e} (it counts {cart_badge(app)})") from None


@journey
def main(world, check):
    home, app = signed_in(world, "/courses", shows=None)

    with check.case("the reviews tab shows the course's reviews"):
        app.find("push button", re.compile("رباتیک مقدماتی"), timeout=20).press()
        app.wait_for_location(COURSE)
        mark = world.service.mark()
        open_tab(world, app, re.compile("^نظرات"))
        app.wait_for_location(COURSE + "?tab=reviews")
        world.service.wait_for(r"^GET /api/v1/courses/robotics-intro/reviews", since=mark)
        app.find("label", "مریم کاظمی", timeout=20)
        app.check_no_warnings()

    with check.case("the about tab shows the course's instructor"):
        open_tab(world, app, "معرفی")
        app.wait_for_location(COURSE + "?tab=about")
        app.find("label", "مهندس نیما رضایی", timeout=20)
        app.check_no_warnings()

    with check.case("a part added from its page reloads the sidebar's cart, whose badge counts it"):
        app = world.launch(home, route="/parts/ZP-102")
        app.find("label", "برد آردوینو نانو", timeout=20)
        cart = world.demo_answer("GET", "/api/v1/cart")
        before = len(cart["body"]["data"]["items"])
        badge_counts(app, before)
        # From now on the service's cart holds the part too; the add's own answer does not.
        added = dict(cart["body"]["data"]["items"][-1], id=904, type="part", qty=1,
                     is_available=True, purchasable_id=102, slug="zp-102",
                     name="برد آردوینو نانو", stock_state="in_stock")
        cart["body"]["data"]["items"].append(added)
        cart["body"]["data"]["items_count"] = before + 1
        world.answer("GET", "/api/v1/cart", cart)
        mark = world.service.mark()
        app.find("push button", re.compile("^افزودن به سبد")).press()
        world.service.wait_for(r"^POST /api/v1/cart/items 20\d", since=mark)
        world.service.wait_for(r"^GET /api/v1/cart 200", since=mark)
        badge_counts(app, before + 1)
        app.check_no_warnings()
