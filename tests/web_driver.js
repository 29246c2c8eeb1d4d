// Drives the page in one browser through puppeteer-core and reports what it showed, as JSON on
// standard output; tests/web_test.py makes the plan (a JSON file, the one argument) and judges.
//
// The plan: browser ("chrome" or "firefox"), executable, page (a path), axe (axe-core's script),
// ended (the page's end-of-run text), stops (the texts a step may wait for: prompts, the pause),
// scenarios (each a list of steps {stops, keys, by, clip, copy, early}: wait until the screen shows
// that many stops, then type the keys, or give them "by" the terminal's paste, "dictation" or a key
// chord that pastes them from the clipboard (which holds clip where given, as a copy left it where
// clip is null) or that copies the text copy selected on the screen; early steps are typed before
// the program has started, the first scenario being the run of the page as it opens), narrow
// ({width, scenarios}: scenarios run again in a window that wide, their rows as drawn), form
// (argument lists of the command line: each filled into the conversion of the page's own table that
// makes it, where one does), rows (each {conversion, steps}: each step a value typed into a field,
// pasted into it from the clipboard or a key pressed in it), opened (steps run on the page opened
// with nothing held back), tab (what keyboardOnly types), quick ({conversion, fields, field,
// values}: the fields filled, then the values typed into the field as quick keys), widths (window
// widths, each with its device scale, to lay the page out in), phones (window widths to draw the
// banner in), named (each {conversion, values}: filled in, the zooms offered and the answer's
// name read), pictured (steps {conversion, values, change}: the picture of the match after each).
// states (steps as pictured's, each filled in and then checked by axe-core). The report holds the page's table
// too, for the test to hold against the program's synopsis.
"use strict";

const fs = require("fs");
const puppeteer = require("puppeteer-core");
const probes = require("./page_probes.js");

// As tests/runs.py's PATIENCE: a guard against hanging, long enough for a loaded machine.
const PATIENCE = 180000;
// Keys typed as themselves in a terminal's bytes, by the name the browser gives them.
const NAMED = [["\x1b[A", "ArrowUp"], ["\r", "Enter"], ["\x7f", "Backspace"], ["\x1b", "Escape"]];
const WITH_CONTROL = {"\x04": "d", "\t": "i", "\x03": "c", "\x15": "u", "\x17": "w"};

let plan;
let page;

// Waits until test(value of get()) holds, polling; fails after PATIENCE with what was last seen.
async function until(get, test, what) {
    const end = Date.now() + PATIENCE;
    let value;
    while (!test((value = await get()))) {
        if (Date.now() > end) throw new Error(`${what} not seen; last: ${JSON.stringify(value)}`);
        await new Promise((resolve) => setTimeout(resolve, 10));
    }
    return value;
}

// The terminal's text, rows as drawn where asRows (see page_probes.js).
function screen(asRows = false) {
    return page.evaluate(probes.screen, asRows);
}

function count(text, words) {
    return words.reduce((sum, word) => sum + text.split(word).length - 1, 0);
}

// Types a terminal's bytes as the keys that make them.
async function type(keys) {
    while (keys) {
        const named = NAMED.find(([bytes]) => keys.startsWith(bytes));
        const control = WITH_CONTROL[keys[0]];
        if (named) {
            await page.keyboard.press(named[1]);
            keys = keys.slice(named[0].length);
            continue;
        }
        if (control) {
            await page.keyboard.down("Control");
            await page.keyboard.press(control);
            await page.keyboard.up("Control");
        } else {
            await page.keyboard.type(keys[0]);
        }
        keys = keys.slice(1);
    }
}

// Presses a chord named as "Control+Shift+v": the modifiers held down around the last key.
async function chord(name) {
    const keys = name.split("+");
    for (const key of keys.slice(0, -1)) await page.keyboard.down(key);
    await page.keyboard.press(keys[keys.length - 1]);
    for (const key of keys.slice(0, -1).reverse()) await page.keyboard.up(key);
}

// Puts text on the clipboard as a copy from the page does (Ctrl+C in a field of the test's own,
// its copy event giving the text), and gives the focus back.
async function clip(text) {
    await page.evaluate(probes.clip, text);
    await chord("Control+c");
    await page.evaluate(probes.unclip);
}

