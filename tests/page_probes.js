// What the browser tests read and do inside the page, written once for both drivers: puppeteer's
// (web_driver.js, which requires this file and hands each function to page.evaluate) and plain
// WebDriver's (webkit_test.py, which sends this file's text with the call to make). Each function
// runs in the page and takes only values that pass as JSON.
"use strict";

const probes = {
    // The terminal's text from its buffer (only the rows in view are in the DOM), each row
    // without its trailing blanks, a wrapped row joined to the one before it unless asRows (then
    // each row as drawn).
    screen: (asRows) => {
        const buffer = window.tavrelTerminal.buffer.active;
        const rows = [];
        for (let i = 0; i < buffer.length; i++) {
            const row = buffer.getLine(i);
            const text = row.translateToString(true);
            if (row.isWrapped && rows.length && !asRows) rows[rows.length - 1] += text;
            else rows.push(text);
        }
        return rows.join("\n");
    },

    // Makes ready to put text on the clipboard as a copy from the page does: a field of the
    // test's own selected, its copy event giving the text; the driver then presses the chord that
    // copies, and unclip gives the focus back.
    clip: (text) => {
        const field = document.createElement("textarea");
        field.id = "test-clipboard";
        field.value = "-";
        document.body.append(field);
        window.testFocus = document.activeElement;
        field.focus();
        field.select();
        document.addEventListener("copy", (event) => {
            event.clipboardData.setData("text/plain", text);
            event.preventDefault();
        }, {once: true, capture: true});
    },

    unclip: () => {
        document.getElementById("test-clipboard").remove();
        window.testFocus.focus();
    },

    // Selects the last place on the screen that shows the text, as a mouse would.
    select: (text) => {
        const terminal = window.tavrelTerminal;
        const buffer = terminal.buffer.active;
        for (let i = buffer.length - 1; i >= 0; i--) {
            const column = buffer.getLine(i).translateToString(true).lastIndexOf(text);
            if (column >= 0) return terminal.select(column, i, text.length);
        }
        throw new Error("not on the screen: " + text);
    },

    // Run before the page's own script: the program's instances wait for window.programGate,
    // which hold closes and opens, closed as the page opens. The page then compiles the program
    // in the background, as an engine does that will not compile it at once (WebAssembly.Module
    // refused), so that each instance is made by WebAssembly.instantiate, which waits.
    gate: () => {
        WebAssembly.Module = function () { throw new RangeError("held back by the test"); };
        const instantiate = WebAssembly.instantiate;
        window.programGate = new Promise((resolve) => { window.releaseProgram = resolve; });
        WebAssembly.instantiate = async (...args) => {
            await window.programGate;
            return instantiate.apply(WebAssembly, args);
        };
    },

    // Holds the program back from starting (its instance waits), or lets it start.
    hold: (held) => {
        if (!held) return window.releaseProgram();
        window.programGate = new Promise((resolve) => { window.releaseProgram = resolve; });
    },

    // The table the page's form is made from, with the words it quotes refusals in (see
    // web/form.js): each conversion's value and its arguments, options as themselves and fields
    // as {id, label, kind, option, optional}; a copy through JSON, as a field that several rows
    // share (the same object) comes back from Firefox's driver only once.
    form: () => JSON.parse(JSON.stringify(window.tavrelForm)),

    // The conversion of the page's form whose argument list args is, {conversion, values}, each
    // field's value by its id ("" for one left out); null where no conversion makes that list
    // with no option typed into a field.
    formOf: (args) => {
        for (const row of window.tavrelForm.conversions) {
            const values = {};
            const rest = [...args];
            const takes = (arg) => {
                if (typeof arg === "string") return rest.shift() === arg;
                if (arg.option && rest[0] !== arg.option) {
                    values[arg.id] = "";
                    return Boolean(arg.optional);
                }
                if (arg.option) rest.shift();
                if (rest.length && !rest[0].startsWith("--")) {
                    values[arg.id] = rest.shift();
                    return true;
                }
                values[arg.id] = "";
                return Boolean(arg.optional && !arg.option);
            };
            if (row.args.every(takes) && rest.length === 0) return {conversion: row.value, values};
        }
        return null;
    },

    // Empties every field, with the input event of a change.
    clear: () => {
        for (const field of document.querySelectorAll("#fields input")) {
            field.value = "";
            field.dispatchEvent(new Event("input", {bubbles: true}));
        }
    },

    // Gives each field by its id its value as a paste gives it, at once, with the input event of
    // a change.
    fill: (values) => {
        for (const [id, value] of Object.entries(values)) {
            const field = document.getElementById(id);
            field.value = value;
            field.dispatchEvent(new Event("input", {bubbles: true}));
        }
    },

    // What the answer shows once the form's update has run: its lines, what its live region
    // says, the fields marked as wrong with the text of what describes them first (the line that
    // says why, before the field's hint), the fields' values and the page's height.
    answer: () => new Promise((resolve) => setTimeout(() => {
        const invalid = [...document.querySelectorAll("input[aria-invalid=true]")].map((e) => ({
            id: e.id,
            described: (document.getElementById(e.getAttribute("aria-describedby").split(" ")[0])
                        || {}).textContent,
        }));
        const values = Object.fromEntries([...document.querySelectorAll("#fields input")].map(
            (e) => [e.id, e.value]));
        resolve({text: document.getElementById("answer").innerText.replace(/\n+$/, ""),
                 said: document.getElementById("answer-said").textContent,
                 invalid, values, height: document.documentElement.scrollHeight});
    }, 0)),

    // Types the values into the field one after another in one task, as quick keys come, so that
    // no pause can fall between them, each with its input event; from then on keeps each text
    // the answer's live region takes. Once the form's update has run: what the answer shows, what
    // the region says, and what it said before.
    quickly: (id, values) => {
        const region = document.getElementById("answer-said");
        const before = region.textContent;
        window.testSaid = [];
        new MutationObserver(() => window.testSaid.push(region.textContent)).observe(
            region, {childList: true, characterData: true, subtree: true});
        const field = document.getElementById(id);
        for (const value of values) {
            field.value = value;
            field.dispatchEvent(new Event("input", {bubbles: true}));
        }
        return new Promise((resolve) => setTimeout(() => resolve({
            shown: document.getElementById("answer").innerText.replace(/\n+$/, ""),
            said: region.textContent, before}), 0));
    },

    // What the answer's live region says now, and each text it took since quickly began.
    said: () => ({now: document.getElementById("answer-said").textContent,
                  all: window.testSaid || []}),

    // How the error showing and an answer look: colour, type and the bar beside.
    looks: () => {
        const style = (line) => {
            const computed = getComputedStyle(line);
            return {color: computed.color, font: computed.fontFamily,
                    bar: computed.borderLeftStyle + " " + computed.borderLeftWidth};
        };
        const error = document.querySelector("#answer .error");
        const result = document.createElement("span");
        result.className = "result";
        result.textContent = "3";
        document.getElementById("answer").append(result);
        const seen = {error: style(error), result: style(result)};
        result.remove();
        return seen;
    },

    // The games' list the game fields offer, each option's value and label, and the fields that
    // offer it.
    games: () => ({
        options: [...document.getElementById("games").options].map(
            (option) => ({value: option.value, label: option.label})),
        fields: [...document.querySelectorAll("#fields input[list=games]")].map((e) => e.id),
    }),

    // What each conversion's fields say of themselves: for each conversion of the page's table,
    // chosen, its fields shown, each with its keyboard (inputMode), placeholder, hint and what
    // describes it; then for each of named ({conversion, values}), that conversion chosen and
    // filled in: the zooms the Zoom field offers (value and label) and what the answer is named.
    explained: async (named) => {
        const conversion = document.getElementById("conversion");
        const choose = (value) => {
            conversion.value = value;
            for (const type of ["input", "change"]) {
                conversion.dispatchEvent(new Event(type, {bubbles: true}));
            }
        };
        const tick = () => new Promise((resolve) => setTimeout(resolve, 0));
        const fields = {};
        for (const row of window.tavrelForm.conversions) {
            choose(row.value);
            await tick();
            fields[row.value] = [...document.querySelectorAll("#fields .field:not([hidden]) input")]
                .map((e) => ({id: e.id, inputMode: e.inputMode, placeholder: e.placeholder,
                              hint: (document.getElementById(e.id + "-hint") || {}).textContent,
                              described: e.getAttribute("aria-describedby") || ""}));
        }
        const answers = [];
        for (const {conversion: value, values} of named) {
            choose(value);
            for (const field of document.querySelectorAll("#fields input")) field.value = "";
            for (const [id, text] of Object.entries(values)) {
                const field = document.getElementById(id);
                field.value = text;
                field.dispatchEvent(new Event("input", {bubbles: true}));
            }
            await tick();
            answers.push({
                zooms: [...document.getElementById("zooms").options].map(
                    (option) => ({value: option.value, label: option.label})),
                label: document.getElementById("answer-label").textContent});
        }
        return {fields, answers};
    },

    // The picture of the match as the form is filled in, step by step: each step ({conversion,
    // values, change}) that conversion chosen, its fields emptied unless the step is a change,
    // and the values typed in; then the picture's boxes and points (their attributes as numbers),
    // its words and what names it; null where none shows.
    pictured: async (steps) => {
        const conversion = document.getElementById("conversion");
        const tick = () => new Promise((resolve) => setTimeout(resolve, 0));
        const numbers = (element, names) => Object.fromEntries(
            names.map((name) => [name, Number(element.getAttribute(name))]));
        const seen = [];
        for (const step of steps) {
            if (!step.change) {
                conversion.value = step.conversion;
                conversion.dispatchEvent(new Event("change", {bubbles: true}));
                for (const field of document.querySelectorAll("#fields input")) field.value = "";
            }
            for (const [id, text] of Object.entries(step.values)) {
                const field = document.getElementById(id);
                field.value = text;
                field.dispatchEvent(new Event("input", {bubbles: true}));
            }
            await tick();
            const figure = document.getElementById("picture");
            const svg = figure.querySelector("svg");
            seen.push(figure.hidden || !svg.childElementCount ? null : {
                views: [...svg.querySelectorAll("rect")].map(
                    (rect) => numbers(rect, ["x", "y", "width", "height"])),
                points: [...svg.querySelectorAll("circle")].map(
                    (circle) => numbers(circle, ["cx", "cy"])),
                text: document.getElementById(svg.getAttribute("aria-labelledby")).textContent,
                role: svg.getAttribute("role")});
        }
        return seen;
    },

    // Each field's label, by the field's id.
    labels: () => Object.fromEntries([...document.querySelectorAll("#fields label")].map(
        (label) => [label.htmlFor, label.textContent])),

    // What the terminal's live region has told a screen reader, and the name of its list of
    // rows.
    live: () => document.querySelector(".live-region").textContent,
    rowsName: () => document.querySelector(".xterm-accessibility-tree").getAttribute("aria-label"),
};

if (typeof module !== "undefined") module.exports = probes;
