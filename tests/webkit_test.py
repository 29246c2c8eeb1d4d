#!/usr/bin/env python3
"""The web page in WebKit, the engine of Safari: WebKitGTK's MiniBrowser, driven through
webkit_driver.py, gets the runs of web_test.py (keys typed early, dictation and the clipboard's
chords among them), what a screen reader is told, the form's cases and the form as people fill
it in, judged by web_test.py's own checks; and each field of the form, in a screenshot, is drawn
dark as the page's style asks.

    webkit_test.py --page FILE [COMMAND...] [-- UNITTEST OPTIONS...]

COMMAND is the native program, whose screen on a POSIX terminal each run is compared with. Where
WebKitWebDriver, Xvfb or MiniBrowser is missing, the script says so and exits 77 (skipped),
unless the environment variable CI is "true": then it fails (see needs.py).
"""

import argparse
import base64
import glob
import hashlib
import os
import sys
import tempfile
import unittest

import needs
import runs
import web_test
import webkit_driver
from texts import PAUSE
from web_test import ENDED, form_cases, stops

MINIBROWSER = "/usr/lib/*/webkit2gtk-4.*/MiniBrowser"
PAGE = None
# What the browser tests read and do in the page, shared with web_driver.js.
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "page_probes.js"),
          encoding="utf-8") as probes_file:
    PROBES = probes_file.read()
# The probes run before the page's own script in the copy of the page the test opens: the
# program held back from the start.
GATE = "(() => {\n%s\nprobes.gate();\n})();" % PROBES

# The keys a step of the form's rows presses, by name, as the terminal's bytes that
# webkit_driver.py types them from.
PRESSES = {"Enter": "\r"}
# Chooses a conversion, with the input event of a change, as puppeteer's select does before
# web_driver.js fills the form in.
CHOOSE = """
const chosen = document.getElementById("conversion");
chosen.value = arguments[0];
for (const type of ["input", "change"]) chosen.dispatchEvent(new Event(type, {bubbles: true}));
"""

# Text inserted with no key event, as dictation or an on-screen keyboard inserts it: the
# browser's own insertText into the focused textarea, giving its beforeinput and input events.
DICTATE = """
for (const char of arguments[0]) document.execCommand("insertText", false, char);
"""

# Where each field of the form that shows lies in the window, by its name; WebKit's screenshots
# of an element come out black, so each is cut from one of the whole window.
FIELDS = """
return [...document.querySelectorAll("#form select, #form input, #form button")]
    .filter((field) => field.offsetParent)
    .map((field) => [field.id || field.textContent,
                     ...["left", "top", "right", "bottom"].map(
                         (side) => Math.round(field.getBoundingClientRect()[side]))]);
"""


def dark(pixels):
    """The share of the pixels darker than a middle grey."""
    flat = [pixel for row in pixels for pixel in row]
    return sum(0.2126 * r + 0.7152 * g + 0.0722 * b < 128 for r, g, b in flat) / len(flat)


def until(get, test, what):
    """get()'s value once test holds for it, polled; fails with the value last seen."""
    last = [None]

    def holds():
        last[0] = get()
        return test(last[0])

    if not runs.until(holds):
        raise AssertionError("%s not seen; last: %r" % (what, last[0]))
    return last[0]


def probe(browser, name, *args):
    """What the function of that name in page_probes.js gives in the page, given args; a promise
    it returns is waited for."""
    call = ("Promise.resolve(probes.%s(...[...arguments].slice(0, -1)))"
            ".then(arguments[arguments.length - 1]);" % name)
    return browser.run_async(PROBES + "\n" + call, *args)


def screen(browser):
    """The terminal's text, as web_driver.js reads it."""
    return probe(browser, "screen", False)


def chord(browser, name):
    """Presses a chord named as "Control+Shift+v": the modifiers held down around the last key."""
    keys = [webkit_driver.KEYS.get(key, key) for key in name.split("+")]
    actions = [{"type": "keyDown", "value": key} for key in keys]
    actions += [{"type": "keyUp", "value": key} for key in reversed(keys)]
    browser.call("POST", "actions", {"actions": [
        {"type": "key", "id": "keyboard", "actions": actions}]})
    browser.call("DELETE", "actions")


def clip(browser, text):
    """Puts text on the clipboard by a copy from the page, and gives the focus back."""
    probe(browser, "clip", text)
    chord(browser, "Control+c")
    probe(browser, "unclip")


def give(browser, step):
    """One step's keys as the step gives them, as web_driver.js gives them."""
    if step.get("by") == "paste":
        browser.run("window.tavrelTerminal.paste(arguments[0])", step["keys"])
    elif step.get("by") == "dictation":
        browser.run(DICTATE, step["keys"])
    elif step.get("copy") is not None:
        probe(browser, "select", step["copy"])
        chord(browser, step["by"])
        browser.run("window.tavrelTerminal.clearSelection()")
    elif step.get("by"):
        if "clip" not in step or step["clip"] is not None:
            clip(browser, step.get("clip", step["keys"]))
        chord(browser, step["by"])
    else:
        browser.keys(step["keys"])


