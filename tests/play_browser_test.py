#!/usr/bin/env python3
"""The player's page in a real browser: headless Chromium driven by Selenium against play_harness,
which serves a game and takes the host's actions on its standard input.

    play_browser_test.py PATH/TO/play_harness

Exits 77 (CTest's SKIP_RETURN_CODE) when Chromium, its driver or Selenium is missing.
"""

import json
import os
import queue
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import traceback

SKIP = 77
CHROMIUM = ("/usr/bin/chromium", "/usr/bin/chromium-browser", "/usr/bin/google-chrome")
CHROMEDRIVER = ("/usr/bin/chromedriver", "/usr/lib/chromium/chromedriver")
CALL_WAIT = 3  # seconds a pushed change may take to show on a page
CENTRE = 12  # the free centre's index: the harness deals cards with the centre option
# Markup that must show as text, and one word as long as a free-space text may be: it must shrink
# (or break) to stay inside its cell on a small screen.
CENTRE_TEXT = "<b>FreeSpace</b>"


def skip(reason):
    print(f"SKIP: {reason}")
    sys.exit(SKIP)


def first_existing(paths, name):
    for path in paths:
        if os.access(path, os.X_OK):
            return path
    return shutil.which(name)


def import_selenium():
    try:
        import selenium  # noqa: F401
    except ImportError:
        # Debian's python3-selenium belongs to the system's Python; a python3 found earlier in
        # PATH (pyenv, a virtual environment) does not see it.
        system_python = "/usr/bin/python3"
        if (os.path.realpath(sys.executable) != os.path.realpath(system_python)
                and os.access(system_python, os.X_OK) and not os.environ.get("PLAY_BROWSER_TEST_REEXEC")):
            os.environ["PLAY_BROWSER_TEST_REEXEC"] = "1"
            os.execv(system_python, [system_python] + sys.argv)
        skip("Selenium for Python is not installed (Debian: python3-selenium)")


if len(sys.argv) != 2:
    sys.exit(f"usage: {sys.argv[0]} PATH/TO/play_harness")
HARNESS = sys.argv[1]
if not os.access(HARNESS, os.X_OK):
    sys.exit(f"play_harness not found at {HARNESS}")
import_selenium()
CHROMIUM_BINARY = first_existing(CHROMIUM, "chromium")
CHROMEDRIVER_BINARY = first_existing(CHROMEDRIVER, "chromedriver")
if not CHROMIUM_BINARY or not CHROMEDRIVER_BINARY:
    skip("Chromium and its WebDriver are not installed (Debian: chromium chromium-driver)")

from selenium import webdriver  # noqa: E402
from selenium.common.exceptions import TimeoutException  # noqa: E402
from selenium.webdriver.chrome.service import Service  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.support.ui import WebDriverWait  # noqa: E402


class Harness:
    """play_harness: the first line it prints is the join URL; each command is answered by one line
    starting "ok"."""

    def __init__(self, path, home, options):
        env = dict(os.environ)
        env.update(QT_QPA_PLATFORM="offscreen", XDG_CONFIG_HOME=os.path.join(home, "config"),
                   XDG_DATA_HOME=os.path.join(home, "data"), LANG="C.UTF-8")
        for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
            env.pop(name, None)
        self.process = subprocess.Popen([path] + options, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True,
                                        encoding="utf-8", bufsize=1, env=env)
        self.lines = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()
        self.url = self._line(30)
        if not re.match(r"^http://[^/]+/j/[^/]+/$", self.url):
            raise AssertionError(f"the harness's first line is no join URL: {self.url!r}")

    def _read(self):
        for line in self.process.stdout:
            self.lines.put(line.rstrip("\n"))
        self.lines.put(None)

    def _line(self, timeout):
        try:
            line = self.lines.get(timeout=timeout)
        except queue.Empty:
            raise AssertionError(f"play_harness said nothing for {timeout} s")
        if line is None:
            raise AssertionError(f"play_harness ended (exit status {self.process.wait()})")
        return line

    def __call__(self, command):
        """Runs one command; returns what follows "ok" on its answer."""
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        answer = self._line(10)
        if not answer.startswith("ok"):
            raise AssertionError(f"play_harness answered {command!r} with {answer!r}")
        return answer[2:].strip()

    def cells(self, card):
        return json.loads(self(f"cells {card}"))

    def current(self):
        """The call on screen: {"position", "question", "answer"}."""
        return json.loads(self("current"))

    def player(self, card):
        players = json.loads(self("players"))
        found = [player for player in players if player["card"] == card]
        check(len(found) == 1, f"the host lists card {card} once: {players}")
        return found[0]

    def close(self):
        if self.process.poll() is None:
            try:
                self("quit")
                self.process.wait(10)
            except Exception:
                self.process.kill()
                self.process.wait()


