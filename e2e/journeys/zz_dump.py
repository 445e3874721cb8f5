import re,sys
from zuvo_e2e import journey, signed_in
@journey
def main(world, check):
    home, app = signed_in(world, "/profile", shows=None)
    import time; time.sleep(8)
    for n in app.all():
        if n.name or n.role in ("page tab","push button"):
            print(n.role, "|", n.name, "|", n.enabled)
