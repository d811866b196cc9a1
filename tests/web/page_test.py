#!/usr/bin/env python3
"""The web page in a real browser: pitchquiz-leaderboard --web serves the page
and the board on loopback, headless Chromium loads it and a player's steps
are checked: the menu shows in its colours, a touch accepts the consent, the
free pack opens, the cards are still in the collection after a reload (the
browser's storage), a score sent from the page is on the server (from a page
of its own origin and of another one), and a page from a plain static server
keeps its board in the browser.

Usage: page_test.py SERVER WEB_DIR ASSETS_DIR OUT_DIR [GAME]
With GAME (the desktop executable) it also prints the desktop's start beside
the page's, measured in the same run. Exit 77 (skipped) when Chromium or the web build is not there."""

import json
import os
import select
import shutil
import subprocess
import sys
import tempfile
import time
import socket
import urllib.parse
import urllib.request
import zlib

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from devtools import Browser, BrowserError  # noqa: E402

CHROMIUM = os.environ.get("PQ_CHROMIUM", "/usr/bin/chromium")
SKIP = 77
WIDTH, HEIGHT = 412, 732  # a phone's viewport, portrait


def skip(why):
    # CI builds the page on purpose: there a missing piece is a failure, not a skip.
    if os.environ.get("PQ_WEB_TEST_REQUIRED") == "1":
        print(f"page_test: cannot run: {why}")
        sys.exit(1)
    print(f"page_test: skipped: {why}")
    sys.exit(SKIP)


def read_png(path):
    """(width, height, rows of (r, g, b)) of an 8-bit RGB or RGBA PNG, as Chromium writes them."""
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, idat, width, height, kind = 8, b"", 0, 0, 0
    while pos < len(data):
        length = int.from_bytes(data[pos:pos + 4], "big")
        tag, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if tag == b"IHDR":
            width, height = int.from_bytes(body[0:4], "big"), int.from_bytes(body[4:8], "big")
            depth, kind, interlace = body[8], body[9], body[12]
            assert depth == 8 and kind in (2, 6) and interlace == 0, "an unexpected PNG layout"
        elif tag == b"IDAT":
            idat += body
    raw = zlib.decompress(idat)
    bpp = 4 if kind == 6 else 3
    stride = width * bpp
    rows, prev, at = [], bytearray(stride), 0
    for _ in range(height):
        kind_of_filter, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            left = line[i - bpp] if i >= bpp else 0
            up, up_left = prev[i], prev[i - bpp] if i >= bpp else 0
            if kind_of_filter == 1:
                line[i] = (line[i] + left) & 255
            elif kind_of_filter == 2:
                line[i] = (line[i] + up) & 255
            elif kind_of_filter == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind_of_filter == 4:
                p = left + up - up_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - up_left)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else up_left)) & 255
        rows.append([tuple(line[x * bpp:x * bpp + 3]) for x in range(width)])
        prev = line
    return width, height, rows


def share_near(rows, colour, tolerance=24):
    """The share of pixels within `tolerance` of `colour` on each channel."""
    total = near = 0
    for row in rows:
        for pixel in row:
            total += 1
            if all(abs(a - b) <= tolerance for a, b in zip(pixel, colour)):
                near += 1
    return near / max(1, total)


class Page:
    """The game in the browser, driven by touches and by scripts run in the page."""

    def __init__(self, browser):
        self.browser = browser

    def wait_started(self, timeout=90):
        self.browser.wait_for("window.Module && Module.pqShownAt !== null", timeout=timeout)

    def script(self, text):
        """Runs a script in the page; (status, message)."""
        expression = ("(() => { const s = Module.ccall('pq_run_script', 'number', ['string'], [%s]);"
                      " return [s, UTF8ToString(Module._pq_script_message())]; })()" % json.dumps(text))
        return tuple(self.browser.evaluate(expression))

    def run(self, text, what):
        status, message = self.script(text)
        if status != 0:
            raise AssertionError(f"{what}: {message}")

    def until(self, check, what, timeout=30):
        """Repeats an `expect` line, letting the browser run in between, until it holds."""
        deadline = time.monotonic() + timeout
        while True:
            status, message = self.script(check)
            if status == 0:
                return
            if time.monotonic() > deadline:
                raise AssertionError(f"{what}: {message}")
            self.browser.pump(0.2)

    def settle_storage(self):
        failed = self.browser.evaluate("Module.pqStorage.settled().then(() => Module.pqStorage.failed)")
        assert failed is None, f"the data folder was not stored: {failed}"