class Phone:
    """One player's browser: a profile of its own (its own localStorage), a language, a screen."""

    def __init__(self, language, width=390, height=844):
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM_BINARY
        for argument in ("--headless=new", "--no-sandbox", "--disable-dev-shm-usage", "--disable-gpu",
                         "--no-first-run", "--disable-extensions", f"--lang={language}"):
            options.add_argument(argument)
        options.add_experimental_option("prefs", {"intl.accept_languages": language})
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        self.driver = webdriver.Chrome(service=Service(CHROMEDRIVER_BINARY), options=options)
        self.screen(width, height)

    def screen(self, width, height):
        """A phone's screen: headless windows do not go below 500 pixels wide, so set the viewport."""
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 2, "mobile": True})
        self.run("return new Promise(r => requestAnimationFrame(() => requestAnimationFrame(r)))")

    def run(self, script, *args):
        return self.driver.execute_script(script, *args)

    def wait(self, condition, what, timeout=CALL_WAIT):
        """Waits until condition() is true; fails naming what was awaited and the page's text."""
        try:
            return WebDriverWait(self.driver, timeout, poll_frequency=0.05).until(lambda _: condition())
        except TimeoutException:
            raise AssertionError(f"{what}: not so after {timeout} s; the page reads {self.text()!r}")

    def text(self):
        return self.run("return document.body.innerText")

    def shown(self, element_id):
        return self.run("const e = document.getElementById(arguments[0]);"
                        "return !!e && e.getClientRects().length > 0", element_id)

    def text_of(self, element_id):
        return self.run("const e = document.getElementById(arguments[0]); return e ? e.textContent : null",
                        element_id)

    def card(self):
        """The card's cells as the page shows them: text, pressed, accessible name, disabled."""
        return self.run("""return Array.from(document.querySelectorAll('#card button')).map(b => ({
            text: b.textContent, pressed: b.getAttribute('aria-pressed'), label: b.getAttribute('aria-label'),
            disabled: b.disabled || b.getAttribute('aria-disabled') === 'true'}))""")

    def cell(self, index):
        return self.driver.find_elements(By.CSS_SELECTOR, "#card button")[index]

    def answers(self):
        return self.run("return Array.from(document.querySelectorAll('#answers li'), li => li.textContent)")

    def join(self, url, name):
        self.driver.get(url)
        self.wait(lambda: self.shown("nameField"), "the join form shows", 10)
        field = self.driver.find_element(By.ID, "nameField")
        field.clear()
        field.send_keys(name)
        self.driver.find_element(By.ID, "joinButton").click()
        self.wait(lambda: len(self.card()) == 25 and self.card()[0]["text"] != "", "the card shows after joining")

    def state_text(self):
        """The state the server gives this player now, as the page's own token fetches it."""
        return self.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            const key = location.pathname.split('/')[2];
            fetch('state', {headers: {'X-Player-Token': localStorage.getItem('tessaline.token.' + key)}})
                .then(r => r.text()).then(done, e => done('failed: ' + e));""")

    def page_errors(self):
        """Console messages that mean the page broke: a script error, something the policy refused."""
        return [entry["message"] for entry in self.driver.get_log("browser")
                if re.search(r"Content Security Policy|Refused to|Uncaught|TypeError|ReferenceError",
                             entry["message"])]

    def quit(self):
        self.driver.quit()


def pressed(cells):
    return [i for i, cell in enumerate(cells) if cell["pressed"] == "true"]


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def contains(text, phrase):
    """Whether phrase is in text as a whole: "Answer 1" is not in "Answer 12"."""
    return re.search(rf"(?<!\w){re.escape(phrase)}(?!\w)", text) is not None


def card_number(phone):
    match = re.match(r"^\D*(\d+)", phone.text_of("numberLine") or "")
    check(match, f"the number line names no card: {phone.text_of('numberLine')!r}")
    return int(match.group(1))


class Game:
    """The evening the steps play through, one step after another on the same game."""

    def __init__(self, harness):
        self.host = harness
        self.phones = []
        self.ana = None
        self.ana_card = 0

    def phone(self, language, width=390, height=844):
        phone = Phone(language, width, height)
        self.phones.append(phone)
        return phone

    def step_join_shows_the_printed_card(self):
        self.ana = self.phone("en-US")
        self.ana.driver.get(self.host.url)
        self.ana.wait(lambda: self.ana.shown("nameField"), "the join form shows", 10)
        field = self.ana.driver.find_element(By.ID, "nameField")
        field.send_keys("abcdefghijklmnopqrstuvwxy")
        check(field.get_attribute("value") == "abcdefghijklmnopqrst", "a name takes 20 characters")
        # Characters as the user sees them: a family emoji is one, of five code points.
        self.ana.run(r"arguments[0].value = '\u{1F468}\u200D\u{1F469}\u200D\u{1F467}'.repeat(21) + '\u0007';"
                     "arguments[0].dispatchEvent(new Event('input'))", field)
        check(self.ana.run("return [...new Intl.Segmenter().segment(arguments[0].value)].length", field) == 20,
              f"a name of emoji takes 20 of them: {field.get_attribute('value')!r}")
        self.ana.join(self.host.url, "<i>Ana</i>")
        check(self.ana.run("return document.documentElement.lang") == "en", "an English phone gets English")
        self.ana_card = card_number(self.ana)
        check(self.host.player(self.ana_card)["name"] == "<i>Ana</i>", "the host lists the player by name")
        check(re.fullmatch(rf"Card {self.ana_card} · Deck \S+", self.ana.text_of("numberLine")),
              f"the number line as printed: {self.ana.text_of('numberLine')!r}")
        expected = self.host.cells(self.ana_card)
        shown = self.ana.card()
        check([cell["text"] for cell in shown] == expected,
              f"card {self.ana_card} shows {[c['text'] for c in shown]}, the harness deals {expected}")
        check(expected[CENTRE] == CENTRE_TEXT, f"the harness's centre: {expected[CENTRE]!r}")
        check([i for i, cell in enumerate(shown) if cell["disabled"]] == [CENTRE], "only the free centre takes no tap")
        check(shown[CENTRE]["label"] == f"{CENTRE_TEXT}, free space", f"the centre's name: {shown[CENTRE]['label']!r}")
        check(pressed(shown) == [CENTRE], "a new card has nothing marked but the free centre")
        check(self.ana.run("return document.querySelectorAll('i, b, script:not([src])').length") == 0,
              "a name or a cell holding markup is shown as text, never made into elements")
        check(self.ana.text_of("title") == "Bingo", f"the card's title: {self.ana.text_of('title')!r}")
        check(self.ana.text_of("position") == "Waiting for the first question.",
              f"before the first call: {self.ana.text_of('position')!r}")
        # The page runs under the policy that refuses anything inline (see page_errors at the end).
        policies = self.ana.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            Promise.all(['', 'play.js', 'play.css'].map(f => fetch(f).then(
                r => [f, r.status, r.headers.get('Content-Security-Policy')]))).then(done, e => done(String(e)));""")
        check(policies == [[f, 200, "default-src 'self'"] for f in ("", "play.js", "play.css")],
              f"the page's files and their policy: {policies}")

    def step_the_page_follows_the_phones_languages(self):
        # The phone's languages in order; the first the page speaks wins, English stops the search.
        for languages, lang, join in (("pt-PT,pt", "pt-BR", "Entrar"), ("en-GB,de", "en", "Join"),
                                      ("sv-SE,sv,fr-FR", "fr", "Rejoindre"), ("ja-JP,ja", "en", "Join")):
            phone = Phone(languages)
            try:
                phone.driver.get(self.host.url)
                phone.wait(lambda: phone.shown("joinButton"), "the join form shows", 10)
                shown = (phone.run("return document.documentElement.lang"), phone.text_of("joinButton"))
                check(shown == (lang, join), f"a phone in {languages} shows {shown}, not {(lang, join)}")
            finally:
                phone.quit()

    def step_a_call_shows_its_question_and_not_its_answer(self):
        card_texts = {cell["text"] for cell in self.ana.card()}
        self.host("next")  # an earlier call, so that the answers so far have an order to keep
        # A call whose answer is not on this card: the card's own cells may name any answer.
        for _ in range(30):
            self.host("next")
            call = self.host.current()
            if call["answer"] not in card_texts:
                break
        check(call["answer"] not in card_texts, "the harness's list has answers off this card")
        answer, position = call["answer"], call["position"]
        self.ana.wait(lambda: self.ana.text_of("position") == f"Question {position} of 30",
                      f"call {position} reaches the page")
        check(self.ana.text_of("question") == call["question"], f"the question on screen: {self.ana.text_of('question')!r}")
        check(not contains(self.ana.text(), answer), f"the answer {answer!r} shows before Show Answer")
        check(not contains(self.ana.driver.page_source, answer), f"the answer {answer!r} is in the page's HTML")
        check(not contains(self.ana.state_text(), answer), f"the server sends {answer!r} before Show Answer")

        self.host("answer")
        self.ana.wait(lambda: self.ana.answers()[:1] == [answer], "Show Answer puts the answer first in Answers so far")
        self.host("next")
        latest = self.host.current()
        self.ana.wait(lambda: self.ana.text_of("position") == f"Question {latest['position']} of 30",
                      "the next call reaches the page")
        shown = self.ana.answers()
        check(len(shown) == latest["position"] - 1, f"every call's answer but the latest: {shown}")
        check(shown[0] == answer, f"the answers so far, the latest first: {shown}")
        check(latest["answer"] not in shown, "the new call's answer waits for Show Answer")
        check(self.ana.text_of("answersHeading") == "Answers so far", "the answers' heading")

    def step_marks_toggle_and_survive_a_reload(self):
        for i in (0, 6, 18, 24, 6):  # 6 twice: marked, then unmarked again
            before = self.ana.card()[i]["pressed"]
            self.ana.cell(i).click()
            self.ana.wait(lambda: self.ana.card()[i]["pressed"] != before, f"a tap on cell {i + 1} toggles its mark")
        self.ana.cell(CENTRE).click()  # the free centre stays as it is
        marked = [0, CENTRE, 18, 24]
        shown = self.ana.card()
        check(pressed(shown) == marked, f"marked cells {pressed(shown)}, tapped {marked}")
        for i in (0, 6):
            word = "marked" if i in marked else "not marked"
            check(shown[i]["label"] == f"{shown[i]['text']}, {word}",
                  f"cell {i + 1}'s accessible name says its answer and mark: {shown[i]['label']!r}")
        # The server holds the marks, not only the page.
        self.ana.wait(lambda: [i for i, m in enumerate(json.loads(self.ana.state_text())["marks"]) if m] == [0, 18, 24],
                      "the server holds the marks")

        self.ana.driver.refresh()
        self.ana.wait(lambda: len(self.ana.card()) == 25 and self.ana.card()[0]["text"] != "",
                      "the card comes back after a reload")
        check(not self.ana.shown("joinView"), "a reload does not ask to join again")
        again = self.ana.card()
        check([c["text"] for c in again] == [c["text"] for c in shown], "a reload keeps the same card")
        check(pressed(again) == marked, f"a reload keeps the marks: {pressed(again)}, was {marked}")

    def step_two_players_see_their_own_cards_in_their_language(self):
        bea = self.phone("de-DE")
        bea.driver.get(self.host.url)
        bea.wait(lambda: bea.text_of("joinButton") == "Teilnehmen", "the join form in German")
        bea.join(self.host.url, "")
        check(bea.run("return document.documentElement.lang") == "de", "a German phone gets German")
        bea_card = card_number(bea)
        check(bea_card != self.ana_card, f"two players got the same card {bea_card}")
        check([c["text"] for c in bea.card()] == self.host.cells(bea_card), "the second player's card is theirs")
        check(re.fullmatch(r"Frage \d+ von 30", bea.text_of("position")), f"German position: {bea.text_of('position')!r}")
        check(pressed(bea.card()) == [CENTRE], "one player's marks are not another's")
        bea.cell(7).click()
        bea.wait(lambda: pressed(bea.card()) == [7, CENTRE], "the second player marks a cell")
        time.sleep(0.3)  # any push the mark makes has come by now
        check(7 not in pressed(self.ana.card()), "the second player's mark is not on the first's card")

        self.host("pattern corners")
        self.ana.wait(lambda: self.ana.text_of("pattern") == "Winning pattern: Four Corners",
                      "the winning pattern in words")
        bea.wait(lambda: bea.text_of("pattern") == "Gewinnmuster: Vier Ecken", "the pattern in German")

        self.host(f"remove {bea_card}")
        bea.wait(lambda: bea.shown("joinView"), "a removed player is offered the join form", 8)
        check(not bea.shown("gameView"), "a removed player's card goes")
        bea.driver.refresh()
        bea.wait(lambda: bea.shown("joinView"), "a removed player's page forgets the token")

    def step_a_claim_reaches_the_host_and_the_verdict_the_player(self):
        self.ana.driver.find_element(By.ID, "bingoButton").click()
        self.ana.wait(lambda: self.ana.text_of("claimState") == "Bingo claim sent. Wait for your card to be checked.",
                      "the page says the claim was sent")
        check(not self.ana.driver.find_element(By.ID, "bingoButton").is_enabled(),
              "Bingo! waits while the claim is with the host")
        claim = self.host.player(self.ana_card)
        check(claim["claim"] and not claim["claimAccepted"], f"the host sees the claim: {claim}")
        self.host(f"accept {self.ana_card}")
        # The verdict counted the call on screen: it waits for that call's answer, or it would
        # tell the phone whether the answer is on its card.
        time.sleep(0.3)
        check(self.ana.text_of("claimState") == "Bingo claim sent. Wait for your card to be checked.",
              "an accepted verdict waits for the answer on screen")
        self.host("answer")
        self.ana.wait(lambda: self.ana.text_of("claimState") == claim["claim"], "the accepted claim's verdict shows")
        check(claim["claim"].startswith(f"<i>Ana</i>, card {self.ana_card}: "), f"the verdict: {claim['claim']!r}")
        check(self.ana.run("return document.querySelectorAll('#claimState *').length") == 0,
              "the verdict is text only")

    def step_a_new_game_clears_marks_and_claims(self):
        self.host("newgame")
        self.ana.wait(lambda: pressed(self.ana.card()) == [CENTRE], "a new game clears the marks")
        self.ana.wait(lambda: self.ana.text_of("claimState") == "", "a new game clears the claim")
        self.ana.wait(lambda: self.ana.driver.find_element(By.ID, "bingoButton").is_enabled(),
                      "Bingo! can be claimed again")

    def step_the_card_fits_small_screens(self):
        for i in (1, 2, 3):  # marked cells keep their text inside too
            self.ana.cell(i).click()
        self.ana.wait(lambda: pressed(self.ana.card()) == [1, 2, 3, CENTRE], "three cells marked")
        for width, height in ((320, 568), (568, 320), (360, 740), (740, 360), (1280, 800)):
            self.ana.screen(width, height)
            box = self.ana.run("""
                const card = document.getElementById('card').getBoundingClientRect();
                const cells = Array.from(document.querySelectorAll('#card button'));
                return {
                    scroll: document.documentElement.scrollWidth, view: window.innerWidth,
                    left: card.left, right: card.right, top: card.top + scrollY, bottom: card.bottom + scrollY,
                    viewHeight: window.innerHeight,
                    smallest: Math.min(...cells.map(c => Math.min(c.getBoundingClientRect().width,
                                                                  c.getBoundingClientRect().height))),
                    overflowing: cells.filter(c => { const s = c.firstElementChild;
                        return s.scrollWidth > s.clientWidth + 1 || s.offsetHeight > c.clientHeight + 1; })
                        .map(c => c.textContent)};""")
            where = f"at {width}×{height}"
            check(box["scroll"] <= box["view"], f"{where} the page scrolls sideways ({box['scroll']} > {box['view']})")
            check(box["left"] >= 0 and box["right"] <= box["view"], f"{where} the card is cut: {box}")
            check(box["smallest"] >= 44, f"{where} cells are {box['smallest']:.0f} pixels, too small to tap")
            check(box["overflowing"] == [], f"{where} cells' text spills out: {box['overflowing']}")
            if width > height:
                check(box["top"] >= 0 and box["bottom"] <= box["viewHeight"],
                      f"{where} the whole card is not on screen held sideways: {box}")
        self.ana.screen(390, 844)

    def step_stop_ends_the_game_and_keeps_the_card(self):
        self.host("stop")
        self.ana.wait(lambda: self.ana.shown("endedNote") and self.ana.text_of("endedNote") == "The game has ended.",
                      "the page says the game has ended")
        cells = self.ana.card()
        check(len(cells) == 25 and self.ana.shown("card"), "the card stays once the game has ended")
        check(pressed(cells) == [1, 2, 3, CENTRE], "the marks stay once the game has ended")
        check(all(cell["disabled"] for cell in cells), "the cells take no taps once the game has ended")
        check(not self.ana.driver.find_element(By.ID, "bingoButton").is_enabled(), "no claim once the game has ended")

    def run(self):
        steps = [getattr(self, name) for name in (
            "step_join_shows_the_printed_card",
            "step_the_page_follows_the_phones_languages",
            "step_a_call_shows_its_question_and_not_its_answer",
            "step_marks_toggle_and_survive_a_reload",
            "step_two_players_see_their_own_cards_in_their_language",
            "step_a_claim_reaches_the_host_and_the_verdict_the_player",
            "step_a_new_game_clears_marks_and_claims",
            "step_the_card_fits_small_screens",
            "step_stop_ends_the_game_and_keeps_the_card",
        )]
        for step in steps:
            started = time.monotonic()
            step()
            print(f"PASS {step.__name__[5:]} ({time.monotonic() - started:.1f} s)", flush=True)
        for phone in self.phones:
            errors = phone.page_errors()
            check(errors == [], f"the page reported errors: {errors}")
        print("PASS no script errors and nothing refused by the page's security policy")


def main():
    home = tempfile.mkdtemp(prefix="play-browser-")
    harness = game = None
    try:
        harness = Harness(HARNESS, home, ["--loopback", "--centre", CENTRE_TEXT])
        game = Game(harness)
        game.run()
        return 0
    except Exception as failure:  # a check that failed, or the page or harness answering nonsense
        print(f"FAIL: {failure}", flush=True)
        traceback.print_exc()
        return 1
    finally:
        if game:
            for phone in game.phones:
                phone.quit()
        if harness:
            harness.close()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
