// Drives the page in one browser through puppeteer-core and reports what it showed, as JSON on
// standard output; tests/web_test.py makes the plan (a JSON file, the one argument) and judges.
//
// The plan: browser ("chrome" or "firefox"), executable, page (a path), axe (axe-core's script),
// ended (the page's end-of-run text), stops (the texts a step may wait for: prompts, the pause),
// scenarios (each a list of steps {stops, keys, paste}: wait until the screen shows that many
// stops, then type the keys, or paste them), form (each {conversion, values}: the conversion
// chosen, the value typed into each field), tab (what keyboard_only
// types), widths (window widths, each with its device scale, to lay the page out in).
"use strict";

const fs = require("fs");
const puppeteer = require("puppeteer-core");

const PATIENCE = 60000;
// Keys typed as themselves in a terminal's bytes, by the name the browser gives them.
const NAMED = [["\x1b[A", "ArrowUp"], ["\r", "Enter"], ["\x7f", "Backspace"], ["\x1b", "Escape"]];
const WITH_CONTROL = {"\x04": "d", "\t": "i"};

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

// The terminal's text from its buffer (only the rows in view are in the DOM), a wrapped row
// joined to the one before it, each row without its trailing blanks.
function screen() {
    return page.evaluate(() => {
        const buffer = window.tavrelTerminal.buffer.active;
        const rows = [];
        for (let i = 0; i < buffer.length; i++) {
            const row = buffer.getLine(i);
            const text = row.translateToString(true);
            if (row.isWrapped && rows.length) rows[rows.length - 1] += text;
            else rows.push(text);
        }
        return rows.join("\n");
    });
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

// One run: its steps, then its screen up to the page's end-of-run text, which must follow.
async function scenario(steps) {
    for (const step of steps) {
        await until(screen, (text) => count(text, plan.stops) >= step.stops,
                    `stop ${step.stops} of ${JSON.stringify(steps)}`);
        if (step.paste) {
            await page.evaluate((text) => window.tavrelTerminal.paste(text), step.keys);
        } else {
            await type(step.keys);
        }
    }
    const text = await until(screen, (shown) => shown.includes(plan.ended), "the end of the run");
    return text;
}

function answer() {
    return page.evaluate(() => new Promise((resolve) => setTimeout(
        () => resolve(document.getElementById("answer").value), 0)));
}

function focused() {
    return page.evaluate(() => document.activeElement.id ||
                         document.activeElement.className);
}

// Fills the form for one case, {conversion, values}: the conversion chosen, each of its fields
// given its value as a paste gives it, at once, with the input event of a change (some values
// are far longer than anyone types; typing itself is what keyboardOnly tries); the answer as it
// then is.
async function fill(form) {
    await page.select("#conversion", form.conversion);
    for (const [id, value] of Object.entries(form.values)) {
        await page.$eval("#" + id, (field, text) => {
            field.value = text;
            field.dispatchEvent(new Event("input", {bubbles: true}));
        }, value);
    }
    return answer();
}

// From the terminal by Tab alone: the focus after each Tab, the answer as typed and on Enter.
async function keyboardOnly() {
    const seen = {start: await focused(), focus: [], typed: null, entered: null};
    await page.keyboard.press("Tab");
    seen.focus.push(await focused());
    const [dpi, sensitivity, newDpi] = plan.tab;
    for (const value of [dpi, sensitivity, newDpi]) {
        await page.keyboard.press("Tab");
        seen.focus.push(await focused());
        await page.keyboard.type(value);
    }
    seen.typed = await answer();
    await page.evaluate(() => { document.getElementById("answer").value = ""; });
    await page.keyboard.press("Enter");
    seen.entered = await answer();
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
            return {width: w, scrolls: document.documentElement.scrollWidth > window.innerWidth,
                    inside, hidden, beside};
        }, width));
    }
    await page.setViewport({width: 1280, height: 800});
    return seen;
}

async function violations() {
    await page.evaluate(fs.readFileSync(plan.axe, "utf8"));
    return page.evaluate(() => window.axe.run().then((results) => results.violations.map(
        (v) => ({id: v.id, nodes: v.nodes.map((node) => node.target.join(" "))}))));
}

async function main() {
    plan = JSON.parse(fs.readFileSync(process.argv[2], "utf8"));
    const args = [];
    if (plan.browser === "chrome" && process.getuid() === 0) args.push("--no-sandbox");
    const browser = await puppeteer.launch({browser: plan.browser, executablePath: plan.executable,
                                            headless: true, args});
    const result = {requests: [], errors: [], screens: []};
    try {
        page = await browser.newPage();
        page.on("request", (request) => result.requests.push(request.url()));
        page.on("console", (message) => {
            if (message.type() === "error") result.errors.push(message.text());
        });
        page.on("pageerror", (error) => result.errors.push(String(error)));
        await page.setViewport({width: 1280, height: 800});
        await page.goto("file://" + plan.page);
        await until(screen, (text) => text.includes(plan.stops[0]), "the first pause");
        result.keyboard = await keyboardOnly();
        await page.focus(".xterm-helper-textarea");
        for (const [i, steps] of plan.scenarios.entries()) {
            if (i > 0) await type("n");
            result.screens.push(await scenario(steps));
        }
        result.form = [];
        for (const args of plan.form) result.form.push(await fill(args));
        result.layouts = await layouts();
        result.violations = await violations();
    } finally {
        await browser.close();
    }
    process.stdout.write(JSON.stringify(result));
}

main().catch((error) => {
    console.error(error);
    process.exit(1);
});