def scenario(browser, steps, first):
    """One run: its early steps typed while the program is held back, then each step once the
    screen shows its number of stops, then the screen once the page's end-of-run text shows;
    and how many stops showed when the early steps had been typed."""
    early = [step for step in steps if step.get("early")]
    if not first:
        if early:
            probe(browser, "hold", True)
        browser.keys("n")
        until(lambda: screen(browser), lambda text: ENDED not in text, "a new run")
    for step in early:
        give(browser, step)
    shown_early = stops(screen(browser))
    if first or early:
        probe(browser, "hold", False)
    for step in steps:
        if step.get("early"):
            continue
        until(lambda: screen(browser), lambda text: stops(text) >= step["stops"],
              "stop %d of %r" % (step["stops"], steps))
        give(browser, step)
    until(lambda: screen(browser), lambda text: ENDED in text, "the end of the run")
    return screen(browser), shown_early


def held_page(page, folder):
    """A copy of the page that runs GATE before its own script, the gate's hash added to the
    scripts its policy allows."""
    with open(page, encoding="utf-8") as source:
        html = source.read()
    digest = base64.b64encode(hashlib.sha256(GATE.encode()).digest()).decode()
    html = html.replace("script-src ", "script-src 'sha256-%s' " % digest, 1)
    html = html.replace("<head>", "<head>\n<script>%s</script>" % GATE, 1)
    path = os.path.join(folder, os.path.basename(page))
    with open(path, "w", encoding="utf-8") as copy:
        copy.write(html)
    return path


def frames(browser):
    """Waits until two frames on, when the window is drawn as the page now is."""
    browser.run_async("requestAnimationFrame(() => requestAnimationFrame(arguments[0]))")


def spoken(browser):
    """What a screen reader is told as a new run starts, up to its pause, and the name of the
    rows' list; the run then ended by Ctrl+C."""
    browser.keys("n")
    announced = until(lambda: probe(browser, "live"), lambda text: PAUSE in text,
                      "the pause said")
    rows = probe(browser, "rowsName")
    browser.keys("\x03")
    until(lambda: screen(browser), lambda text: ENDED in text, "the end of the run")
    return {"announced": announced, "rows": rows}


def fill(browser, args):
    """Fills the form for an argument list of the command line, as web_driver.js fills it: the
    form filled in and the answer, or None where no conversion of the page's makes the list."""
    form = probe(browser, "formOf", args)
    if not form:
        return None
    browser.run(CHOOSE, form["conversion"])
    probe(browser, "clear")
    probe(browser, "fill", form["values"])
    return dict(probe(browser, "answer"), form=form)


def fill_in(browser, row):
    """Fills the form as a person does: each step's value typed into its field, pasted into it
    from the clipboard with Ctrl+V, or a key pressed in it; the answer as it then is."""
    browser.run(CHOOSE, row["conversion"])
    probe(browser, "clear")
    for step in row["steps"]:
        browser.run("document.getElementById(arguments[0]).focus()", step["field"])
        if "type" in step:
            browser.keys(step["type"])
        elif "press" in step:
            browser.keys(PRESSES[step["press"]])
        else:
            clip(browser, step["paste"])
            chord(browser, "Control+v")
    return probe(browser, "answer")


def quick_keys(browser):
    """web_test.py's quick keys, as web_driver.js types them: what the answer showed and its live
    region said then, and what the region says once it holds the answer shown."""
    quick = web_test.QUICK
    browser.run(CHOOSE, quick["conversion"])
    probe(browser, "clear")
    probe(browser, "fill", quick["fields"])
    typed = probe(browser, "quickly", quick["field"], quick["values"])
    after = until(lambda: probe(browser, "said"), lambda said: said["now"] == typed["shown"],
                  "the answer said")
    return dict(typed, after=after)


