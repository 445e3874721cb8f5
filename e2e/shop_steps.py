"""Steps shared by the shop, checkout, orders, parts and wallet journeys: what the service
received, the control in the same row as another, and keys pressed on a control."""
import json
import re

from zuvo_e2e import JourneyError, wait_until


def body(line):
    """The JSON body a service log line carried ("POST /api/v1/x 201 ?q=1 {...}"), or None."""
    match = re.match(r"^\S+ \S+ \d+ (?:\?\S* )?(.*)$", line)
    if not match:
        return None
    try:
        return json.loads(match.group(1))
    except ValueError:
        return None


def sent(world, pattern, since, timeout=15.0):
    """The body of the first request after `since` whose line matches `pattern`."""
    found = body(world.service.wait_for(pattern, since=since, timeout=timeout))
    if found is None:
        raise JourneyError(f"the request {pattern!r} carried no JSON body")
    return found


def query(world, path, since, *parts, timeout=15.0):
    """The first GET of `path` after `since` whose query holds every one of `parts` (as sent,
    percent-encoded); the service logs a query after the status."""
    return world.service.wait_for(
        rf"^GET {re.escape(path)} \d+ \?" + "".join(rf"(?=\S*{re.escape(p)})" for p in parts),
        since=since, timeout=timeout)


def count(world, pattern, since):
    rx = re.compile(pattern)
    return sum(1 for line in world.service.requests(since) if rx.search(line))


def middle(node):
    x, y, w, h = node.extents()
    return x + w / 2, y + h / 2


def in_row_of(app, anchor, role, name):
    """The control of that role and name whose middle lies in the row of `anchor` (a title),
    the nearest one across."""
    _, ay, _, ah = anchor.extents()
    ax, _ = middle(anchor)
    hits = [n for n in app.all(role, name) if ay <= middle(n)[1] <= ay + ah + 40]
    if not hits:
        raise JourneyError(f"no {role} {name!r} in the row of {anchor}")
    return min(hits, key=lambda n: abs(middle(n)[0] - ax))


def press_keys(world, app, node, *keys):
    """Gives `node` the keyboard focus through assistive technology, then presses `keys`."""
    for _ in range(3):
        node.focus()
        try:
            wait_until(f"the focus on {node}", lambda: node.focused, 3, 0.1)
            break
        except JourneyError:
            continue
    if not node.focused:
        raise JourneyError(f"{node} takes no focus (it is on {app.focused()})")
    world.key(*keys)


def focused_control(app):
    """The innermost control with the keyboard focus (a dialog holding it is focused too)."""
    found = [n for n in app.all() if n.focused]
    return found[-1] if found else None


def focused_name(app):
    node = focused_control(app)
    return node.name if node else None


def wait_focus(app, name, timeout=5.0):
    """Waits for the control named `name` (text or regular expression) to have the focus."""
    def probe():
        current = focused_name(app)
        if isinstance(name, re.Pattern):
            return current is not None and name.search(current)
        return current == name

    try:
        wait_until(f"the focus on {name!r}", probe, timeout, 0.2)
    except JourneyError as e:
        raise JourneyError(f"{e} (it is on {focused_name(app)!r})") from None


def enabled_button(app, name):
    """Whether a push button of that name shows and can be pressed."""
    return any(n.role == "push button" and n.enabled for n in app.all(None, name))


def wheel_to(world, app, over, role, name, steps=12):
    """Turns the mouse wheel over the control `over` until a control of that role and name
    shows (a list that scrolls by itself leaves what is out of view unshown)."""
    x, y, w, h = over.extents()
    world.xdotool("mousemove", str(x + w // 2), str(y + h // 2))
    for _ in range(steps):
        found = app.all(role, name, limit=1)
        if found:
            return found[0]
        world.xdotool("click", "5")
    return app.find(role, name, timeout=2)
