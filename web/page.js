// The page: the dialogue in a terminal that behaves as a POSIX terminal in cooked mode, each run
// in a module instance of its own, and a form that runs the program's one-line form.
"use strict";

const wasmBinary = Uint8Array.from(atob(programBinary), (c) => c.charCodeAt(0));
const encoder = new TextEncoder();
const decoder = new TextDecoder();
const ENDED = "Tavrel has ended. Press any key to run it again.";
// One key at the start of typed text: an escape sequence (CSI, SS3, Alt with a key, itself
// perhaps a sequence) or one character.
const KEY = /^(?:\x1b+(?:\[[\x20-\x3f]*[\x40-\x7e]?|O[\s\S]?|[^\x1b])?|[\s\S])/u;

const terminal = new Terminal({
    cols: 80,
    rows: 25,
    convertEol: true,
    screenReaderMode: true,
    theme: {background: "#000000", black: "#000000"},
});
// Tab moves the focus on, so that the keyboard can leave the terminal; Ctrl-I types a tab.
terminal.attachCustomKeyEventHandler(
    (event) => event.key !== "Tab" || event.ctrlKey || event.altKey || event.metaKey);
terminal.open(document.getElementById("terminal"));
window.tavrelTerminal = terminal;

// The terminal as wide as its columns and its scroll bar: the bar, at the right of the part
// that scrolls, then lies beside the text and not across it where the pane is narrower than
// the terminal and scrolls sideways.
const cells = terminal.element.querySelector(".xterm-screen");
const scroller = terminal.element.querySelector(".xterm-viewport");
new ResizeObserver(() => {
    const bar = scroller.offsetWidth - scroller.clientWidth;
    terminal.element.style.width = cells.offsetWidth + bar + "px";
}).observe(cells);

// What the terminal holds of the input: the line being typed, the lines ended and not read yet
// (an empty one where Ctrl-D ended the input), and the read or the pause that waits.
const input = {line: [], lines: [], wants: null, size: 0, resolve: null, ended: false};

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

// Typed text as a terminal in cooked mode takes it: echoed, Backspace erasing a character,
// Enter ending the line, Ctrl-D handing over the line (on an empty line: the end of input).
function cook(text) {
    while (text) {
        const key = text.match(KEY)[0];
        text = text.slice(key.length);
        if (key === "\r" || key === "\n") {
            endLine("\n");
            terminal.write("\n");
        } else if (key === "\x7f" || key === "\b") {
            if (input.line.length) terminal.write("\b \b");
            input.line.pop();
        } else if (key === "\x04") {
            endLine("");
        } else if (key === "\t" || key >= " ") {
            input.line.push(key);
            terminal.write(key);
        }
    }
    deliver();
}

terminal.onData((text) => {
    if (input.ended) {
        run();
        return;
    }
    if (input.wants === "key") {
        const key = text.match(KEY)[0];
        text = text.slice(key.length);
        input.wants = null;
        input.resolve();
    }
    cook(text);
});

// The dialogue's side of the terminal, for one run.
const dialogue = {
    wasmBinary,
    noInitialRun: true,
    write: (fd, bytes) => terminal.write(bytes),
    key: () => new Promise((resolve) => Object.assign(input, {wants: "key", resolve})),
    line: (size) => new Promise((resolve) => {
        Object.assign(input, {wants: "line", size, resolve});
        deliver();
    }),
};

// One run of the dialogue in a fresh module, as a program starts afresh; at its end the page
// says so on a line of its own and waits for a key to start the next.
async function run() {
    Object.assign(input, {line: [], lines: [], wants: null, ended: false});
    terminal.reset();
    const program = await Tavrel({...dialogue});
    await program.main([], true);
    await new Promise((resolve) => terminal.write("", resolve));
    const column = terminal.buffer.active.cursorX;
    terminal.write((column ? "\n" : "") + "\x1b[0m" + ENDED + "\n");
    input.ended = true;
}

// The form: each conversion is a form of the program's command line, its fields the
// arguments, and the answer is what that form prints, or its error line without the program's
// name. A field left empty at the end of a list (an optional new DPI) is left out.
const CONVERSIONS = {
    "dpi": {answer: "New Sensitivity", args: ["current-dpi", "current-sensitivity", "new-dpi"]},
    "game": {answer: "New Sensitivity", args: ["--game", "game", "--to", "to-game", "current-dpi",
                                               "current-sensitivity", "new-dpi?"]},
    "cm360": {answer: "cm per Turn",
              args: ["--game", "game", "--cm360", "current-dpi", "current-sensitivity"]},
    "in360": {answer: "Inches per Turn",
              args: ["--game", "game", "--in360", "current-dpi", "current-sensitivity"]},
    "for-cm360": {answer: "Sensitivity", args: ["--game", "game", "--for-cm360", "cm",
                                                "current-dpi"]},
    "edpi": {answer: "eDPI", args: ["--edpi", "current-dpi", "current-sensitivity"]},
};
const form = document.getElementById("form");
const conversion = document.getElementById("conversion");
const answer = document.getElementById("answer");
const printed = {1: "", 2: ""};
const converter = Tavrel({
    wasmBinary,
    noInitialRun: true,
    write: (fd, bytes) => { printed[fd] += decoder.decode(bytes); },
});

// Runs a one-line form with the arguments; what it prints, as the form shows it.
function convert(program, args) {
    printed[1] = printed[2] = "";
    const status = program.main(args, false);
    const text = status === 0 ? printed[1] : printed[2].replace(/^tavrel: /, "");
    return text.replace(/\n$/, "");
}

// The fields of a conversion's argument list (the words that are not options).
function fieldsOf(args) {
    return args.filter((arg) => !arg.startsWith("--")).map((arg) => arg.replace(/\?$/, ""));
}

// Shows the fields the chosen conversion takes, and names its answer.
function choose() {
    const chosen = CONVERSIONS[conversion.value];
    const used = fieldsOf(chosen.args);
    for (const field of document.querySelectorAll(".field")) {
        field.hidden = !used.includes(field.id.replace(/-field$/, ""));
    }
    document.getElementById("answer-label").textContent = chosen.answer;
    answer.htmlFor = used.join(" ");
}

// The answer for the fields as they are; nothing while all of them are empty.
async function update(event) {
    if (event && event.type === "submit") event.preventDefault();
    const chosen = CONVERSIONS[conversion.value];
    const value = (id) => document.getElementById(id.replace(/\?$/, "")).value;
    const args = chosen.args.map((arg) => (arg.startsWith("--") ? arg : value(arg)))
        .filter((arg, i) => arg !== "" || !chosen.args[i].endsWith("?"));
    const program = await converter;
    const typed = fieldsOf(chosen.args).some((id) => value(id) !== "");
    answer.value = typed ? convert(program, args) : "";
}

// The games the program knows, from its own list, offered in the game fields.
converter.then((program) => {
    const list = document.getElementById("games");
    for (const row of convert(program, ["--games"]).split("\n")) {
        const [name, yaw, ...title] = row.split(/ +/);
        list.append(new Option(title.join(" ") + " (" + yaw + ")", name));
    }
});

conversion.addEventListener("change", () => {
    choose();
    update();
});
choose();
form.addEventListener("input", update);
form.addEventListener("submit", update);
terminal.focus();
run();
