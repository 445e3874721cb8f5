"""A stand-in desktop notification service for the journeys, on the world's session bus.

It owns org.freedesktop.Notifications, answers what a notifying program asks (server
information, capabilities, Notify), keeps each toast, and clicks one when the journey asks,
as a person clicking the toast would (the ActionInvoked signal with "default").

    from desktop_notifications import NotificationService

    toasts = NotificationService(world)          # before the program starts
    toast = toasts.wait_for(lambda t: t["summary"] == "پیام تازه از پشتیبانی")
    toasts.click(toast)

Run as a script it is the service itself: `python3 desktop_notifications.py LOG`, one JSON
line a toast in LOG, "ready" on its output once it owns the name.
"""

import atexit
import json
import os
import subprocess
import sys

NAME = "org.freedesktop.Notifications"
PATH = "/org/freedesktop/Notifications"
# The journey's own interface beside the service's: click a toast by its id.
TEST_INTERFACE = "org.zuvo.TestNotifications"

INTROSPECTION = f"""<node>
  <interface name="{NAME}">
    <method name="GetServerInformation">
      <arg direction="out" type="s"/><arg direction="out" type="s"/>
      <arg direction="out" type="s"/><arg direction="out" type="s"/>
    </method>
    <method name="GetCapabilities"><arg direction="out" type="as"/></method>
    <method name="Notify">
      <arg type="s"/><arg type="u"/><arg type="s"/><arg type="s"/><arg type="s"/>
      <arg type="as"/><arg type="a{{sv}}"/><arg type="i"/><arg direction="out" type="u"/>
    </method>
    <method name="CloseNotification"><arg type="u"/></method>
    <signal name="ActionInvoked"><arg type="u"/><arg type="s"/></signal>
    <signal name="NotificationClosed"><arg type="u"/><arg type="u"/></signal>
  </interface>
  <interface name="{TEST_INTERFACE}">
    <method name="Click"><arg type="u"/></method>
  </interface>
</node>"""


def serve(log_path):
    from gi.repository import Gio, GLib

    node = Gio.DBusNodeInfo.new_for_xml(INTROSPECTION)
    state = {"next": 0}

    def on_call(connection, sender, path, interface, method, params, invocation):
        if method == "GetServerInformation":
            invocation.return_value(GLib.Variant("(ssss)", ("zuvo-e2e", "zuvo", "1", "1.2")))
        elif method == "GetCapabilities":
            invocation.return_value(GLib.Variant("(as)", (["actions", "body"],)))
        elif method == "Notify":
            app, _replaces, _icon, summary, body, actions, _hints, _timeout = params.unpack()
            state["next"] += 1
            with open(log_path, "a", encoding="utf-8") as f:
                f.write(json.dumps({"id": state["next"], "app": app, "summary": summary,
                                    "body": body, "actions": list(actions)},
                                   ensure_ascii=False) + "\n")
            invocation.return_value(GLib.Variant("(u)", (state["next"],)))
        elif method == "CloseNotification":
            invocation.return_value(None)
        elif method == "Click":
            (toast,) = params.unpack()
            connection.emit_signal(None, PATH, NAME, "ActionInvoked",
                                   GLib.Variant("(us)", (toast, "default")))
            invocation.return_value(None)

    def on_bus(connection, _name):
        for interface in node.interfaces:
            connection.register_object(PATH, interface, on_call, None, None)

    def on_name(_connection, _name):
        print("ready", flush=True)

    def on_lost(_connection, _name):
        print("lost the name", flush=True)
        loop.quit()

    loop = GLib.MainLoop()
    Gio.bus_own_name(Gio.BusType.SESSION, NAME, Gio.BusNameOwnerFlags.NONE, on_bus, on_name,
                     on_lost)
    loop.run()


class NotificationService:
    """The service, started on the world's session bus (this process's bus once the world
    runs); stopped with the journey."""

    def __init__(self, world):
        from zuvo_e2e import JourneyError
        self.world = world
        self.log = os.path.join(world.dir, "toasts.jsonl")
        open(self.log, "w").close()
        self._errors = open(os.path.join(world.dir, "notification-service.log"), "w")
        self.proc = subprocess.Popen([sys.executable, os.path.abspath(__file__), self.log],
                                     stdout=subprocess.PIPE, stderr=self._errors, text=True,
                                     stdin=subprocess.DEVNULL, start_new_session=True)
        atexit.register(self.stop)
        if self.proc.stdout.readline().strip() != "ready":
            raise JourneyError("the notification service did not start (see "
                               "notification-service.log)")

    def toasts(self):
        with open(self.log, encoding="utf-8") as f:
            return [json.loads(line) for line in f if line.strip()]

    def wait_for(self, match, timeout=15.0):
        """The first toast shown for which match(toast) holds; a toast is a dict of id, app,
        summary, body and actions."""
        from zuvo_e2e import JourneyError, wait_until
        try:
            return wait_until("a toast", lambda: next((t for t in self.toasts() if match(t)),
                                                       None), timeout)
        except JourneyError as e:
            raise JourneyError(f"{e}; shown: {self.toasts()}") from None

    def click(self, toast):
        subprocess.run(["gdbus", "call", "--session", "--dest", NAME, "--object-path", PATH,
                        "--method", f"{TEST_INTERFACE}.Click", str(toast["id"])],
                       check=True, capture_output=True, timeout=10)

    def stop(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(5)
            except subprocess.TimeoutExpired:
                self.proc.kill()


if __name__ == "__main__":
    serve(sys.argv[1])