class WebKitPage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.seen = {"screens": [], "early": [], "form": [], "rows": [], "faces": {}}
        with tempfile.TemporaryDirectory() as folder, \
                webkit_driver.Browser(PAGE["minibrowser"]) as browser:
            browser.call("POST", "window/rect", {"width": 1280, "height": 800})
            browser.call("POST", "url", {"url": "file://" + held_page(PAGE["page"], folder)})
            for i, steps in enumerate(steps for _, steps in web_test.SCENARIOS):
                text, early = scenario(browser, steps, i == 0)
                cls.seen["screens"].append(text)
                cls.seen["early"].append(early)
            # The fields as drawn, in the window the runs were typed in, the form scrolled into
            # view (WebKit's wider cells put it under the terminal there).
            browser.run("document.getElementById('form').scrollIntoView()")
            frames(browser)
            fields, window = browser.run(FIELDS), browser.screenshot()
            for name, left, top, right, bottom in fields:
                cls.seen["faces"][name] = dark([row[left:right] for row in window[top:bottom]])
            browser.run("window.scrollTo(0, 0)")
            cls.seen["spoken"] = spoken(browser)
            # The games' list comes from the form's own instance of the program, once it is
            # ready.
            until(lambda: browser.run("return document.getElementById('games').options.length"),
                  bool, "the list of games")
            cls.seen["games"] = probe(browser, "games")
            cls.seen["labels"] = probe(browser, "labels")
            cls.seen["table"] = probe(browser, "form")
            cls.seen["explained"] = probe(browser, "explained", web_test.NAMED)
            cls.seen["pictured"] = probe(browser, "pictured", web_test.PICTURED)
            for _, args, *_ in form_cases():
                cls.seen["form"].append(fill(browser, args))
            cls.seen["quick"] = quick_keys(browser)
            for _, conversion, steps, *_ in web_test.FORM_ROWS:
                cls.seen["rows"].append(fill_in(browser, {"conversion": conversion,
                                                          "steps": steps}))
            # WebDriver emulates no forced colours: None, as in Firefox.
            cls.seen["looks"] = dict(probe(browser, "looks"), forced=None)

    test_each_run_shows_what_a_posix_terminal_shows = \
        web_test.Page.test_each_run_shows_what_a_posix_terminal_shows
    test_keys_typed_early_were_typed_before_the_pause_began = \
        web_test.Page.test_keys_typed_early_were_typed_before_the_pause_began
    # No phone's width: MiniBrowser's window is at least 447 px wide, and there 80 columns fit
    # in cells of 5 px and more, so the terminal keeps its 80 columns and the rows that compare
    # a narrower one with tmux cannot run.
    test_a_screen_reader_hears_the_banner_as_its_words_and_the_rows_have_a_name = \
        web_test.Page.test_a_screen_reader_hears_the_banner_as_its_words_and_the_rows_have_a_name
    test_the_form_shows_what_the_one_line_form_prints_or_names_the_field = \
        web_test.Page.test_the_form_shows_what_the_one_line_form_prints_or_names_the_field
    test_each_conversion_of_the_form_is_a_form_of_the_programs_synopsis = \
        web_test.Page.test_each_conversion_of_the_form_is_a_form_of_the_programs_synopsis
    test_the_game_fields_offer_the_programs_list_of_games = \
        web_test.Page.test_the_game_fields_offer_the_programs_list_of_games
    test_the_form_as_people_fill_it_in = web_test.Page.test_the_form_as_people_fill_it_in
    test_the_picture_follows_the_fields_and_shows_only_for_two_fields_of_view = \
        web_test.Page.test_the_picture_follows_the_fields_and_shows_only_for_two_fields_of_view
    assert_picture = web_test.Page.assert_picture
    matched_views = web_test.Page.matched_views
    test_each_field_says_what_it_takes_and_what_empty_means = \
        web_test.Page.test_each_field_says_what_it_takes_and_what_empty_means
    test_the_zoom_field_offers_the_games_zooms_and_the_answer_says_what_it_is = \
        web_test.Page.test_the_zoom_field_offers_the_games_zooms_and_the_answer_says_what_it_is
    test_the_answer_is_said_once_typing_pauses_not_at_each_key = \
        web_test.Page.test_the_answer_is_said_once_typing_pauses_not_at_each_key
    test_an_error_looks_unlike_an_answer = web_test.Page.test_an_error_looks_unlike_an_answer

    def test_each_field_is_drawn_dark_as_the_page_asks(self):
        # WebKit draws a list in a face of its own, light unless the page's colour scheme is
        # dark, under the page's white text.
        self.assertIn("conversion", self.seen["faces"])
        for name, share in self.seen["faces"].items():
            with self.subTest(name):
                self.assertGreater(share, 0.5, "a light face")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", required=True)
    parser.add_argument("command", nargs="*")
    split = sys.argv.index("--") if "--" in sys.argv else len(sys.argv)
    args = parser.parse_args(sys.argv[1:split])
    needs.tools("WebKitWebDriver", "Xvfb")
    minibrowser = sorted(glob.glob(MINIBROWSER))
    if not minibrowser:
        needs.skip_script("not installed: MiniBrowser (" + MINIBROWSER + ")")
    global PAGE
    PAGE = {"page": args.page, "minibrowser": minibrowser[-1]}
    # web_test.py's terminal runs take the native program from its arguments.
    web_test.ARGS = argparse.Namespace(command=runs.command_from(args.command))
    unittest.main(argv=sys.argv[:1] + sys.argv[split + 1:])


if __name__ == "__main__":
    main()
