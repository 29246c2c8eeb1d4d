"""The texts the program writes, as the tests expect them back: the banner, the prompts, the
pause, the result line, each refusal's line, the games' listing, and the ways a platform spells
the same text its own way.

    HEADER, DPI, SENS, NEW, RESULT, PAUSE   what the dialogue writes
    result(text)             the three prompts and the result line of a run that takes each value
    refused(argument, why)   said(text)   unknown(option)   not_above_zero(argument, what)
                             the one line on standard error that refuses an argument
    fold_nan(text)   windows_spelling(text)   the platform's own spellings, folded
"""

import re

# --- The dialogue ---

BANNER = (
    "########   ######   ##    ##  #######   ########  ##\n"
    "   ##     ##    ##  ##    ##  ##    ##  ##        ##\n"
    "   ##     ##    ##  ##    ##  ##    ##  ##        ##\n"
    "   ##     ########  ##    ##  #######   ######    ##\n"
    "   ##     ##    ##   ##  ##   ##  ##    ##        ##\n"
    "   ##     ##    ##    ####    ##   ##   ##        ##\n"
    "   ##     ##    ##     ##     ##    ##  ########  ########\n"
)
CREDIT = " " * 58 + "by KuVeT\n"
# Everything before the first prompt when standard input is not a terminal (no pause).
HEADER = BANNER + CREDIT + " \n \n"
# The pause's whole message on POSIX terminals.
PAUSE = "Press any key to continue . . . "
# A control sequence of the terminal, as Wine's console writes them between and around the text
# and xterm.js reads them: ESC [, parameters, intermediate bytes and a final byte.
CONTROL = re.compile(rb"\x1b\[[0-9;?]*[ -/]*[@-~]")

DPI, SENS, NEW = "Current DPI:", "Current Sensitivity:", "New DPI:"
ASKED = DPI + SENS + NEW
ENDED = "tavrel: input ended before the value was given\n"
# The prompts with the answers that give 3.
DIALOGUE = [(DPI, "800"), (SENS, "1.5"), (NEW, "400")]
RESULT = "New Sensitivity is 3"


def result(text):
    """What the three prompts and the result line show when each value is taken at once."""
    return ASKED + "New Sensitivity is " + text + "\n"


# --- What standard error gets ---

# What standard error gets for a line whose number is followed at once by a comma and a digit.
COMMA = ("tavrel: a comma in the number: the decimal separator is '.', and numbers have no "
         "grouping\n")

# What standard error gets when the output cannot be written, with the reason.
WRITE_FAILED = "tavrel: cannot write to standard output: %s\n"


def refused(argument, why="is not a number"):
    """The one line on standard error that refuses an argument that is not a number."""
    return "tavrel: '%s' %s\n" % (argument, why)


def said(text):
    """One line on standard error from the program."""
    return "tavrel: %s\n" % text


def unknown(option):
    """What standard error gets for an option the program does not know."""
    return "tavrel: unknown option '%s'\nTry 'tavrel --help'.\n" % option


def not_above_zero(argument, what):
    """The line that refuses a DPI, a sensitivity, a yaw or a distance of 0 or less."""
    return "tavrel: '%s': a %s must be above 0\n" % (argument, what)


# --- The games ---

