// The dialogue: each run of the program in a module instance of its own, its output written to
// the terminal, its reads answered by the line discipline, and the page's words at its end.
"use strict";

const ENDED = "Tavrel has ended. Press any key to run it again.";

// The run going on (none while one ends), and whether the page waits for a key to start one.
let current = null;
let ended = false;
// The terminal's queue of what is typed, echoed on the terminal; its interrupt ends the run. An
// echo that ends with Enter leaves the next row to start afresh, so that what the program writes
// after a line typed (a refusal, the answer) wraps between words too.
const discipline = lineDiscipline({echo, interrupted: end});

// Everything typed, pasted or dictated into the terminal: at the end of a run, a key starts the
// next; the rest goes to the line discipline.
function takeKeys(text) {
    if (!text || !current) {
        if (text && ended) run();
        return;
    }
    discipline.type(text);
}

// What the program has written that the terminal has not been handed yet. Its C library writes
// the banner a line at a time; the terminal takes it faster as one write.
let output = [];
// The program's text from its bytes, a character split across writes kept for the next; and
// whether what it has written so far ends a line (a run starts at the start of one).
const outputText = new TextDecoder();
let lineStarted = true;

// Echoes what is typed; from the program's side, what it then writes starts a row where the
// echo ended a line.
function echo(text) {
    terminal.write(text);
    if (text) lineStarted = text.endsWith("\n");
}

// A line the program writes from the start of a row as the terminal shows it: where it is wider
// than the terminal, broken at the last blank before the edge, and again, so that no word is cut
// in two; left whole (for the terminal to wrap) where a word is wider than the terminal or the
// line holds a control character.
function betweenWords(line, columns) {
    let rest = Array.from(line);
    if (rest.length <= columns || /[\x00-\x1f\x7f-\x9f]/.test(line)) return line;
    const rows = [];
    while (rest.length > columns) {
        const blank = rest.lastIndexOf(" ", columns);
        if (blank <= 0) return line;
        rows.push(rest.slice(0, blank).join(""));
        rest = rest.slice(blank + 1);
    }
    return [...rows, rest.join("")].join("\n");
}

// Hands the terminal what the program has written, as one write: once the program's stretch of
// work ends, and before it waits for the keyboard, so that an echo comes after what it wrote.
// Each whole line it writes from a row's start wraps between words.
function flush() {
    if (output.length === 0) return;
    const bytes = new Uint8Array(output.reduce((size, part) => size + part.length, 0));
    let at = 0;
    for (const part of output) {
        bytes.set(part, at);
        at += part.length;
    }
    output = [];
    const lines = outputText.decode(bytes, {stream: true}).split("\n");
    const whole = (i) => i < lines.length - 1 && (i > 0 || lineStarted);
    const text = lines.map((line, i) => (whole(i) ? betweenWords(line, terminal.cols) : line));
    if (lines.length > 1) lineStarted = lines[lines.length - 1] === "";
    else if (lines[0] !== "") lineStarted = false;
    terminal.write(text.join("\n"));
}

// The dialogue's side of the terminal, for one run.
const dialogue = {
    instantiateWasm,
    noInitialRun: true,
    write: (fd, bytes) => {
        if (output.push(bytes) === 1) queueMicrotask(flush);
    },
    key: () => {
        flush();
        return discipline.readKey();
    },
    line: (size) => {
        flush();
        return discipline.readLine(size);
    },
};

// One run of the dialogue in a fresh module, as a program starts afresh, in a terminal fitted
// to its pane and cleared of the run before (the first has a terminal fresh from its opening);
// what is typed while it starts is kept for it.
async function run() {
    const token = {};
    current = token;
    if (ended) terminal.reset();
    ended = false;
    lineStarted = true;
    discipline.reset();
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
    discipline.reset();
    await new Promise((resolve) => terminal.write("", resolve));
    const column = terminal.buffer.active.cursorX;
    terminal.write((column ? "\n" : "") + "\x1b[0m" + ENDED + "\n");
    ended = true;
}