def seed_board(work):
    """A full board (25 entries) whose three lowest are 4, 5 and 6: after the test's
    entry of 999 and its first score of 20, its second 20 is still above the lowest
    one shown, so the game offers to send it."""
    scores = [4, 5, 6] + [30 + 10 * i for i in range(22)]
    names = [f"House {i:02d}" for i in range(len(scores))]
    board = {"zan21": {n: {"id": "house", "username": n, "score": sc} for n, sc in zip(names, scores)}}
    path = os.path.join(work, "board.json")
    with open(path, "w") as out:
        json.dump(board, out)
    return path


def start_server(binary, web_dir, work):
    """The server on a free port, named beforehand for --allow-origin (tried again
    on another when a program on this shared machine took it meanwhile)."""
    port_file = os.path.join(work, "port")
    for _ in range(3):
        log = open(os.path.join(work, "server.log"), "w")
        port = free_port()
        server = subprocess.Popen([binary, "--listen", f"127.0.0.1:{port}", "--port-file", port_file,
                                   "--allow-origin", f"http://localhost:{port}", "--store",
                                   "sqlite:" + os.path.join(work, "board.db"), "--init", seed_board(work),
                                   "--web", web_dir, "--access-log", os.path.join(work, "access.log")],
                                  stdout=log, stderr=log)
        deadline = time.monotonic() + 20
        while not os.path.exists(port_file) or not open(port_file).read().strip():
            if server.poll() is not None or time.monotonic() > deadline:
                break
            time.sleep(0.02)
        else:
            return server, int(open(port_file).read())
        if server.poll() is None:
            server.kill()
            server.wait()
    raise AssertionError("the server did not start: " + open(os.path.join(work, "server.log")).read())


