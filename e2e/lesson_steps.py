"""Steps shared by the journeys of the lesson player: the video's keyboard focus, its clock,
its pictures and what the service received of its stream."""
import re

from zuvo_e2e import JourneyError, played_seconds, wait_until

VIDEO = "ویدیوی درس"
# Every request of a streamed or an offline lesson's media.
MEDIA = re.compile(r"^GET /media/(stream|offline)/")


def focus_video(world, app, key="Tab", presses=60):
    """Presses Tab (or `key`) until the video surface holds the keyboard focus (the player's
    keys act there); gives the surface."""
    video = app.find("push button", VIDEO, timeout=30)
    for _ in range(presses):
        if video.focused:
            return video
        world.key(key)
        video = app.find("push button", VIDEO)
    if not video.focused:
        raise JourneyError(f"{presses} presses of {key} never reach the video "
                           f"(the focus is on {app.focused()})")
    return video


def clock_at(app, seconds, timeout=10, what=None):
    """Waits for the player's clock to show `seconds` (a number, or a predicate of it, then
    described by `what`); gives what it shows."""
    want = seconds if callable(seconds) else (lambda s: s == seconds)
    what = what or f"at {seconds} s"
    try:
        wait_until(f"the clock {what}", lambda: want(played_seconds(app)), timeout, 0.2)
    except JourneyError as e:
        raise JourneyError(f"{e} (it shows {played_seconds(app)} s)") from None
    return played_seconds(app)


def frame(world, node, name="video"):
    """What the control shows on the screen, as a picture."""
    x, y, w, h = node.extents()
    return world.screenshot(name).crop((x, y, x + w, y + h))


def media_requests(world, since):
    """The lesson media the service was asked for since the mark."""
    return [line for line in world.service.requests(since) if MEDIA.search(line)]


def tab_to(world, app, name, presses=12, key="Tab"):
    """Presses Tab (or `key`) until the button `name` holds the focus; gives it."""
    for _ in range(presses):
        button = app.find("push button", name)
        if button.focused:
            return button
        world.key(key)
    button = app.find("push button", name)
    if not button.focused:
        raise JourneyError(f"{presses} presses of {key} never reach {name!r}")
    return button


def open_menu(world, app, title):
    """From the focused video: Tab to the controls' menu chip `title` and open it with Return;
    gives the chip and the menu's items."""
    chip = tab_to(world, app, title)
    world.key("Return")
    items = wait_until(f"the {title!r} menu", lambda: app.all("menu item"), 10, 0.2)
    return chip, items


def choose(world, app, name, presses=8):
    """In the open menu: Down until the item `name` holds the focus, then Return."""
    for _ in range(presses):
        world.key("Down")
        item = app.find("menu item", name, timeout=5)
        if item.focused:
            world.key("Return")
            app.gone("menu item", name, timeout=10)
            return
    raise JourneyError(f"{presses} presses of Down never reach {name!r}")