# What --games prints: id, yaw (or the kind of the game's sum: percent, product or curve), the
# measure of the FOV setting (- where none), title and the other names after a comma each, in
# columns at least two spaces apart, sorted by id; a row without other names ends after its title.
GAME_ROWS = [
    ('alienarena', '0.022', 'h', 'Alien Arena', 'aa, alien arena'),
    ('apex', '0.022', '-', 'Apex Legends', 'apex legend'),
    ('assaultcube', 'product', 'h', 'AssaultCube', 'ac, assault cube'),
    ('classicube', '0.00381972', 'v', 'ClassiCube', 'classic cube'),
    ('cod', '0.0066', 'h16:9 cropped', 'Call of Duty: 2019 and later',
     'call of duty, warzone, wz, mwii, mwiii, bo6, black ops 6'),
    ('cs2', '0.022', 'h4:3', 'Counter-Strike 2', 'cs, counter strike'),
    ('csgo', '0.022', 'h4:3', 'Counter-Strike: Global Offensive', 'global offensive'),
    ('deadlock', '0.022', '-', 'Deadlock', ''),
    ('destiny2', '0.0066', '-', 'Destiny 2', 'd2, destiny'),
    ('dmc', '0.022', '-', 'Deathmatch Classic', ''),
    ('doom3', '0.022', 'h4:3', 'Doom 3',
     'd3, doom iii, doom3roe, d3roe, resurrection of evil, doom 3 resurrection of evil'),
    ('doom3bfg', 'percent', 'h16:9', 'Doom 3: BFG Edition', 'd3bfg'),
    ('et', '0.022', 'h', 'Wolfenstein: Enemy Territory',
     'enemy territory, wolfenstein enemy territory, wet, et 2.60b'),
    ('etlegacy', '0.022', 'h4:3', 'ET: Legacy', 'etl, enemy territory legacy'),
    ('fortnite', 'percent', '-', 'Fortnite',
     'fn, fortnite battle royale, fortnite br, fortnite zero build'),
    ('halomcc', '0.022222', '-', 'Halo: The Master Chief Collection',
     'mcc, halo mcc, master chief collection, halo reach'),
    ('hexen2', '0.022', '-', 'Hexen II', 'hexen 2'),
    ('hexenworld', '0.022', '-', 'HexenWorld', 'hexen world'),
    ('hl', '0.022', '-', 'Half-Life', 'hl1, half life 1'),
    ('hl2', '0.022', 'h4:3', 'Half-Life 2', 'hl2lc, lost coast, half life 2 lost coast'),
    ('hl2dm', '0.022', 'h4:3', 'Half-Life 2: Deathmatch', 'hl2 deathmatch'),
    ('hl2ep1', '0.022', 'h4:3', 'Half-Life 2: Episode One', 'episode one, ep1'),
    ('hl2ep2', '0.022', 'h4:3', 'Half-Life 2: Episode Two', 'episode two, ep2'),
    ('jk2', '0.022', '-', 'Star Wars Jedi Knight II: Jedi Outcast',
     'jedi outcast, jo, jedi knight 2'),
    ('jka', '0.022', 'h', 'Star Wars Jedi Knight: Jedi Academy',
     'jedi academy, ja, jk3, jedi knight 3'),
    ('minecraft', 'curve', 'v', 'Minecraft: Java Edition',
     'mc, minecraft java, mc java, java edition'),
    ('nexuiz', '0.022', '-', 'Nexuiz', 'nexuiz classic'),
    ('openarena', '0.022', 'h', 'OpenArena', 'oa, open arena'),
    ('overwatch2', '0.0066', 'h16:9 cropped', 'Overwatch 2', 'ow, ow2, overwatch'),
    ('portal', '0.022', '-', 'Portal', 'portal 1'),
    ('portal2', '0.022', '-', 'Portal 2', 'p2'),
    ('quake', '0.022', 'h', 'Quake', 'q1, quake 1'),
    ('quake2', '0.022', 'h', 'Quake II', 'q2'),
    ('quake2rtx', '0.022', 'h4:3', 'Quake II RTX', 'q2rtx, quake 2 rtx'),
    ('quake3', '0.022', 'h', 'Quake III Arena',
     'q3, q3a, quake iii, quake 3 arena, quake3ta, q3ta, team arena, quake iii team arena'),
    ('quakelive', '0.022', '-', 'Quake Live', 'ql'),
    ('quakeworld', '0.022', 'h', 'QuakeWorld', 'qw'),
    ('r6', 'product', 'v', "Tom Clancy's Rainbow Six Siege",
     'siege, rainbow six, rainbow 6, r6s, rainbow six siege, siege x, r6 siege'),
    ('reaction', '0.022', 'h4:3', 'Reaction', 'reaction quake 3, rq3'),
    ('redeclipse', 'product', 'h', 'Red Eclipse', ''),
    ('ricochet', '0.022', '-', 'Ricochet', ''),
    ('rivals', '0.0175', '-', 'Marvel Rivals', 'mr'),
    ('rtcw', '0.022', 'h', 'Return to Castle Wolfenstein', 'iortcw'),
    ('rust', '0.1125', '-', 'Rust', ''),
    ('sandstorm', '0.14', '-', 'Insurgency: Sandstorm', 'ins'),
    ('sauerbraten', 'product', 'h', 'Cube 2: Sauerbraten', 'sauer, cube 2'),
    ('smokinguns', '0.022', 'h', "Smokin' Guns", ''),
    ('splitgate', 'product', '-', 'Splitgate', 'sg'),
    ('tesseract', 'product', 'h', 'Tesseract', ''),
    ('tf2', '0.022', 'h4:3', 'Team Fortress 2', 'tf, team fortress'),
    ('thedarkmod', '0.022', 'h4:3', 'The Dark Mod', 'tdm, dark mod'),
    ('titanfall2', '0.022', '-', 'Titanfall 2', 'titanfall'),
    ('tremulous', '0.022', '-', 'Tremulous', 'trem'),
    ('unvanquished', '0.022', '-', 'Unvanquished', 'unv'),
    ('urbanterror', '0.022', '-', 'Urban Terror', 'urt'),
    ('valorant', '0.07', 'h16:9', 'Valorant', 'val, valo'),
    ('warfork', '0.022', 'h4:3', 'Warfork', ''),
    ('warsow', '0.022', 'h4:3', 'Warsow', ''),
    ('wop', '0.022', 'h4:3', 'World of Padman', 'world of padman, padman'),
    ('xonotic', '0.022', 'h4:3', 'Xonotic', ''),
]


def columns(rows):
    """The rows as --games aligns them: each column as wide as its widest, two spaces apart."""
    widths = [max(len(row[i]) for row in rows) for i in range(4)]
    lines = []
    for row in rows:
        fields = [field.ljust(width) for field, width in zip(row, widths)] + [row[4]]
        lines.append("  ".join(fields if row[4] else fields[:3] + [row[3]]) + "\n")
    return "".join(lines)


GAMES = columns(GAME_ROWS)


def left_out(name, says, option="--game"):
    """The refusal of a name the table leaves out, with what it is and why."""
    return ("tavrel: '%s' is %s; or give a game's yaw as %s YAW (tavrel --games lists the games)\n"
            % (name, says, option))


def unknown_game(name, option="--game", nearest=()):
    """The refusal of a game the table does not have, offering the nearest names."""
    offered = "nearest: %s; or " % ", ".join(nearest) if nearest else ""
    return ("tavrel: unknown game '%s'; %sgive its yaw, as %s 0.0066 (tavrel --games lists the "
            "games)\n" % (name, offered, option))


# --- The platforms' own spellings ---


def fold_nan(text):
    """NaN with its sign folded: x86 writes -nan for 0/0, ARM, RISC-V and Windows write nan.
    Applied to both sides of a comparison."""
    return text.replace("-nan", "nan")


def windows_spelling(text):
    """Folds what the Windows build writes its own way: CRLF line ends, and NaN as everywhere."""
    return fold_nan(text.replace("\r\n", "\n"))