def main():
    if len(sys.argv) not in (5, 6):
        print(__doc__)
        return 2
    server_binary, web_dir, assets, out_dir = sys.argv[1:5]
    game = sys.argv[5] if len(sys.argv) == 6 else None
    if not os.access(CHROMIUM, os.X_OK):
        skip(f"no browser at {CHROMIUM} (tools/setup/web-deps.sh installs Debian's chromium)")
    for name in ("index.html", "pitchquiz.js", "pitchquiz.wasm", "pitchquiz.data"):
        if not os.path.isfile(os.path.join(web_dir, name)):
            skip(f"no web build in {web_dir} ({name} missing): see docs/web.md")
    os.makedirs(out_dir, exist_ok=True)
    work = tempfile.mkdtemp(prefix="pq-web-test-")
    server, port = start_server(server_binary, web_dir, work)
    origin = f"http://127.0.0.1:{port}"
    browser = Browser(CHROMIUM, WIDTH, HEIGHT)
    try:
        page = Page(browser)
        # The menu, as a first start shows it: the consent panel over the home panel.
        started = time.monotonic()
        browser.navigate(origin + "/?args=--seed%203")
        page.wait_started()
        # performance.now() counts from the navigation's start.
        shown_ms, script_ms = browser.evaluate("[Module.pqShownAt, Module.pqShownAt - Module.pqStarted]")
        del started
        assert browser.evaluate("Module.pqBoardUrl") == origin, "the page uses its own server's board"
        page.run("wait 0.5\nexpect Menu/panelGDPR active", "the consent panel")
        shot = os.path.join(out_dir, "web-menu.png")
        browser.screenshot(shot)
        width, height, rows = read_png(shot)
        assert (width, height) == (WIDTH, HEIGHT), f"the screenshot is {width}x{height}"
        # The style's colours: the accept button's green, the coins' gold, the pitch green.
        accept, gold, pitch = share_near(rows, (0x3D, 0xDC, 0x84)), share_near(rows, (0xFF, 0xC8, 0x3D)), \
            share_near(rows, (0x0B, 0x3D, 0x2E), 40)
        assert accept > 0.01, f"the accept button's green covers {accept:.3%}"
        assert gold > 0.0005, f"the gold covers {gold:.3%}"
        assert pitch > 0.02, f"the pitch green covers {pitch:.3%}"
        # The page fills the viewport: the canvas is the viewport's size, in device pixels.
        size = browser.evaluate("[Module.canvas.width, Module.canvas.height, innerWidth, innerHeight]")
        assert size[0] == size[2] and size[1] == size[3], f"canvas and viewport: {size}"

        # A turned or resized screen: the canvas follows the viewport.
        browser.call("Emulation.setDeviceMetricsOverride", width=360, height=640, deviceScaleFactor=2, mobile=True)
        browser.pump(0.5)
        resized = browser.evaluate("[Module.canvas.width, Module.canvas.height, innerWidth, innerHeight]")
        assert resized == [720, 1280, 360, 640], f"canvas and viewport after a resize (at 2 pixels a point): {resized}"
        browser.call("Emulation.setDeviceMetricsOverride", width=WIDTH, height=HEIGHT, deviceScaleFactor=1,
                     mobile=True)
        browser.pump(0.5)
        assert browser.evaluate("[Module.canvas.width, Module.canvas.height]") == [WIDTH, HEIGHT]

        # A finger on ACCEPT: the touch goes through the browser, SDL and the game's input.
        x, y = accept_button_point(rows)
        browser.tap(x, y)
        page.until("expect Menu/panelGDPR inactive", "the touch accepted the consent", timeout=10)

        # The free pack, opened as the docs' script does it.
        page.run("wait 1\ntap Menu/Paneles/pPrincipal/btnPackOpener\nwait 1.5\n"
                 "tap Menu/Paneles/pPackOpener/Sobres/Sobre0\nwait 1\n"
                 "tap Menu/Paneles/pPackOpener/panelAnuncio/Abrir\nwait 8",
                 "opening the free pack")
        page.run("expect Menu/Paneles/pPackOpener/pPackResultado scale 1 1", "the pack's result")
        reveal = "Menu/Paneles/pPackOpener/pPackResultado/pEspecialPlayer"
        if page.script(f"expect {reveal} active")[0] == 0:  # a special card drawn: its reveal first
            page.run(f"tap {reveal}/btnContinuar\nwait 2", "past the special card's reveal")
        page.run("tap Menu/Paneles/pPackOpener/pPackResultado/buttonsPanel/MisCartas\nwait 1.5", "the collection")
        status, items = page.script("expect Menu/Paneles/pItems/txtTotalItems text \"0 ITEMS\"")
        assert status == 1, "the collection has the pack's cards"
        total = items.split("\"")[-2] if "\"" in items else items
        page.settle_storage()
        browser.screenshot(os.path.join(out_dir, "web-collection.png"))

        # A reload: the profile comes back from the browser's storage.
        browser.reload()
        browser.pump(0.5)
        page.wait_started()
        page.run("wait 0.5\nexpect Menu/panelGDPR inactive", "the consent is remembered")
        page.run("tap Menu/menuBottom/btnItems\nwait 1.5", "the collection after the reload")
        page.run(f"expect Menu/Paneles/pItems/txtTotalItems text \"{total}\"", "the same cards after the reload")

        # The settings try the server's address (a second connection beside the
        # board's, closed after the answer); the board's own stream goes on.
        page.run(f"tap Menu/TopBar/btnAjustes\nwait 1\ntap Menu/panelAjustes/Tarjeta/txtUrl\ntype \"{origin}\"\n"
                 "tap Menu/panelAjustes/Tarjeta/btnProbar", "trying the address")
        page.until("expect Menu/panelAjustes/Tarjeta/txtResultado text \"Connected\"", "the address tried", 15)
        page.run("tap Menu/panelAjustes/Tarjeta/btnCerrar\nwait 1\ntap Menu/menuBottom/btnRanking\nwait 1.5",
                 "the ranking")
        page.until("expect Menu/Paneles/pRanking/Tabla/Estado text \"LIVE\"", "the board live", 15)
        put_entry(origin, "Probe Pat", 999)
        page.until("expect Menu/Paneles/pRanking/Tabla/Lista/Filas/Fila1/Usuario text \"Probe Pat\"",
                   "a new best on the server reaches the open board", 15)

        # A score from the page reaches the server: the guess game, lost at 20 points.
        send_score(browser, page, origin + "/?args=--scene%201%20--seed%205", "Web Wendy", real_keys=True)
        check_entry(origin, "Web Wendy")
        # The same from a page of another origin (localhost is not 127.0.0.1 to a
        # browser) that the server allows: its stream and its write cross origins.
        other = f"http://localhost:{port}"
        send_score(browser, page, f"{other}/?board={origin}&args=--scene%201%20--seed%205", "Cross Carla")
        assert browser.evaluate("window.location.origin") == other
        check_entry(origin, "Cross Carla")
        # From a plain static server, with no board named: the board is kept in the browser.
        # (On a free port it picks itself and names: a port chosen beforehand
        # could be taken meanwhile by another program on a shared machine.)
        static = subprocess.Popen([sys.executable, "-u", "-m", "http.server", "0", "--bind", "127.0.0.1",
                                   "--directory", web_dir], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                  text=True)
        try:
            static_port = static_server_port(static)
            send_score(browser, page, f"http://127.0.0.1:{static_port}/?args=--scene%201%20--seed%205", "Local Lou")
            assert browser.evaluate("Module.pqBoardUrl") == "", "no board server found beside a static page"
            page.settle_storage()
            stored = browser.evaluate("JSON.parse(new TextDecoder().decode("
                                      "FS.readFile('/pitchquiz/data/leaderboard.json'))).zan21['Local Lou']")
            assert stored and stored.get("score") == 20, f"the browser's own board: {stored}"
        finally:
            static.terminate()
            static.wait(timeout=10)
        print(f"page_test: passed; the collection after the reload: {total}")
        print(f"page_test: first menu frame {shown_ms:.0f} ms after the navigation began "
              f"({script_ms:.0f} ms after the page's first script)")
        if game:
            print(f"page_test: the desktop game's start to its first menu frame drawn: {desktop_start_ms(game, work):.0f} ms")
        return 0
    except (AssertionError, BrowserError) as error:
        print(f"page_test: FAILED: {error}")
        print("browser console:\n  " + "\n  ".join(browser.console[-30:]))
        browser.screenshot(os.path.join(out_dir, "web-failure.png"))
        return 1
    finally:
        browser.close()
        server.terminate()
        server.wait(timeout=15)
        shutil.rmtree(work, ignore_errors=True)


