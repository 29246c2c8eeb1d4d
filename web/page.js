// The page: the dialogue in a terminal that behaves as a POSIX terminal in cooked mode, each run
// in a module instance of its own, and a form that runs the program's one-line form.
"use strict";

const encoder = new TextEncoder();
const decoder = new TextDecoder();
const ENDED = "Tavrel has ended. Press any key to run it again.";
// One key at the start of typed text: an escape sequence (CSI, SS3, Alt with a key, itself
// perhaps a sequence) or one character.
const KEY = /^(?:\x1b+(?:\[[\x20-\x3f]*[\x40-\x7e]?|O[\s\S]?|[^\x1b])?|[\s\S])/u;
// The terminal's size where the pane has room for it, and the narrowest cell it shrinks to
// (in CSS pixels) where it has not: below that it takes fewer columns.
const COLUMNS = 80;
const ROWS = 25;
const NARROWEST_CELL = 5;
// The banner's art as the terminal would read it out: whole lines of "#" and blanks (after the
// name that stands for the lines of it announced before).
const ART = /(^|\n)(?:Tavrel, )?(?:[ #]*#[ #]*(?:\n|$))+/g;

// The program's code, from base64 in an element of its own (not a string in this script, which
// the engine would have to read through before the script runs), decoded by the engine where it
// can and else by a plain loop, and compiled once: each run, and the form, instantiate it
// afresh, which is quick. Compiled at once where the engine allows it, so that the first run
// starts as soon as the page's script has run; else in the background.
const wasmBinary = (() => {
    const text = document.getElementById("program").textContent;
    if (Uint8Array.fromBase64) return Uint8Array.fromBase64(text);
    const binary = atob(text);
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
    return bytes;
})();
const compiled = (() => {
    try {
        return new WebAssembly.Module(wasmBinary);
    } catch (error) {
        return WebAssembly.compile(wasmBinary);
    }
})();

// Emscripten's hook for making the instance: from the module compiled once, at once where it
// is compiled already. Newer Emscriptens (Debian 13's) take what the hook returns as the
// instance's exports: those receive gives back where the instance is made at once, else none.
function instantiateWasm(imports, receive) {
    if (compiled instanceof WebAssembly.Module) {
        return receive(new WebAssembly.Instance(compiled, imports)) || {};
    }
    compiled.then((module) => WebAssembly.instantiate(module, imports))
        .then((instance) => receive(instance));
    return {};
}

const terminal = new Terminal({
    cols: COLUMNS,
    rows: ROWS,
    convertEol: true,
    screenReaderMode: true,
    // The page's own type (page.css), so that the browser loads one face before the banner.
    fontFamily: "monospace",
    theme: {background: "#000000", black: "#000000"},
});

// The keys that the browser acts on rather than the terminal, as in the terminals of Windows
// and the browsers: Tab moves the focus on, so that the keyboard can leave the terminal (Ctrl-I
// types a tab); Ctrl+V (Cmd+V) pastes; Ctrl+C (Cmd+C) copies while text is selected, and is the
// interrupt when none is. Ctrl+Shift+V, Shift+Insert and Ctrl+Insert the terminal leaves to
// the browser itself.
function forBrowser(event) {
    const letter = /^[a-z]$/i.test(event.key) ? event.key.toLowerCase()
                                             : event.code.replace(/^Key/, "").toLowerCase();
    const command = (event.ctrlKey || event.metaKey) && !event.altKey && !event.shiftKey;
    if (event.key === "Tab") return !event.ctrlKey && !event.altKey && !event.metaKey;
    if (command && letter === "v") return true;
    return command && letter === "c" && terminal.hasSelection();
}

terminal.attachCustomKeyEventHandler((event) => !forBrowser(event));
terminal.open(document.getElementById("terminal"));
// For the browser tests alone (tests/web_driver.js): they read the terminal's buffer through
// it, as the rows in the DOM hold only what is in view. Nothing of the page uses it.
window.tavrelTerminal = terminal;

// The terminal as wide as its columns and its scroll bar: the bar, at the right of the part
// that scrolls, then lies beside the text and not across it.
const cells = terminal.element.querySelector(".xterm-screen");
const scroller = terminal.element.querySelector(".xterm-viewport");
new ResizeObserver(() => {
    const bar = scroller.offsetWidth - scroller.clientWidth;
    terminal.element.style.width = cells.offsetWidth + bar + "px";
}).observe(cells);

// The cell's width at the terminal's own font size, and that size, measured before any fit.
const fontSize = terminal.options.fontSize;
const cellWidth = cells.offsetWidth / terminal.cols;

// Fits the terminal to its pane, as a terminal window of that width: 80 columns at its own size
// where they fit, else a smaller font down to the narrowest cell, and then as many columns as
// fit. The program wraps its longer lines there as in any terminal that narrow.
function fit() {
    const bar = scroller.offsetWidth - scroller.clientWidth;
    const room = document.querySelector(".panes").clientWidth - bar;
    const cell = Math.max(NARROWEST_CELL, Math.min(cellWidth, room / COLUMNS));
    let size = fontSize * cell / cellWidth;
    let drawn = cellWidth;
    // The engine rounds the measured cell; a second try makes up for one that came out narrower.
    for (let tries = 0; tries < 2; tries++) {
        if (Math.abs(terminal.options.fontSize - size) > 0.001) terminal.options.fontSize = size;
        drawn = cells.offsetWidth / terminal.cols;
        if (drawn >= cell - 0.001) break;
        size *= cell / drawn;
    }
    const columns = Math.max(1, Math.min(COLUMNS, Math.floor(room / drawn)));
    if (columns !== terminal.cols) terminal.resize(columns, ROWS);
}

// For screen readers: the list of rows is named, and the banner, as the terminal announces what
// is written, is read as its name rather than as its # art, each row of art dropped.
terminal.element.querySelector(".xterm-accessibility-tree").setAttribute("aria-label", "Terminal");
const announced = terminal.element.querySelector(".live-region");
new MutationObserver(() => {
    const text = announced.textContent;
    const words = text.replace(ART, "$1Tavrel, ");
    if (words !== text) announced.textContent = words;
}).observe(announced, {childList: true, characterData: true, subtree: true});

// What the terminal holds of the input, as a terminal's input queue: what was typed while
// neither a read nor the pause waited (the program still starting), the line being typed, the
// lines ended and not read yet (an empty one where Ctrl-D ended the input), and the read or the
// pause that waits.
const input = {early: "", line: [], lines: [], wants: null, size: 0, resolve: null};
// The run going on (none while one ends), and whether the page waits for a key to start one.
let current = null;
let ended = false;

// The keys of typed text, one by one.
function* keysOf(text) {
    while (text) {
        const key = text.match(KEY)[0];
        text = text.slice(key.length);
        yield key;
    }
}

// Hands the first line over to a read that waits, as much of it as the read takes.
function deliver() {
    if (input.wants !== "line" || input.lines.length === 0) return;
    const first = input.lines[0];
    const part = first.subarray(0, input.size);
    if (part.length < first.length) input.lines[0] = first.subarray(part.length);
    else input.lines.shift();
    input.wants = null;
    input.resolve(part);
}

// Ends the line being typed, with a line feed unless Ctrl-D ended it.
function endLine(feed) {
    input.lines.push(encoder.encode(input.line.join("") + feed));
    input.line = [];
}

// Erases the last count characters of the line being typed, each echoed as "\b \b" as a
// terminal echoes an erase; at the start of a wrapped row the terminal's reverse wraparound
// takes the cursor to the end of the row above, as a terminal emulator does.
function erase(count) {
    const gone = input.line.splice(input.line.length - count, count);
    terminal.write("\b \b".repeat(gone.length));
}

// How many characters Ctrl-W erases: the last word and the blanks after it, a word being
// letters, digits and "_" as the Linux terminal takes it.
function lastWord() {
    let count = 0;
    let seen = false;
    for (let i = input.line.length - 1; i >= 0; i--) {
        const inWord = /^[\p{L}\p{N}_]$/u.test(input.line[i]);
        if (seen && !inWord) break;
        seen = seen || inWord;
        count++;
    }
    return count;
}

// Typed text as a terminal in cooked mode takes it: echoed, Backspace erasing a character,
// Ctrl-U the line and Ctrl-W a word, Enter ending the line, Ctrl-D handing over the line (on an
// empty line: the end of input).
function cook(text) {
    for (const key of keysOf(text)) {
        if (key === "\r" || key === "\n") {
            endLine("\n");
            terminal.write("\n");
        } else if (key === "\x7f" || key === "\b") {
            erase(1);
        } else if (key === "\x15") {
            erase(input.line.length);
        } else if (key === "\x17") {
            erase(lastWord());
        } else if (key === "\x04") {
            endLine("");
        } else if (key === "\t" || key >= " ") {
            input.line.push(key);
            terminal.write(key);
        }
    }
    deliver();
}

// The first key typed and not read yet, taken out for the pause, as a raw read takes the first
// byte of a terminal's queue; null when there is none.
function firstKey() {
    if (input.lines.length) {
        const text = decoder.decode(input.lines.shift());
        const key = text ? text.match(KEY)[0] : "\x04";
        if (text.length > key.length) input.lines.unshift(encoder.encode(text.slice(key.length)));
        return key;
    }
    if (input.line.length) return input.line.shift();
    const early = input.early.match(KEY);
    if (!early) return null;
    input.early = input.early.slice(early[0].length);
    return early[0];
}

// Hands what was typed to the pause or the read that waits; until one waits it is kept.
function drain() {
    if (input.wants === "key") {
        if (firstKey() === null) return;
        input.wants = null;
        input.resolve();
    } else if (input.wants === "line") {
        const text = input.early;
        input.early = "";
        cook(text);
    }
}

// Ctrl-C, as a terminal's interrupt: ^C echoed (not at the pause, whose echo is off), what was
// typed and not read dropped, and the run ended at once.
function interrupt() {
    if (input.wants !== "key") terminal.write("^C");
    end();
}

// Everything typed, pasted or dictated into the terminal: at the end of a run, a key starts the
// next; Ctrl-C interrupts; the rest goes into the input.
function typed(text) {
    if (!text || !current) {
        if (text && ended) run();
        return;
    }
    const stop = text.indexOf("\x03");
    input.early += stop < 0 ? text : text.slice(0, stop);
    drain();
    if (stop >= 0) interrupt();
}

terminal.onData(typed);

// Text inserted without a key press (an on-screen keyboard, dictation): the terminal in screen
// reader mode leaves it in its textarea, so it is typed from here. What a key press inserts the
// terminal has typed already, from the key itself.
let pressed = false;
terminal.textarea.addEventListener("keypress", () => { pressed = true; }, true);
terminal.textarea.addEventListener("keyup", () => { pressed = false; }, true);
terminal.textarea.addEventListener("input", (event) => {
    const key = pressed;
    pressed = false;
    if (!key && event.inputType === "insertText" && event.data && !event.isComposing) {
        typed(event.data);
    }
});

// A paste is typed as its text, each line break an Enter; what no key types (other control
// characters) is dropped, so that a paste of nothing typeable does nothing.
terminal.element.addEventListener("paste", (event) => {
    event.preventDefault();
    event.stopPropagation();
    const text = event.clipboardData ? event.clipboardData.getData("text/plain") : "";
    typed(text.replace(/\r\n?|\n/g, "\r").replace(/[\x00-\x08\x0a-\x0c\x0e-\x1f\x7f]/g, ""));
}, true);

// What the program has written that the terminal has not been handed yet. Its C library writes
// the banner a line at a time; the terminal takes it faster as one write.
let output = [];

// Hands the terminal what the program has written, as one write: once the program's stretch of
// work ends, and before it waits for the keyboard, so that an echo comes after what it wrote.
function flush() {
    if (output.length === 0) return;
    const bytes = new Uint8Array(output.reduce((size, part) => size + part.length, 0));
    let at = 0;
    for (const part of output) {
        bytes.set(part, at);
        at += part.length;
    }
    output = [];
    terminal.write(bytes);
}

// The dialogue's side of the terminal, for one run.
const dialogue = {
    instantiateWasm,
    noInitialRun: true,
    write: (fd, bytes) => {
        if (output.push(bytes) === 1) queueMicrotask(flush);
    },
    key: () => new Promise((resolve) => {
        flush();
        Object.assign(input, {wants: "key", resolve});
        drain();
    }),
    line: (size) => new Promise((resolve) => {
        flush();
        Object.assign(input, {wants: "line", size, resolve});
        drain();
    }),
};

// One run of the dialogue in a fresh module, as a program starts afresh, in a terminal fitted
// to its pane and cleared of the run before (the first has a terminal fresh from its opening);
// what is typed while it starts is kept for it.
async function run() {
    const token = {};
    current = token;
    if (ended) terminal.reset();
    ended = false;
    Object.assign(input, {early: "", line: [], lines: [], wants: null, resolve: null});
    fit();
    terminal.write("\x1b[?45h");
    const program = await Tavrel({...dialogue});
    if (current !== token) return;
    const status = program.main([], true);
    startForm();
    await status;
    if (current === token) end();
}

// The end of a run: the page says so on a line of its own and waits for a key to start the next.
async function end() {
    current = null;
    Object.assign(input, {early: "", line: [], lines: [], wants: null, resolve: null});
    await new Promise((resolve) => terminal.write("", resolve));
    const column = terminal.buffer.active.cursorX;
    terminal.write((column ? "\n" : "") + "\x1b[0m" + ENDED + "\n");
    ended = true;
}

window.addEventListener("resize", fit);

// The form's fields, each an argument of the command line: its id, its label, what it takes
// (a number, a game from the program's list), the option written before it, and whether it
// may be left empty (then it and its option are left out). A field is checked alone with the
// other fields given a value they take (sample, "1" unless said), but for the field whose value
// decides what its own means (with: a FOV's game, which gives a plain FOV its measure), which
// keeps its own value once it is typed in and right.
const GAME = {id: "game", label: "Game", input: "game", option: "--game", sample: "csgo"};
const TO_GAME = {id: "to-game", label: "To Game", input: "game", option: "--to", sample: "csgo"};
const CM = {id: "cm", label: "cm per Turn", input: "number"};
const CURRENT_DPI = {id: "current-dpi", label: "Current DPI", input: "number"};
const CURRENT_SENSITIVITY = {id: "current-sensitivity", label: "Current Sensitivity",
                             input: "number"};
const NEW_DPI = {id: "new-dpi", label: "New DPI", input: "number"};
const FOV = {id: "fov", label: "Field of View", input: "text", option: "--fov", sample: "90h",
             with: GAME};
const TO_FOV = {id: "to-fov", label: "To Field of View", input: "text", option: "--to-fov",
                sample: "90h", with: TO_GAME};
const ASPECT = {id: "aspect", label: "Aspect", input: "text", option: "--aspect",
                optional: true, sample: "16:9"};
const MATCH = {id: "match", label: "Match (%)", input: "number", option: "--match",
               optional: true, sample: "0"};

// The form's conversions, one row each, in the order of the list: each a form of the
// program's command line, its arguments the options (as themselves) and the fields in order,
// and its answer what that form prints, or what is wrong with a field. A new conversion is one
// more row, with its new fields written in it like these.
const CONVERSIONS = [
    {value: "dpi", label: "A sensitivity to a new DPI", answer: "New Sensitivity",
     args: [CURRENT_DPI, CURRENT_SENSITIVITY, NEW_DPI]},
    {value: "game", label: "A sensitivity to another game", answer: "New Sensitivity",
     args: [GAME, TO_GAME, CURRENT_DPI, CURRENT_SENSITIVITY, {...NEW_DPI, optional: true}]},
    {value: "fov", label: "A sensitivity to another field of view", answer: "New Sensitivity",
     args: [GAME, FOV, TO_GAME, TO_FOV, ASPECT, MATCH, CURRENT_DPI, CURRENT_SENSITIVITY,
            {...NEW_DPI, optional: true}]},
    {value: "cm360", label: "cm per 360° turn", answer: "cm per Turn",
     args: [GAME, "--cm360", CURRENT_DPI, CURRENT_SENSITIVITY]},
    {value: "in360", label: "Inches per 360° turn", answer: "Inches per Turn",
     args: [GAME, "--in360", CURRENT_DPI, CURRENT_SENSITIVITY]},
    {value: "for-cm360", label: "The sensitivity for a cm per turn", answer: "Sensitivity",
     args: [GAME, "--for-cm360", CM, CURRENT_DPI]},
    {value: "edpi", label: "eDPI (DPI × sensitivity)", answer: "eDPI",
     args: ["--edpi", CURRENT_DPI, CURRENT_SENSITIVITY]},
];
// The longest part of a value that a message quotes; the rest is cut off, marked by "…".
const QUOTED = 40;
const form = document.getElementById("form");
const conversion = document.getElementById("conversion");
const answer = document.getElementById("answer");
const printed = {1: "", 2: ""};
let converter = null;
let formStarted = false;

// The form's instance of the program, made once it is needed or once the banner is on screen,
// so that it does not hold the banner back.
function formProgram() {
    converter = converter || Tavrel({
        instantiateWasm,
        noInitialRun: true,
        write: (fd, bytes) => { printed[fd] += decoder.decode(bytes); },
    });
    return converter;
}

// Makes the form and shows it, with its instance of the program and its list of games, once
// the banner is drawn, so that none of them holds the banner back.
function startForm() {
    if (formStarted) return;
    formStarted = true;
    const make = () => {
        build();
        choose();
        form.hidden = false;
        listGames();
    };
    const drawn = () => requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(make)));
    terminal.write("", drawn);
}

// Runs a one-line form with the arguments: its status and what it prints, or its error line
// without the program's name.
function convert(program, args) {
    printed[1] = printed[2] = "";
    const status = program.main(args, false);
    const text = status === 0 ? printed[1] : printed[2].replace(/^tavrel: /, "");
    return {status, text: text.replace(/\n$/, "")};
}

// The fields of a conversion, in order.
function fieldsOf(chosen) {
    return chosen.args.filter((arg) => typeof arg !== "string");
}

// The conversion chosen in the list.
function chosen() {
    return CONVERSIONS.find((row) => row.value === conversion.value);
}

// Makes the list of conversions and one field for each id that any of them takes, hidden
// until a conversion takes it; a field keeps what was typed into it across conversions.
function build() {
    const fields = document.getElementById("fields");
    for (const row of CONVERSIONS) {
        conversion.append(new Option(row.label, row.value));
        for (const field of fieldsOf(row)) {
            if (document.getElementById(field.id)) continue;
            const box = document.createElement("div");
            box.className = "field";
            box.id = field.id + "-field";
            const label = document.createElement("label");
            label.htmlFor = field.id;
            label.textContent = field.label;
            const entry = document.createElement("input");
            Object.assign(entry, {id: field.id, type: "text", spellcheck: false});
            if (field.input === "game") {
                entry.setAttribute("list", "games");
                entry.setAttribute("autocapitalize", "none");
            } else if (field.input === "text") {
                entry.setAttribute("autocapitalize", "none");
            } else {
                entry.inputMode = "decimal";
            }
            box.append(label, entry);
            fields.append(box);
        }
    }
}

// Shows the fields the chosen conversion takes, in its order, and names its answer.
function choose() {
    const used = fieldsOf(chosen()).map((field) => field.id);
    const fields = document.getElementById("fields");
    for (const box of fields.children) box.hidden = true;
    for (const id of used) {
        const box = document.getElementById(id + "-field");
        box.hidden = false;
        fields.append(box);
    }
    document.getElementById("answer-label").textContent = chosen().answer;
    answer.htmlFor = used.join(" ");
}

// The conversion's argument list with each field's value as valueOf gives it; an optional
// field given "" is left out with its option.
function argsOf(row, valueOf) {
    return row.args.flatMap((arg) => {
        if (typeof arg === "string") return [arg];
        const value = valueOf(arg);
        if (arg.optional && value === "") return [];
        return arg.option ? [arg.option, value] : [value];
    });
}

// A value as a message quotes it, cut to its first QUOTED characters.
function cut(value) {
    const chars = Array.from(value);
    return chars.length > QUOTED ? chars.slice(0, QUOTED).join("") + "…" : value;
}

// What is wrong with a field's value, in the page's words: the program's reason with the value
// quoted as cut, where the program's words speak of the command line the page's own.
function reason(field, value, said) {
    if (/\boption\b/.test(said)) {
        said = field.input === "game" ? `unknown game '${value}'` : `'${value}' is not a number`;
    }
    said = said.replace(/^unknown game ('.*')(; .*)?$/s,
                        "$1 is not in the list; choose one, or type its yaw");
    const from = said.indexOf("'");
    const to = said.indexOf("'", from + 1 + value.length);
    if (from < 0 || to < 0) return said;
    return said.slice(0, from + 1) + cut(said.slice(from + 1, to)) + said.slice(to);
}

// What the program says of one field's value, checked alone: the other fields given values
// they take, the one it goes with its own where that is typed and not wrong; "" when it takes
// the value.
function check(program, row, field, wrong) {
    const typed = (other) => document.getElementById(other.id).value;
    const own = (other) => other === field ||
                           (other === field.with && typed(other) !== "" && !wrong.has(other.id));
    const valueOf = (other) => (own(other) ? typed(other) : other.sample || "1");
    const done = convert(program, argsOf(row, valueOf));
    if (done.status === 0) return "";
    return reason(field, document.getElementById(field.id).value, done.text);
}

// Shows lines in the answer, each its own element, an error marked as one.
function show(lines) {
    answer.replaceChildren(...lines.map(({text, id}) => {
        const line = document.createElement("span");
        line.textContent = text;
        line.className = id ? "error" : "result";
        if (id) line.id = id;
        return line;
    }));
}

// The answer for the fields as they are: what is wrong with each field typed into, each named
// by its label and marked; else, once every field it needs is filled in, what the program
// prints; nothing until then.
async function update(event) {
    if (event && event.type === "submit") event.preventDefault();
    const program = await formProgram();
    const row = chosen();
    const lines = [];
    const wrong = new Set();
    for (const entry of form.querySelectorAll("input")) {
        entry.removeAttribute("aria-invalid");
        entry.removeAttribute("aria-describedby");
    }
    for (const field of fieldsOf(row)) {
        const entry = document.getElementById(field.id);
        const said = entry.value === "" ? "" : check(program, row, field, wrong);
        if (!said) continue;
        wrong.add(field.id);
        const id = field.id + "-error";
        lines.push({text: `${field.label}: ${said}`, id});
        entry.setAttribute("aria-invalid", "true");
        entry.setAttribute("aria-describedby", id);
    }
    const value = (field) => document.getElementById(field.id).value;
    const filled = fieldsOf(row).every((field) => field.optional || value(field) !== "");
    if (lines.length === 0 && filled) {
        const done = convert(program, argsOf(row, value));
        lines.push({text: done.status === 0 ? done.text : reason({}, "", done.text),
                    id: done.status === 0 ? "" : "answer-error"});
    }
    show(lines);
}

// Lines pasted into a field fill it and the fields after it, a line each, as when answers are
// pasted from a chat.
form.addEventListener("paste", (event) => {
    const text = event.clipboardData ? event.clipboardData.getData("text/plain") : "";
    const lines = text.replace(/\r\n?/g, "\n").replace(/\n$/, "").split("\n");
    if (lines.length < 2 || !(event.target instanceof HTMLInputElement)) return;
    event.preventDefault();
    const entries = fieldsOf(chosen()).map((field) => document.getElementById(field.id));
    const from = entries.indexOf(event.target);
    event.target.setRangeText(lines[0], event.target.selectionStart, event.target.selectionEnd,
                              "end");
    entries.slice(from + 1, from + lines.length).forEach((entry, i) => {
        entry.value = lines[i + 1];
    });
    update();
});

// The games the program knows, from its own list, offered in the game fields.
async function listGames() {
    const program = await formProgram();
    const list = document.getElementById("games");
    for (const row of convert(program, ["--games"]).text.split("\n")) {
        const [name, yaw, , ...title] = row.split(/ +/);
        list.append(new Option(title.join(" ") + " (" + yaw + ")", name));
    }
}

conversion.addEventListener("change", () => {
    choose();
    update();
});
// The first run, then the focus, whose events the browser handles after the terminal has taken
// the banner.
run();
terminal.focus();
form.addEventListener("input", update);
form.addEventListener("submit", update);