// Selects the last place on the screen that shows text, as a mouse would.
async function select(text) {
    await page.evaluate(probes.select, text);
}

// One step's keys as the step gives them.
async function give(step) {
    if (step.by === "paste") {
        await page.evaluate((text) => window.tavrelTerminal.paste(text), step.keys);
    } else if (step.by === "dictation") {
        for (const char of step.keys) await page.keyboard.sendCharacter(char);
    } else if (step.copy !== undefined) {
        await select(step.copy);
        await chord(step.by);
        await page.evaluate(() => window.tavrelTerminal.clearSelection());
    } else if (step.by) {
        if (step.clip !== null) await clip(step.clip === undefined ? step.keys : step.clip);
        await chord(step.by);
    } else {
        await type(step.keys);
    }
}

// Holds the program back from starting (its instance waits), or lets it start.
function hold(held) {
    return page.evaluate(probes.hold, held);
}

// One run: its early steps typed while the program is held back, then its steps, then its
// screen up to the page's end-of-run text, which must follow (rows as drawn where asRows), and
// how many stops showed when the early steps had been typed.
async function scenario(steps, first, asRows = false) {
    const early = steps.filter((step) => step.early);
    if (!first) {
        if (early.length) await hold(true);
        await type("n");
    }
    for (const step of early) await give(step);
    const shownEarly = count(await screen(), plan.stops);
    if (first || early.length) await hold(false);
    return {text: await play(steps.filter((step) => !step.early), asRows), early: shownEarly};
}

// Gives each step once the screen shows its stop, then waits for the page's end-of-run text:
// the screen then (rows as drawn where asRows).
async function play(steps, asRows = false) {
    for (const step of steps) {
        await until(screen, (text) => count(text, plan.stops) >= step.stops,
                    `stop ${step.stops} of ${JSON.stringify(steps)}`);
        await give(step);
    }
    await until(screen, (shown) => shown.includes(plan.ended), "the end of the run");
    return screen(asRows);
}

// The plan's opened steps on the page as a person opens it, with nothing held back, and again
// where the engine has no Uint8Array.fromBase64, each in a tab of its own: the screen of each.
async function opened(browser) {
    const held = page;
    const screens = [];
    for (const prepare of [() => {}, () => { delete Uint8Array.fromBase64; }]) {
        page = await browser.newPage();
        await page.evaluateOnNewDocument(prepare);
        await page.goto("file://" + plan.page);
        screens.push(await play(plan.opened));
        await page.close();
    }
    page = held;
    return screens;
}

// What the answer shows, once the form's update has run (see page_probes.js).
function answer() {
    return page.evaluate(probes.answer);
}

function focused() {
    return page.evaluate(() => document.activeElement.id ||
                         document.activeElement.className);
}

// Empties every field, with the input event of a change.
async function clear() {
    await page.evaluate(probes.clear);
}

// Fills the form for an argument list of the command line, in the conversion of the page's table
// that makes it (see page_probes.js): that conversion chosen, each of its fields given its value
// as a paste gives it, at once, with the input event of a change (some values are far longer
// than anyone types; typing itself is what keyboardOnly tries); the form filled in and the
// answer as it then is, or null where no conversion makes the list.
async function fill(args) {
    const form = await page.evaluate(probes.formOf, args);
    if (!form) return null;
    await page.select("#conversion", form.conversion);
    await clear();
    await page.evaluate(probes.fill, form.values);
    return {form, ...await answer()};
}

// Fills the form as a person does, {conversion, steps}: each step's value typed into its field,
// or pasted into it from the clipboard with Ctrl+V, or a key pressed in it; the answer as it
// then is.
async function fillIn(row) {
    await page.select("#conversion", row.conversion);
    await clear();
    for (const step of row.steps) {
        await page.focus("#" + step.field);
        if (step.type !== undefined) {
            await page.keyboard.type(step.type);
        } else if (step.press) {
            await page.keyboard.press(step.press);
        } else {
            await clip(step.paste);
            await chord("Control+v");
        }
    }
    return answer();
}

