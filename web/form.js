// The form: a conversion chosen from a list, its fields, and the answer, each conversion a form
// of the program's command line run in the form's own instance of the program.
"use strict";

// The form's fields, each an argument of the command line: its id, its label, its kind
// (a number, a game from the program's list, text), the option written before it, and whether it
// may be left empty (then it and its option are left out). A field is checked alone with the
// other fields given a value they take (sample, "1" unless said), but for the field whose value
// decides what its own means (with: a FOV's game, which gives a plain FOV its measure, or a
// sensitivity's, which gives it its range), which keeps its own value once it is typed in and
// right. A field's hint, beneath it, says what it takes, and where it may be left empty, what
// empty means (its placeholder shows that value where it is one); a field whose value may end in
// % or v takes text from a phone's keyboard (keyboard: "text").
const GAME_HINT = "From the list, or the game's yaw (0.022)";
const FOV_HINT = "Degrees and a measure: 103h across the screen, 74v top to bottom, 90h4:3; " +
                 "a plain number takes the game's measure";
const GAME = {id: "game", label: "Game", kind: "game", option: "--game", sample: "csgo",
              hint: GAME_HINT};
const TO_GAME = {id: "to-game", label: "To Game", kind: "game", option: "--to", sample: "csgo",
                 hint: GAME_HINT};
const CM = {id: "cm", label: "cm per Turn", kind: "number",
            hint: "The mouse's travel for a full turn, in cm"};
const CURRENT_DPI = {id: "current-dpi", label: "Current DPI", kind: "number"};
const CURRENT_SENSITIVITY = {id: "current-sensitivity", label: "Current Sensitivity",
                             kind: "number", with: GAME};
const NEW_DPI = {id: "new-dpi", label: "New DPI", kind: "number"};
const FOV = {id: "fov", label: "Field of View", kind: "text", option: "--fov", sample: "90h",
             with: GAME, hint: FOV_HINT};
const TO_FOV = {id: "to-fov", label: "To Field of View", kind: "text", option: "--to-fov",
                sample: "90h", with: TO_GAME, hint: FOV_HINT};
const ASPECT = {id: "aspect", label: "Aspect", kind: "text", option: "--aspect",
                optional: true, sample: "16:9", placeholder: "16:9",
                hint: "Optional: the screen's width:height or resolution (2560x1080); " +
                      "empty is 16:9"};
const MATCH = {id: "match", label: "Match (%)", kind: "number", option: "--match",
               optional: true, sample: "0", placeholder: "0", keyboard: "text",
               hint: "Optional: the point the views match at, in % of the way from the " +
                     "centre to the side (100v: to the top); empty is 0 %, the centre"};
const ZOOM = {id: "zoom", label: "Zoom", kind: "zoom", option: "--zoom", sample: "awp-1",
              with: GAME, hint: "One of the game's zooms, from the list"};
// The fields that may be left empty in some conversions, with what empty means there.
const KEPT_DPI = {...NEW_DPI, optional: true, placeholder: "the Current DPI",
                  hint: "Optional: empty keeps the Current DPI"};
const OWN_FOV = {...FOV, optional: true,
                 hint: "Optional where the game has a hip-fire FOV of its own: empty is that " +
                       "FOV. " + FOV_HINT};
const GAME_FOV_HINT = "Optional where the game has a FOV of its own: empty is that FOV. " +
                      FOV_HINT;
const GAME_FOV = {...FOV, optional: true, hint: GAME_FOV_HINT};
const TO_GAME_FOV = {...TO_FOV, optional: true, hint: GAME_FOV_HINT};

