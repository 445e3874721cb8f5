"""Keyboard steps shared by journeys: walking the Tab chain and checking that the focused
control is in sight; and the JSON body of a logged request."""
import json
import time

from zuvo_e2e import JourneyError, _matches, wait_until


def window_box(app):
    """The program window's (x, y, width, height) on the screen."""
    frame = app.find("frame", None)
    return frame.extents()


def in_view(app, node, box=None):
    """Whether the control lies wholly inside the window."""
    x, y, w, h = node.extents()
    wx, wy, ww, wh = box or window_box(app)
    return w > 0 and h > 0 and wx <= x and x + w <= wx + ww and wy <= y and y + h <= wy + wh


def focused(app):
    """The control that has the keyboard focus: the deepest focused one (the focus scopes
    around it report the focus too)."""
    hits = [n for n in app.all() if n.focused]
    return hits[-1] if hits else None


def focused_after(world, app, key, previous=None):
    """Presses `key` and gives the control that then has the focus (another than `previous`
    when the focus moved)."""
    world.key(key)

    def moved():
        node = focused(app)
        if node is None:
            return None
        if previous is not None and node.acc == previous.acc:
            return None
        return node

    try:
        return wait_until(f"the focus to move on {key}", moved, 3, 0.1)
    except JourneyError:
        return focused(app)


def tab_to(world, app, name, limit=60, role=None, key="Tab", keep_in_view=False):
    """Presses Tab until a control named `name` (text, pattern or predicate) has the focus;
    gives it and the (role, name) of every control focused on the way. With keep_in_view each
    focused control must lie inside the window."""
    seen = []
    box = window_box(app) if keep_in_view else None
    node = None
    for _ in range(limit):
        node = focused_after(world, app, key, node)
        if node is None:
            continue
        seen.append((node.role, node.name))
        if keep_in_view and not in_view(app, node, box):
            time.sleep(0.4)  # a scroll still running
            if not in_view(app, node, box):
                raise JourneyError(f"Tab left the focus out of sight on {node} at "
                                   f"{node.extents()} (the window is {box})")
        if _matches(name, node.name) and (role is None or node.role == role):
            return node, seen
    raise JourneyError(f"{limit} presses of {key} never reached {name!r}; the focus went "
                       f"through {seen}")


def order_of(seen, names):
    """The positions in `seen` (role, name pairs) of the first control with each name."""
    out = []
    for want in names:
        index = next((i for i, (_, n) in enumerate(seen) if _matches(want, n)), None)
        if index is None:
            raise JourneyError(f"Tab never reached {want!r}; it went through {seen}")
        out.append(index)
    return out


def sent_json(line):
    """The JSON body the service logged with a request ("POST /path 201 {...}")."""
    parts = line.split(" ", 3)
    if len(parts) < 4:
        raise JourneyError(f"the request carried no body: {line}")
    return json.loads(parts[3])