// The plan's quick keys ({conversion, fields, field, values}): the fields filled in, then the
// values typed into the field in one go, as quick keys come; what the answer showed and its live
// region said then, and what the region says once it holds the answer shown, waited for.
async function quickKeys() {
    const quick = plan.quick;
    await page.select("#conversion", quick.conversion);
    await clear();
    await page.evaluate(probes.fill, quick.fields);
    const typed = await page.evaluate(probes.quickly, quick.field, quick.values);
    const after = await until(() => page.evaluate(probes.said), (said) => said.now === typed.shown,
                              "the answer said");
    return {...typed, after};
}

// How the error showing and an answer look (colour, type, the bar beside), and in forced
// colours where the browser emulates them (null where it does not).
async function looks() {
    const look = () => page.evaluate(probes.looks);
    const seen = await look();
    try {
        await page.emulateMediaFeatures([{name: "forced-colors", value: "active"}]);
    } catch {
        return {...seen, forced: null};
    }
    seen.forced = await look();
    await page.emulateMediaFeatures([]);
    return seen;
}

// From the terminal by Tab alone: the focus after each Tab, the answer as typed and on Enter.
async function keyboardOnly() {
    const seen = {focus: [], typed: null, entered: null};
    await page.keyboard.press("Tab");
    seen.focus.push(await focused());
    const [dpi, sensitivity, newDpi] = plan.tab;
    for (const value of [dpi, sensitivity, newDpi]) {
        await page.keyboard.press("Tab");
        seen.focus.push(await focused());
        await page.keyboard.type(value);
    }
    seen.typed = (await answer()).text;
    await page.evaluate(() => { document.getElementById("answer").replaceChildren(); });
    await page.keyboard.press("Enter");
    seen.entered = (await answer()).text;
    return seen;
}

// Where the page's parts lie in a window of each width and device scale: whether the page
// scrolls sideways, whether every field and the answer lie inside the window, the terminal's
// rows in view that hold text and are not drawn as the buffer holds them inside the terminal's
// box, and whether its scroll bar lies beside the text rather than across it.
async function layouts() {
    const seen = [];
    for (const [width, deviceScaleFactor] of plan.widths) {
        await page.setViewport({width, height: 800, deviceScaleFactor});
        await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(
            () => requestAnimationFrame(resolve))));
        seen.push(await page.evaluate((w) => {
            const inside = [...document.querySelectorAll("input, button, output")].every(
                (e) => e.getBoundingClientRect().right <= window.innerWidth);
            const terminal = window.tavrelTerminal;
            const buffer = terminal.buffer.active;
            const drawn = document.querySelector(".xterm-rows").children;
            const pane = document.getElementById("terminal");
            const top = pane.getBoundingClientRect().top + pane.clientTop;
            const hidden = [];
            for (let i = 0; i < terminal.rows; i++) {
                const text = buffer.getLine(buffer.viewportY + i).translateToString(true).trimEnd();
                const row = drawn[i] && drawn[i].getBoundingClientRect();
                if (text && !(row && drawn[i].textContent.trimEnd() === text && row.height > 0 &&
                              row.top >= top && row.bottom <= top + pane.clientHeight)) {
                    hidden.push(text);
                }
            }
            const viewport = terminal.element.querySelector(".xterm-viewport");
            const beside = viewport.clientWidth >=
                terminal.element.querySelector(".xterm-screen").offsetWidth;
            return {width: w, inside, hidden, beside, columns: terminal.cols,
                    font: terminal.options.fontSize,
                    scrolls: document.documentElement.scrollWidth > window.innerWidth ||
                        pane.scrollWidth > pane.clientWidth};
        }, width));
    }
    await page.setViewport({width: 1280, height: 800});
    return seen;
}

async function violations() {
    if (!await page.evaluate(() => Boolean(window.axe))) {
        await page.evaluate(fs.readFileSync(plan.axe, "utf8"));
    }
    return page.evaluate(() => window.axe.run().then((results) => results.violations.map(
        (v) => ({id: v.id, nodes: v.nodes.map((node) => node.target.join(" "))}))));
}