// The form's conversions, one row each, in the order of the list: each a form of the
// program's command line, its arguments the options (as themselves) and the fields in order,
// and its answer what that form prints, or what is wrong with a field. A new conversion is one
// more row, with its new fields written in it like these.
const CONVERSIONS = [
    {value: "dpi", label: "A sensitivity to a new DPI", answer: "New Sensitivity",
     args: [CURRENT_DPI, CURRENT_SENSITIVITY, NEW_DPI]},
    {value: "game", label: "A sensitivity to another game", answer: "New Sensitivity",
     args: [GAME, TO_GAME, CURRENT_DPI, CURRENT_SENSITIVITY, KEPT_DPI]},
    {value: "fov", label: "A sensitivity to another field of view", answer: "New Sensitivity",
     args: [GAME, GAME_FOV, TO_GAME, TO_GAME_FOV, ASPECT, MATCH, CURRENT_DPI,
            CURRENT_SENSITIVITY, KEPT_DPI]},
    {value: "zoom", label: "A scope's setting", answer: "Setting",
     args: [GAME, ZOOM, OWN_FOV, ASPECT, MATCH]},
    {value: "all", label: "A sensitivity in every game", answer: "Sensitivity in each game",
     every: true, args: [GAME, "--to-all", CURRENT_DPI, CURRENT_SENSITIVITY, KEPT_DPI]},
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
// What the page says of a game the program does not know, after the value quoted.
const UNLISTED = "is not in the list of games; pick one from the list, or give the game's yaw, " +
                 "such as 0.022";
// Where the program tells how to give a yaw for a title it leaves out, what the page says in its
// place, after the title and why.
const YAW_GIVEN = "; or give a game's yaw as ";
const LEFT_OUT = "pick a game from the list, or give this one's yaw";
// What the page says of a plain FOV for a game whose setting has no measure in the list, each %s
// the value quoted.
const MEASURED = "'%s' needs its measure here: %sh across the screen, %sv top to bottom, " +
                 "%sh4:3 across a 4:3 screen";
// What names the empty fields a conversion needs, before their labels.
const MISSING = "To fill in: ";
// How long typing pauses (in ms) before the answer is said: a screen reader then hears it once,
// not at every key.
const SAID_AFTER = 500;
// For the browser tests alone (tests/page_probes.js): the table the form is made from, which they
// hold against the program's synopsis and fill in for the command line's cases, and the words
// the form quotes the program's refusals in.
window.tavrelForm = {conversions: CONVERSIONS, quoted: QUOTED, unlisted: UNLISTED,
                     measured: MEASURED, yawGiven: YAW_GIVEN, leftOut: LEFT_OUT};
const form = document.getElementById("form");
const conversion = document.getElementById("conversion");
const answer = document.getElementById("answer");
const spoken = document.getElementById("answer-said");
let saying = 0;
// Whether a submit has found fields empty, since the conversion was chosen: they are named then.
let named = false;
// What the form's instance of the program has printed, by file descriptor, as text.
const printed = {1: "", 2: ""};
const printedText = new TextDecoder();
let converter = null;
let formStarted = false;
// Each game's title by its id, from the program's list.
const titles = {};

// The form's instance of the program, made once it is needed or once the banner is on screen,
// so that it does not hold the banner back.
function formProgram() {
    converter = converter || Tavrel({
        instantiateWasm,
        noInitialRun: true,
        write: (fd, bytes) => { printed[fd] += printedText.decode(bytes); },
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
// without the program's name; and, where it is done, the lines it adds on standard error (a
// setting outside the game's range), each without the program's name.
function convert(program, args) {
    printed[1] = printed[2] = "";
    const status = program.main(args, false);
    const lines = (fd) => printed[fd].replace(/\n$/, "").split("\n").filter((line) => line)
        .map((line) => line.replace(/^tavrel: /, ""));
    const text = status === 0 ? printed[1].replace(/\n$/, "") : lines(2).join("\n");
    return {status, text, notes: status === 0 ? lines(2) : []};
}

// The fields of a conversion, in order.
function fieldsOf(row) {
    return row.args.filter((arg) => typeof arg !== "string");
}

// The conversion chosen in the list.
function chosenConversion() {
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
            if (field.kind === "game" || field.kind === "zoom") {
                entry.setAttribute("list", field.kind === "game" ? "games" : "zooms");
            }
            if (field.kind === "number") entry.inputMode = field.keyboard || "decimal";
            else entry.setAttribute("autocapitalize", "none");
            const hint = document.createElement("span");
            hint.className = "field-hint";
            hint.id = field.id + "-hint";
            box.append(label, entry, hint);
            fields.append(box);
        }
    }
}

// Shows the fields the chosen conversion takes, in its order, each with its hint and placeholder
// as that conversion has them, and names its answer.
function choose() {
    const used = fieldsOf(chosenConversion());
    const fields = document.getElementById("fields");
    for (const box of fields.children) box.hidden = true;
    for (const field of used) {
        const box = document.getElementById(field.id + "-field");
        box.hidden = false;
        box.querySelector(".field-hint").textContent = field.hint || "";
        box.querySelector(".field-hint").hidden = !field.hint;
        document.getElementById(field.id).placeholder = field.placeholder || "";
        fields.append(box);
    }
    document.getElementById("answer-label").textContent = chosenConversion().answer;
    answer.htmlFor = used.map((field) => field.id).join(" ");
}

// Marks a field as wrong, described by the line that says why and by its hint; or, with no line,
// as right, described by its hint alone.
function mark(entry, line) {
    const hint = document.getElementById(entry.id + "-hint");
    const described = [line, hint && !hint.hidden ? hint.id : ""].filter((id) => id).join(" ");
    if (line) entry.setAttribute("aria-invalid", "true");
    else entry.removeAttribute("aria-invalid");
    if (described) entry.setAttribute("aria-describedby", described);
    else entry.removeAttribute("aria-describedby");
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
    if (field.with && /\bneeds its measure\b/.test(said)) {
        return MEASURED.replaceAll("%s", cut(value));
    }
    if (/\boption\b/.test(said)) {
        said = field.kind === "game" ? `unknown game '${value}'` : `'${value}' is not a number`;
    }
    if (said.startsWith("unknown game '")) {
        const quote = said.indexOf("'", "unknown game '".length + value.length);
        if (quote >= 0) said = said.slice("unknown game ".length, quote + 1) + " " + UNLISTED;
    }
    if (said.includes(YAW_GIVEN)) said = said.slice(0, said.indexOf(YAW_GIVEN)) + "; " + LEFT_OUT;
    const from = said.indexOf("'");
    const to = said.indexOf("'", from + 1 + value.length);
    if (from < 0 || to < 0) return said;
    return said.slice(0, from + 1) + cut(said.slice(from + 1, to)) + said.slice(to);
}

// The field of the conversion whose option a line of the program names last (--fov in "--zoom
// needs --fov"), or null; and the line with each option of a field written as its label.
function namedField(row, said) {
    let named = null;
    const text = said.replace(/--[a-z0-9-]+/g, (option) => {
        const field = fieldsOf(row).find((other) => other.option === option);
        if (field) named = field;
        return field ? field.label : option;
    });
    return {field: named, text};
}

// Whether a line names a value the form gave a field in place of what was typed: a sample
// quoted, or the title of a game given as a sample.
function namesSample(text, sampled) {
    return sampled.some((other) => text.includes(`'${other.sample}'`) ||
                        (other.kind === "game" && titles[other.sample] &&
                         text.includes(titles[other.sample])));
}

// What the program says of one field's value, checked alone: the other fields given values
// they take, the one it goes with its own where that is typed and not wrong, and so the others
// before it that go with that one (a zoom, beside its game, for a FOV); "" when it takes the
// value, or when what is refused names a sample given to another field (a zoom of another game
// than the one typed, or the zooms of the game that stands in for one not typed or wrong).
function check(program, row, field, wrong) {
    const entered = (other) => document.getElementById(other.id).value;
    const right = (other) => entered(other) !== "" && !wrong.has(other.id);
    const before = (other) => fieldsOf(row).indexOf(other) < fieldsOf(row).indexOf(field);
    const beside = (other) => field.with && other.with === field.with && right(field.with) &&
                              before(other);
    const own = (other) => other === field ||
                           (right(other) && (other === field.with || beside(other)));
    const valueOf = (other) => (own(other) ? entered(other) : other.sample || "1");
    const done = convert(program, argsOf(row, valueOf));
    if (done.status === 0) return "";
    const sampled = fieldsOf(row).filter((other) => !own(other) && other.sample);
    if (namesSample(done.text, sampled)) return "";
    return reason(field, document.getElementById(field.id).value, done.text);
}

// The lines of --to-all as a table a phone can show: a row a game, its title as the row's
// header, the setting, and the game's range where it cannot be set to it.
function everyGame(text) {
    const table = document.createElement("table");
    table.className = "every";
    for (const line of text.split("\n")) {
        const [id, setting, note] = line.split(/ {2,}/);
        const row = table.insertRow();
        const title = document.createElement("th");
        title.scope = "row";
        title.textContent = titles[id] || id;
        row.append(title);
        row.insertCell().textContent = setting;
        row.insertCell().textContent = note || "";
    }
    return table;
}

// Shows lines in the answer, each its own element, an error or a note marked as one, the lines
// of every game as a table.
function show(lines) {
    answer.replaceChildren(...lines.map(({text, id, kind}) => {
        if (kind === "every") return everyGame(text);
        const line = document.createElement("span");
        line.textContent = text;
        line.className = kind || (id ? "error" : "result");
        if (id) line.id = id;
        return line;
    }));
}

// Tells a screen reader the answer's lines, through a live region of their own: at once where
// now (a submit), else once typing has paused for SAID_AFTER, so that a half-typed value's
// answer, shown at once, is not said.
function say(lines, now) {
    clearTimeout(saying);
    const text = lines.map((line) => line.text).join("\n");
    if (now) spoken.textContent = text;
    else saying = setTimeout(() => { spoken.textContent = text; }, SAID_AFTER);
}

// The fields a conversion needs that are empty, once a submit has found some (until they are
// filled in or another conversion is chosen), named in one line by their labels and marked.
function missing(row, lines, sent) {
    const empty = fieldsOf(row).filter((field) => !field.optional &&
                                       document.getElementById(field.id).value === "");
    if (sent) named = empty.length > 0;
    if (empty.length === 0) named = false;
    if (!named) return;
    lines.push({text: MISSING + empty.map((field) => field.label).join(", "),
                id: "missing-error"});
    for (const field of empty) mark(document.getElementById(field.id), "missing-error");
}

// The answer once every field it needs is filled in, into lines: what the program prints and
// each line it adds (a setting outside the game's range), in the page's words; or what is wrong,
// on the field it names where it names one by its option, that field marked. Whether it is an
// answer.
function answered(program, row, value, lines) {
    const done = convert(program, argsOf(row, value));
    if (done.status === 0) {
        lines.push({text: done.text, id: "", kind: row.every ? "every" : ""});
        for (const note of done.notes) lines.push({text: namedField(row, note).text, kind: "note"});
        return true;
    }
    const {field, text} = namedField(row, reason({}, "", done.text));
    if (!field) {
        lines.push({text, id: "answer-error"});
        return false;
    }
    lines.push({text: `${field.label}: ${text}`, id: field.id + "-error"});
    mark(document.getElementById(field.id), field.id + "-error");
    return false;
}

// The answer for the fields as they are: what is wrong with each field typed into, each named
// by its label and marked; else, once every field it needs is filled in, what the program
// prints; nothing until then. A submit with fields empty names them.
async function update(event) {
    const sent = Boolean(event && event.type === "submit");
    if (sent) event.preventDefault();
    const program = await formProgram();
    const row = chosenConversion();
    const lines = [];
    const wrong = new Set();
    for (const entry of form.querySelectorAll("input")) mark(entry, "");
    listZooms(program, row);
    for (const field of fieldsOf(row)) {
        const entry = document.getElementById(field.id);
        const said = entry.value === "" ? "" : check(program, row, field, wrong);
        if (!said) continue;
        wrong.add(field.id);
        const id = field.id + "-error";
        lines.push({text: `${field.label}: ${said}`, id});
        mark(entry, id);
    }
    const value = (field) => document.getElementById(field.id).value;
    const filled = fieldsOf(row).every((field) => field.optional || value(field) !== "");
    const done = lines.length === 0 && filled && answered(program, row, value, lines);
    draw(program, row, done);
    missing(row, lines, sent);
    document.getElementById("answer-label").textContent = answerName(row);
    show(lines);
    say(lines, sent);
}

// Lines pasted into a field fill it and the fields after it, a line each, as when answers are
// pasted from a chat.
function pasteLines(event) {
    const text = event.clipboardData ? event.clipboardData.getData("text/plain") : "";
    const lines = text.replace(/\r\n?/g, "\n").replace(/\n$/, "").split("\n");
    if (lines.length < 2 || !(event.target instanceof HTMLInputElement)) return;
    event.preventDefault();
    const entries = fieldsOf(chosenConversion()).map((field) => document.getElementById(field.id));
    const from = entries.indexOf(event.target);
    event.target.setRangeText(lines[0], event.target.selectionStart, event.target.selectionEnd,
                              "end");
    entries.slice(from + 1, from + lines.length).forEach((entry, i) => {
        entry.value = lines[i + 1];
    });
    update();
}

// The games the program knows, from its own list (tavrel --games: its fields apart by two
// blanks or more, the id, the yaw or scale, the FOV's measure, the title and, where a game has
// them, its other names), offered in the game fields: each the id, labelled by its title and
// names.
async function listGames() {
    const program = await formProgram();
    const list = document.getElementById("games");
    for (const row of convert(program, ["--games"]).text.split("\n")) {
        const [id, , , title, names] = row.trim().split(/ {2,}/);
        if (!title) continue;
        titles[id] = title;
        list.append(new Option(names ? `${title} (${names})` : title, id));
    }
}

// --- The picture of the match ---

// The picture's size across, in its own units; each view's colour and line, told apart by the
// line as well as by the colour.
const PICTURE_WIDTH = 200;
const VIEWS = [{colour: "#3fd8d8", dash: ""}, {colour: "#ffd98a", dash: "6 4"}];
const SVG = "http://www.w3.org/2000/svg";

// What the program gives for a view on the screen of the aspect typed: its degrees across and
// top to bottom (tavrel --game GAME --fov FOV [--aspect W:H] --hfov, --vfov), as it prints them;
// null where it refuses.
function degrees(program, game, fov, aspect) {
    const args = ["--game", game, "--fov", fov, ...(aspect ? ["--aspect", aspect] : [])];
    const across = convert(program, [...args, "--hfov"]);
    const down = convert(program, [...args, "--vfov"]);
    if (across.status !== 0 || down.status !== 0) return null;
    return {across: across.text, down: down.text};
}

// An element of the picture with its attributes.
function drawn(name, attributes) {
    const element = document.createElementNS(SVG, name);
    for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, value);
    return element;
}

// The two views a conversion matched, each {name, game, fov} as typed or as the program lists
// it: the fields of view of a conversion between them; the hip-fire field of view typed and the
// zoom's own of a scope's setting, where the zoom has a field of view of its own (not one that is
// a share of the hip-fire one, which the program works out); else none, as where a field of view
// is left for the game's own.
function viewsOf(row) {
    const value = (field) => document.getElementById(field.id).value;
    if (row.args.some((arg) => arg.id === TO_FOV.id)) {
        if (!value(FOV) || !value(TO_FOV)) return [];
        return [{name: `${FOV.label} ${value(FOV)}`, game: value(GAME), fov: value(FOV)},
                {name: `${TO_FOV.label} ${value(TO_FOV)}`, game: value(TO_GAME),
                 fov: value(TO_FOV)}];
    }
    const zoom = [...document.getElementById("zooms").options].find(
        (option) => option.value === value(ZOOM));
    const own = zoom && /^[0-9.]+[hv]/.test(zoom.dataset.fov);
    if (!row.args.includes(ZOOM) || !value(FOV) || !own) return [];
    return [{name: `${FOV.label} ${value(FOV)}`, game: value(GAME), fov: value(FOV)},
            {name: `${ZOOM.label} ${zoom.value} (${zoom.dataset.fov})`, game: value(GAME),
             fov: zoom.dataset.fov}];
}

// Draws what a conversion with two fields of view matched, once it has an answer: each view as
// the world it shows, a box at the screen's aspect (its half-width the tangent of half its degrees
// across, its half-height that of half its degrees top to bottom), the wider as wide as the
// picture; and in each, the point the match turns it onto, P % of the way from the centre
// to the side (or with v, to the top). Its text says the same for a screen reader. Hidden for the
// other conversions, while there is no answer, and for a view no box can show.
function draw(program, row, done) {
    const figure = document.getElementById("picture");
    const views = done ? viewsOf(row) : [];
    const value = (field) => document.getElementById(field.id).value;
    const seen = views.map(({game, fov}) => degrees(program, game, fov, value(ASPECT)));
    const half = (text) => Math.tan(Number(text) * Math.PI / 360);
    const sizes = seen.map((view) => view && {x: half(view.across), y: half(view.down)});
    // A view of 180° or more, or of none, has no box to draw.
    const boxed = (size) => size && [size.x, size.y].every((n) => n > 0 && Number.isFinite(n));
    const shown = sizes.length > 0 && sizes.every(boxed);
    const scale = shown ? PICTURE_WIDTH / 2 / Math.max(...sizes.map((size) => size.x)) : 0;
    const height = 2 * scale * (shown ? Math.max(...sizes.map((size) => size.y)) : 0);
    // Nor has a box too tall for the picture's width to be drawn at all.
    figure.hidden = !shown || !Number.isFinite(height);
    if (figure.hidden) {
        figure.querySelector("svg").replaceChildren();
        return;
    }
    const match = value(MATCH) || "0";
    const share = parseFloat(match) / 100;
    const upward = /v$/i.test(match.trim());
    const svg = drawn("svg", {viewBox: `${-PICTURE_WIDTH / 2 - 4} ${-height / 2 - 4} ` +
                                       `${PICTURE_WIDTH + 8} ${height + 8}`,
                              role: "img", "aria-labelledby": "picture-text"});
    sizes.forEach((size, i) => {
        const [x, y] = [size.x * scale, size.y * scale];
        const {colour, dash} = VIEWS[i];
        svg.append(drawn("rect", {x: -x, y: -y, width: 2 * x, height: 2 * y, fill: "none",
                                  stroke: colour, "stroke-dasharray": dash,
                                  class: "view"}));
        svg.append(drawn("circle", {cx: upward ? 0 : share * x, cy: upward ? -share * y : 0,
                                    r: 4 - i * 1.5, fill: colour, class: "point"}));
    });
    const [first, second] = views.map(({name, game}, i) =>
        `${name} in ${game}, ${seen[i].across}° across and ${seen[i].down}° top to bottom`);
    const point = share === 0 ? "the centre"
                              : `${match.replace(/[%v\s]+$/i, "")} % of the way from the centre ` +
                                `to the ${upward ? "top" : "side"}`;
    document.getElementById("picture-text").textContent =
        `The match: solid, ${first}; dashed, ${second}; on a ${value(ASPECT) || "16:9"} screen, ` +
        `each view's point matched at ${point}.`;
    figure.querySelector("svg").replaceWith(svg);
}

// The zooms of the game typed, from the program's own list (tavrel --game GAME --zooms: the
// zoom's name, its FOV, the game's setting for it and what players call it, two blanks or more
// apart), offered in the Zoom field by what players call them; listed again only when the game
// changes, and none for a game with no zooms.
function listZooms(program, row) {
    if (!row.args.includes(ZOOM)) return;
    const game = document.getElementById(GAME.id).value;
    const list = document.getElementById("zooms");
    if (game === list.dataset.game) return;
    list.dataset.game = game;
    const done = game === "" ? {status: 1} : convert(program, ["--game", game, "--zooms"]);
    const options = [];
    for (const line of done.status === 0 ? done.text.split("\n") : []) {
        const [id, fov, setting, called] = line.trim().split(/ {2,}/);
        if (!called) continue;
        const option = new Option(called, id);
        option.dataset.setting = setting;
        option.dataset.fov = fov;
        options.push(option);
    }
    list.replaceChildren(...options);
}

// What the answer is, as the form is filled in: the game's setting for the zoom typed, by the
// name the game gives it, with the zoom as players call it; the sensitivity in the game named,
// by its title; else the conversion's own name for it.
function answerName(row) {
    const value = (field) => document.getElementById(field.id).value;
    if (row.args.includes(ZOOM)) {
        const zoom = [...document.getElementById("zooms").options].find(
            (option) => option.value === value(ZOOM));
        return zoom ? `${row.answer}: ${zoom.dataset.setting} (${zoom.label})` : row.answer;
    }
    const game = row.args.includes(TO_GAME) ? TO_GAME : row.args.includes(CM) ? GAME : null;
    const title = game && titles[value(game)];
    return title ? `${row.answer} in ${title}` : row.answer;
}

// The form's events: a conversion chosen, a field typed or pasted into, the form sent.
function listenToForm() {
    form.addEventListener("paste", pasteLines);
    conversion.addEventListener("change", () => {
        named = false;
        choose();
        update();
    });
    form.addEventListener("input", update);
    form.addEventListener("submit", update);
}