def send_score(browser, page, url, name, real_keys=False):
    """Loses a guess game at 20 points on the page at `url` and sends the score as `name`,
    typed by the browser's key events and text input (`real_keys`) or by the script."""
    browser.navigate(url)
    page.wait_started()
    live = "expect Guess/panelFin/pBottomRanking/Texto text \"TOP 25 · LIVE\""
    page.until(live, f"the board is live ({url})", timeout=30)
    page.run("tap Guess/Opciones/opcJugador0\nwait 1.3\ntap Guess/panelResultado/btnContinuar\nwait 2",
             "a right answer")
    page.run("tap Guess/Opciones/opcJugador0\nwait 1.3\n"
             "expect Guess/panelFin/pFinInsider/txtScoreFin text \"20\"\n"
             "expect Guess/panelFin/pFinInsider/panelRecord active", "the game lost at 20")
    field = "Guess/panelFin/pFinInsider/panelRecord/txtArea"
    if real_keys:
        page.run(f"tap {field}\nframes 2", "the name field")
        browser.pump(0.3)
        assert browser.evaluate("document.activeElement.id") == "keyboard", "a focused field takes the page's focus"
        first, rest = name.split(" ", 1)
        browser.call("Input.insertText", text=first + " ")  # as an on-screen keyboard commits a word
        for ch in rest:  # as a hardware keyboard types
            browser.call("Input.dispatchKeyEvent", type="keyDown", key=ch, text=ch, unmodifiedText=ch)
            browser.call("Input.dispatchKeyEvent", type="keyUp", key=ch)
        browser.pump(0.3)
        page.run(f"expect {field} text \"{name}\"", "the name as typed")
        page.run("tap Guess/panelFin/pFinInsider/panelRecord/btnComprobar", "the name")
    else:
        page.run(f"tap {field}\ntype \"{name}\"\n"
                 "tap Guess/panelFin/pFinInsider/panelRecord/btnComprobar", "the name")
    page.until("expect Guess/panelFin/pFinInsider/panelRecord/btnEnviar active", "the name accepted", 20)
    # SEND takes a tap once the server has accepted the name: tapped until the
    # note says something else than its offer.
    offer = "expect Guess/panelFin/pFinInsider/panelRecord/Nota text \"Put your score on the online leaderboard\""
    for _ in range(60):
        page.script("tap Guess/panelFin/pFinInsider/panelRecord/btnEnviar\nframes 2")
        if page.script(offer)[0] != 0:
            break
        browser.pump(0.25)
    page.until("expect Guess/panelFin/pFinInsider/panelRecord/Nota text \"Sent to the leaderboard\"",
               f"the score sent ({url})", timeout=20)