// What a screen reader is told as a new run starts, from the key that starts it to its pause,
// and the name of the terminal's list of rows; the run then ended by Ctrl+C.
async function spoken() {
    await type("n");
    const live = () => page.evaluate(probes.live);
    const announced = await until(live, (text) => text.includes(plan.stops[0]), "the pause said");
    const rows = await page.evaluate(probes.rowsName);
    await type("\x03");
    await until(screen, (shown) => shown.includes(plan.ended), "the end of the run");
    return {announced, rows};
}

// The scenarios in a narrow window, each screen's rows as drawn, with the columns the terminal
// took, the width of its cells and whether anything scrolls sideways.
async function narrow() {
    await page.setViewport({width: plan.narrow.width, height: 800});
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(
        () => requestAnimationFrame(resolve))));
    const screens = [];
    for (const steps of plan.narrow.scenarios) {
        screens.push((await scenario(steps, false, true)).text);
    }
    const seen = await page.evaluate(() => {
        const terminal = window.tavrelTerminal;
        const pane = document.getElementById("terminal");
        return {columns: terminal.cols,
                cell: terminal.element.querySelector(".xterm-screen").offsetWidth / terminal.cols,
                scrolls: document.documentElement.scrollWidth > window.innerWidth ||
                    pane.scrollWidth > pane.clientWidth};
    });
    await page.setViewport({width: 1280, height: 800});
    return {...seen, screens};
}

// A new run in a window of each of the plan's phones' widths: the terminal's columns there and
// its rows as drawn up to the pause; each run then ended by Ctrl+C.
async function credits() {
    const seen = [];
    for (const width of plan.phones) {
        await page.setViewport({width, height: 800});
        await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(
            () => requestAnimationFrame(resolve))));
        await type("n");
        const rows = await until(() => screen(true), (shown) => !shown.includes(plan.ended) &&
                                 shown.includes(plan.stops[0]), "the pause");
        seen.push({width, rows, columns: await page.evaluate(() => window.tavrelTerminal.cols)});
        await type("\x03");
        await until(screen, (shown) => shown.includes(plan.ended), "the end of the run");
    }
    await page.setViewport({width: 1280, height: 800});
    return seen;
}

async function main() {
    plan = JSON.parse(fs.readFileSync(process.argv[2], "utf8"));
    const args = [];
    if (plan.browser === "chrome" && process.getuid() === 0) args.push("--no-sandbox");
    const browser = await puppeteer.launch({browser: plan.browser, executablePath: plan.executable,
                                            headless: true, args});
    const result = {requests: [], errors: [], screens: [], early: []};
    try {
        page = await browser.newPage();
        page.on("request", (request) => result.requests.push(request.url()));
        page.on("console", (message) => {
            if (message.type() === "error") result.errors.push(message.text());
        });
        page.on("pageerror", (error) => result.errors.push(String(error)));
        // The program held back from the moment the page opens (see page_probes.js).
        await page.evaluateOnNewDocument(probes.gate);
        await page.setViewport({width: 1280, height: 800});
        await page.goto("file://" + plan.page);
        const start = await focused();
        for (const [i, steps] of plan.scenarios.entries()) {
            const run = await scenario(steps, i === 0);
            result.screens.push(run.text);
            result.early.push(run.early);
        }
        result.opened = await opened(browser);
        result.spoken = await spoken();
        result.narrow = await narrow();
        result.credits = await credits();
        result.keyboard = {start, ...await keyboardOnly()};
        result.labels = await page.evaluate(probes.labels);
        result.table = await page.evaluate(probes.form);
        result.games = await until(() => page.evaluate(probes.games),
                                   (games) => games.options.length > 0, "the list of games");
        result.explained = await page.evaluate(probes.explained, plan.named);
        result.pictured = await page.evaluate(probes.pictured, plan.pictured);
        result.form = [];
        for (const args of plan.form) result.form.push(await fill(args));
        result.quick = await quickKeys();
        result.rows = [];
        for (const row of plan.rows) result.rows.push(await fillIn(row));
        result.looks = await looks();
        result.violations = await violations();
        result.states = [];
        for (const step of plan.states) {
            await page.evaluate(probes.pictured, [step]);
            result.states.push(await violations());
        }
        result.layouts = await layouts();
    } finally {
        await browser.close();
    }
    process.stdout.write(JSON.stringify(result));
}

main().catch((error) => {
    console.error(error);
    process.exit(1);
});
