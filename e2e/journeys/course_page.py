"""The course page's tabs show what they name, and a part added from its page reloads the
cart that the sidebar's badge counts."""
import re

from zuvo_e2e import journey, signed_in

COURSE = "/courses/robotics-intro"


def open_tab(world, app, name):
    """Presses the tab (the page scrolled back to its top) and scrolls its body into view."""
    world.xdotool("mousemove", "700", "500", "click", "--repeat", "12", "4")
    tab = app.find("push button", name, timeout=20)
    x, y, w, h = tab.extents()
    tab.press()
    world.xdotool("mousemove", str(x + w // 2), str(y - 40), "click", "--repeat", "12", "5")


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

    with check.case("a part added from its page reloads the sidebar's cart"):
        app = world.launch(home, route="/parts/ZP-102")
        app.find("label", "برد آردوینو نانو", timeout=20)
        mark = world.service.mark()
        app.find("push button", re.compile("^افزودن به سبد")).press()
        world.service.wait_for(r"^POST /api/v1/cart/items 20\d", since=mark)
        world.service.wait_for(r"^GET /api/v1/cart 200", since=mark)
        app.find("push button", re.compile("^سبد خرید"))
        app.check_no_warnings()