def put_entry(origin, name, score):
    """Writes a board entry as another install would (its own token)."""
    body = json.dumps({"id": "page-test", "username": name, "score": score}).encode()
    url = f"{origin}/zan21/{urllib.parse.quote(name)}.json?auth=page-test-token-0123456789"
    request = urllib.request.Request(url, data=body, method="PUT", headers={"Content-Type": "application/json"})
    with urllib.request.urlopen(request) as answer:
        assert answer.status == 200, answer.status


def check_entry(origin, name):
    with urllib.request.urlopen(origin + "/zan21/" + urllib.parse.quote(name) + ".json") as answer:
        entry = json.loads(answer.read())
    assert entry and entry.get("score") == 20 and entry.get("username") == name, f"{name} on the server: {entry}"


def static_server_port(server, timeout=10):
    """The port `python3 -m http.server 0` says it serves on ("Serving HTTP on ... port N ...")."""
    ready, _, _ = select.select([server.stdout], [], [], timeout)
    line = server.stdout.readline() if ready else ""
    words = line.split()
    if "port" not in words:
        raise AssertionError(f"the static server did not start: {line!r}")
    return int(words[words.index("port") + 1])


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def desktop_start_ms(game, work):
    """The desktop game's run from its start to the first menu frame drawn and written (headless)."""
    data = os.path.join(work, "desktop")
    os.makedirs(data, exist_ok=True)
    began = time.monotonic()
    subprocess.run([game, "--headless", "--mute", "--data-dir", data, "--frames", "1", "--screenshot",
                    os.path.join(work, "desktop.png")], check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    return (time.monotonic() - began) * 1000


def accept_button_point(rows):
    """The centre of the largest run of the accept button's green (CSS pixels at scale 1)."""
    xs, ys = [], []
    for y, row in enumerate(rows):
        for x, pixel in enumerate(row):
            if all(abs(a - b) <= 24 for a, b in zip(pixel, (0x3D, 0xDC, 0x84))):
                xs.append(x)
                ys.append(y)
    assert xs, "no accept button on the screen"
    xs.sort()
    ys.sort()
    return xs[len(xs) // 2], ys[len(ys) // 2]


if __name__ == "__main__":
    sys.exit(main())
