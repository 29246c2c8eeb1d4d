// The table of games: each title's names resolving to it, its FOV measure and one turn worked out
// from its source's own figures; the names that are no game's; the nearest names to an unknown
// one; the rows holding a word; and each kind of sum at both ends of its range and past them.

#include "games.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Whether two numbers agree to 12 significant digits.
::testing::AssertionResult close_to(double got, double wanted) {
    double scale = wanted < 0 ? -wanted : wanted;
    double apart = got - wanted;
    if (apart < 0) apart = -apart;
    if (apart <= 1e-12 * scale) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << got << " is not " << wanted;
}

// The game of that id, which the table must have.
const Game& game(const char* id) {
    const Game* found = find_game(id);
    EXPECT_TRUE(found) << id;
    return found ? *found : games[0];
}

// A title: its id, names as players type them that must find it, its FOV measure, and a setting
// with the degrees per count its source gives for it.
struct Title {
    const char* id;
    const char* typed[6];
    const char* fov;
    double setting;
    double degrees;
};

// The degrees per count from each source's own figures: m_yaw times the setting, a published
// turn per count, or the sum the source writes out.
const Title titles[] = {
    // cl_main.c's sensitivity 3 times m_yaw 0.022.
    {"alienarena", {"Alien Arena", "AA", "alienarena"}, "h", 3, 0.066},
    {"apex", {"Apex Legends", "apex legends", "APEX", "apex legend"}, nullptr, 2, 0.022 * 2},
    // The default sensitivity 3 over 33 times the default sensitivityscale 1.
    {"assaultcube", {"AssaultCube", "assault cube", "AC"}, "h", 3, 3 / 33.0},
    // The default 40 (on Windows) times 0.0002 / 3 radians.
    {"classicube",
     {"ClassiCube", "classic cube"},
     "v",
     40,
     40 * 0.0002 / 3 * 180 / 3.14159265358979323846},
    {"cod", {"Call of Duty", "COD", "warzone", "MWII", "Black Ops 6"}, "h16:9", 5, 0.0066 * 5},
    {"cs2", {"CS2", "cs", "Counter-Strike 2", "counter strike 2", "CS 2"}, "h4:3", 2, 0.022 * 2},
    {"csgo", {"cs:go", "CS GO", "Counter-Strike: Global Offensive", "cs-go"}, "h4:3", 1.5, 0.033},
    // The convar dump's default sensitivity 1.25 times m_yaw 0.022.
    {"deadlock", {"Deadlock", "DEADLOCK", "dead lock"}, nullptr, 1.25, 0.022 * 1.25},
    {"destiny2", {"Destiny 2", "D2", "destiny"}, nullptr, 5, 0.0066 * 5},
    {"dmc", {"Deathmatch Classic", "DMC"}, nullptr, 3, 0.066},
    {"doom3",
     {"Doom 3", "DOOM3", "d3", "Doom III", "d3roe", "Resurrection of Evil"},
     "h4:3",
     5,
     0.11},
    // The bar at 100 sets in_mouseSpeed to 4, with sensitivity at the config's 5.
    {"doom3bfg", {"Doom 3: BFG Edition", "d3bfg", "DOOM 3 BFG"}, "h16:9", 100, 0.022 * 5 * 4},
    {"et", {"Wolfenstein: Enemy Territory", "Enemy Territory", "W:ET", "ET"}, "h", 5, 0.11},
    {"etlegacy", {"ET: Legacy", "ETL", "ET Legacy", "etlegacy"}, "h4:3", 5, 0.11},
    // The slider's percentage times 0.005555.
    {"fortnite", {"Fortnite", "FN", "fortnite br"}, nullptr, 8.7, 0.005555 * 8.7},
    {"halomcc",
     {"Halo: The Master Chief Collection", "MCC", "halo mcc", "Halo: Reach"},
     nullptr,
     3,
     0.022222 * 3},
    {"hexen2", {"Hexen II", "hexen 2", "HEXEN2"}, nullptr, 3, 0.066},
    {"hexenworld", {"HexenWorld", "hexen world", "HEXENWORLD"}, nullptr, 3, 0.066},
    {"hl", {"Half-Life", "half life", "HL1", "Half-Life 1"}, nullptr, 3, 0.022 * 3},
    {"hl2", {"Half-Life 2", "half-life 2", "HL2", "Lost Coast", "hl2lc"}, "h4:3", 3, 0.066},
    {"hl2dm", {"Half-Life 2: Deathmatch", "hl2 deathmatch", "HL2DM"}, "h4:3", 1, 0.022},
    {"hl2ep1", {"Half-Life 2: Episode One", "Episode One", "EP1"}, "h4:3", 2, 0.044},
    {"hl2ep2", {"Half-Life 2: Episode Two", "episode two", "ep2"}, "h4:3", 2, 0.044},
    {"jk2",
     {"Star Wars Jedi Knight II: Jedi Outcast", "Jedi Outcast", "JK2", "jedi knight 2"},
     nullptr,
     5,
     0.11},
    {"jka",
     {"Star Wars Jedi Knight: Jedi Academy", "Jedi Academy", "JKA", "JA", "jk3"},
     "h",
     5,
     0.11},
    // 100% is s = 0.5: 0.15 degrees per count.
    {"minecraft",
     {"Minecraft", "Minecraft: Java Edition", "MC", "minecraft java", "mc java"},
     "v",
     100,
     0.15},
    // defaultNexuiz.cfg's sensitivity 6 times m_yaw 0.022.
    {"nexuiz", {"Nexuiz", "NEXUIZ", "nexuiz classic"}, nullptr, 6, 0.132},
    {"openarena", {"OpenArena", "Open Arena", "OA"}, "h", 2, 0.044},
    {"overwatch2", {"Overwatch 2", "OW", "ow2", "Overwatch", "over-watch 2"}, "h16:9", 5, 0.033},
    {"portal", {"Portal", "Portal 1"}, nullptr, 2, 0.044},
    // The convar dump's default sensitivity 3 times m_yaw 0.022.
    {"portal2", {"Portal 2", "p2", "PORTAL2"}, nullptr, 3, 0.066},
    {"quake", {"Quake", "q1", "Quake 1"}, "h", 3, 0.066},
    {"quake2", {"Quake II", "Quake 2", "q2"}, "h", 3, 0.066},
    {"quake2rtx", {"Quake II RTX", "Q2RTX", "quake 2 rtx"}, "h4:3", 3, 0.066},
    {"quake3", {"Quake III Arena", "Quake 3", "q3", "Q3A", "Team Arena", "q3ta"}, "h", 3, 0.066},
    {"quakelive", {"Quake Live", "QL", "quake-live"}, nullptr, 3, 0.066},
    {"quakeworld", {"QuakeWorld", "Quake World", "QW"}, "h", 3, 0.066},
    // The default sensitivity 3 over 33 times the default sensitivityscale 1.
    // The slider at the default 50 with the multiplier at its 0.02: 50 points of 0.018 / pi.
    {"r6",
     {"R6", "siege", "Rainbow Six Siege", "Tom Clancy's Rainbow Six Siege", "rainbow 6",
      "r6 siege"},
     "v",
     50,
     50 * 0.018 / 3.14159265358979323846},
    {"reaction", {"Reaction", "Reaction Quake 3", "RQ3"}, "h4:3", 5, 0.11},
    // The default sensitivity 10 over the default sensitivityscale 100, yawsensitivity 1.
    {"redeclipse", {"Red Eclipse", "redeclipse", "RED-ECLIPSE"}, "h", 10, 0.1},
    {"ricochet", {"Ricochet"}, nullptr, 3, 0.066},
    {"rivals", {"Marvel Rivals", "rivals", "MR"}, nullptr, 2, 0.0175 * 2},
    {"rtcw", {"Return to Castle Wolfenstein", "RTCW", "iortcw"}, "h", 2, 0.044},
    {"rust", {"Rust", "RUST"}, nullptr, 0.7822222, 0.1125 * 0.7822222},
    {"sandstorm", {"Insurgency: Sandstorm", "Sandstorm", "ins"}, nullptr, 1, 0.14},
    {"sauerbraten", {"Cube 2: Sauerbraten", "sauer", "Cube 2", "cube2"}, "h", 3, 3 / 33.0},
    // The default sensitivity 5 times m_yaw 0.022.
    {"smokinguns", {"Smokin' Guns", "smokin guns", "SmokinGuns"}, "h", 5, 0.11},
    // At the default FOV 90: 0.104156 * 90 * 0.001 per unit of the setting.
    {"splitgate", {"Splitgate", "SG"}, nullptr, 7.032, 7.032 * 0.104156 * 90 * 0.001},
    {"tf2", {"Team Fortress 2", "TF2", "tf", "team fortress"}, "h4:3", 2.5, 0.055},
    // The default sensitivity 3 over 33 times the default sensitivityscale 1.
    {"tesseract", {"Tesseract", "TESSERACT"}, "h", 3, 3 / 33.0},
    // The default sensitivity 5 times m_yaw 0.022.
    {"thedarkmod", {"The Dark Mod", "TDM", "dark mod"}, "h4:3", 5, 0.11},
    {"titanfall2", {"Titanfall 2", "titanfall"}, nullptr, 2.996279, 0.022 * 2.996279},
    {"tremulous", {"Tremulous", "trem"}, nullptr, 2, 0.044},
    {"unvanquished", {"Unvanquished", "UNV"}, nullptr, 5, 0.11},
    {"urbanterror", {"Urban Terror", "UrT", "urban-terror"}, nullptr, 5, 0.11},
    {"valorant", {"Valorant", "VAL", "valo", "VALORANT"}, "h16:9", 0.4, 0.028},
    {"warfork", {"Warfork", "WARFORK"}, "h4:3", 3, 0.066},
    {"warsow", {"Warsow", "WARSOW"}, "h4:3", 3, 0.066},
    {"wop", {"World of Padman", "WoP", "padman"}, "h4:3", 5, 0.11},
    // xonotic-client.cfg's sensitivity 3 times m_yaw 0.022.
    {"xonotic", {"Xonotic", "xonotic"}, "h4:3", 3, 0.066},
};

// Whether two measures are the same, none being the same as none.
bool same_measure(const char* a, const char* b) {
    return a == b || (a && b && std::strcmp(a, b) == 0);
}

TEST(Games, EachTitleIsFoundByTheNamesPlayersTypeWithItsMeasureAndTurn) {
    for (const Title& title : titles) {
        SCOPED_TRACE(title.id);
        const Game& found = game(title.id);
        EXPECT_STREQ(found.name, title.id);
        for (const char* typed : title.typed) {
            if (typed) {
                EXPECT_EQ(find_game(typed), &found) << typed;
            }
        }
        EXPECT_TRUE(same_measure(found.fov, title.fov));
        EXPECT_TRUE(in_range(found, title.setting));
        EXPECT_TRUE(close_to(degrees_per_count(found, title.setting), title.degrees));
        EXPECT_TRUE(close_to(setting_for(found, title.degrees), title.setting));
    }
}

TEST(Games, EveryRowHasATitleCaseAndTheRowsAreSortedByName) {
    for (std::size_t i = 0; i < game_count; ++i) {
        bool has_case = false;
        for (const Title& title : titles) has_case |= std::strcmp(title.id, games[i].name) == 0;
        EXPECT_TRUE(has_case) << games[i].name;
        if (i > 0) {
            EXPECT_LT(std::strcmp(games[i - 1].name, games[i].name), 0) << games[i].name;
        }
    }
}

// Whether a name has a letter, so that it never reads as a yaw.
bool has_letter(const char* name) {
    for (; *name; ++name) {
        if ((*name >= 'a' && *name <= 'z') || (*name >= 'A' && *name <= 'Z')) return true;
    }
    return false;
}

TEST(Games, EachNameBelongsToOneGameAndIsNoNumber) {
    for (std::size_t i = 0; i < game_count; ++i) {
        const Game& each = games[i];
        const char* all[max_names + 2] = {each.name, each.title};
        for (std::size_t j = 0; j < max_names; ++j) all[j + 2] = each.names[j];
        for (const char* name : all) {
            if (!name) continue;
            EXPECT_EQ(find_game(name), &each) << name;
            EXPECT_TRUE(has_letter(name)) << name;
            EXPECT_TRUE(game_has_word(each, name)) << name;
        }
    }
}

TEST(Games, EachNameLeftOutIsNoGamesAndFindsItsEntry) {
    for (std::size_t i = 0; i < unlisted_count; ++i) {
        for (const char* name : unlisted[i].names) {
            if (!name) continue;
            EXPECT_EQ(find_game(name), nullptr) << name;
            EXPECT_EQ(find_unlisted(name), &unlisted[i]) << name;
            EXPECT_TRUE(has_letter(name)) << name;
        }
    }
    EXPECT_EQ(find_unlisted("cs2"), nullptr);
}

TEST(Games, NamesThatAreNoGamesFindNone) {
    const std::string long_name(100000, 'q');
    const char* unknown[] = {"",
                             "   ",
                             "-:-",
                             "csgo2",
                             "cs3",
                             "cs\n2",
                             "cs\t2",
                             "Counter-Strike 3",
                             "half life 3",
                             "quake4",
                             "0.022",
                             "2",
                             "\xef\xbc\xa3\xef\xbc\xb3\xef\xbc\x92",
                             "tf2 tf2",
                             "valorantt",
                             long_name.c_str()};
    for (const char* name : unknown) EXPECT_EQ(find_game(name), nullptr) << name;
}

// An unknown name, and the ids of the games offered for it, nearest first.
struct Nearest {
    const char* name;
    const char* ids[max_near];
    const char* spelled;  // how the first one's close name is spelled in the table
};

const Nearest nearest[] = {
    // A slip of a name: a letter left out, one too many, two swapped, or one changed in a name
    // of four letters or more.
    {"csgoo", {"csgo"}, "csgo"},
    {"overwach", {"overwatch2"}, "overwatch"},
    {"Valornt", {"valorant"}, "valorant"},
    {"minecraf", {"minecraft"}, "minecraft"},
    {"titanfal", {"titanfall2"}, "titanfall"},
    {"aepx", {"apex"}, "apex"},
    {"aex", {"apex"}, "apex"},
    {"h", {"hl"}, "hl"},
    {"vl", {"valorant"}, "val"},
    {"quake3a", {"quake3"}, "quake3"},
    {"Quake I", {"quake"}, "quake 1"},
    {"quakelie", {"quakelive"}, "quakelive"},
    {"openarna", {"openarena"}, "openarena"},
    {"xonotc", {"xonotic"}, "xonotic"},
    // Another title: other numbers (digits or Roman numerals), or a short name with a letter
    // changed or one too many.
    {"csgo2", {}, nullptr},
    {"cs3", {}, nullptr},
    {"css", {}, nullptr},
    {"qc", {}, nullptr},
    {"bf6", {}, nullptr},
    {"black ops 7", {}, nullptr},
    {"quake4", {}, nullptr},
    {"Half-Life 3", {}, nullptr},
    {"xyz", {}, nullptr},
    {"halo", {}, nullptr},
    {"halo infinite", {}, nullptr},
    {"", {}, nullptr},
    {"?!", {}, nullptr},
};

TEST(Games, NearGamesOffersAtMostThreeCloseNamesNearestFirst) {
    for (const Nearest& each : nearest) {
        SCOPED_TRACE(each.name);
        Near near[max_near];
        std::size_t found = near_games(each.name, near);
        std::size_t wanted = 0;
        while (wanted < max_near && each.ids[wanted]) ++wanted;
        ASSERT_EQ(found, wanted);
        for (std::size_t i = 0; i < found; ++i) EXPECT_STREQ(near[i].game->name, each.ids[i]);
        if (found) {
            EXPECT_STREQ(near[0].name, each.spelled);
        }
    }
}

TEST(Games, NearGamesOffersNoneForANameLongerThanAnyInTheTable) {
    const std::string long_name = std::string(100000, 'x') + "quake";
    Near near[max_near];
    EXPECT_EQ(near_games(long_name.c_str(), near), 0u);
}

// A word and the ids of the games that hold it, in the table's order.
struct Word {
    const char* word;
    const char* ids[8];
};

const Word words[] = {
    {"quake", {"quake", "quake2", "quake2rtx", "quake3", "quakelive", "quakeworld", "reaction"}},
    {"HALF-LIFE", {"hl", "hl2", "hl2dm", "hl2ep1", "hl2ep2"}},
    {"counter strike", {"cs2", "csgo"}},
    {"edition", {"doom3bfg", "minecraft"}},
    {"doom 3", {"doom3", "doom3bfg"}},
    {"halo", {"halomcc"}},
    {"sauer", {"sauerbraten"}},
    {"wolfenstein", {"et", "rtcw"}},
    {"jedi", {"jk2", "jka"}},
    {"battlefield", {}},
};

TEST(Games, GameHasWordFindsTheRowsWhoseNamesOrTitleHoldIt) {
    for (const Word& each : words) {
        SCOPED_TRACE(each.word);
        std::size_t wanted = 0;
        for (std::size_t i = 0; i < game_count; ++i) {
            if (!game_has_word(games[i], each.word)) continue;
            ASSERT_LT(wanted, 8u);
            EXPECT_STREQ(games[i].name, each.ids[wanted]);
            ++wanted;
        }
        EXPECT_TRUE(wanted == 8 || each.ids[wanted] == nullptr);
    }
}

TEST(Games, GameHasWordHoldsNoWordLongerThanAnyName) {
    const std::string long_word = "quake" + std::string(100000, 'e');
    for (std::size_t i = 0; i < game_count; ++i) {
        EXPECT_FALSE(game_has_word(games[i], long_word.c_str()));
        EXPECT_TRUE(game_has_word(games[i], "- -"));
    }
}

TEST(Sums, ALinearGameIsTheYawTimesTheSetting) {
    const Game& cs2 = game("cs2");
    EXPECT_TRUE(is_linear(cs2));
    const double settings[] = {1e-300, 0.5, 2, 1e300};
    for (double setting : settings) {
        EXPECT_TRUE(in_range(cs2, setting));
        EXPECT_EQ(degrees_per_count(cs2, setting), 0.022 * setting);
        EXPECT_EQ(setting_for(cs2, 0.022 * setting), 0.022 * setting / 0.022);
    }
    EXPECT_FALSE(in_range(cs2, -1));
}

// A game with a sum, a setting, the second setting, and the degrees per count the source's sum
// gives; in is whether the setting is within the game's range.
struct Point {
    const char* id;
    double setting;
    double second;
    double degrees;
    bool in;
};

const Point points[] = {
    // A product with a multiplier kept in a config file: slider * multiplier * 0.9 / pi.
    {"r6", 1, 0.02, 0.018 / 3.14159265358979323846, true},
    {"r6", 100, 0.02, 100 * 0.018 / 3.14159265358979323846, true},
    {"r6", 57, 0.00223, 57 * 0.018 / 3.14159265358979323846 * 0.00223 / 0.02, true},
    {"r6", 0, 0.02, 0, false},
    {"r6", 101, 0.02, 101 * 0.018 / 3.14159265358979323846, false},
    // A slider's percentage: 0.022 * sensitivity * (0.25 + 3.75 * bar / 100).
    {"doom3bfg", 0, 5, 0.022 * 5 * 0.25, true},
    {"doom3bfg", 100, 5, 0.022 * 5 * 4, true},
    {"doom3bfg", 50, 2.5, 0.022 * 2.5 * 2.125, true},
    {"doom3bfg", -1, 5, 0.022 * 5 * (0.25 - 0.0375), false},
    {"doom3bfg", 101, 5, 0.022 * 5 * (4 + 0.0375), false},
    // A product with a second setting: sensitivity / (33 * sensitivityscale).
    {"sauerbraten", 0.001, 1, 0.001 / 33, true},
    {"sauerbraten", 1000, 1, 1000 / 33.0, true},
    {"sauerbraten", 3, 2, 3 / 66.0, true},
    {"sauerbraten", 0.0009, 1, 0.0009 / 33, false},
    {"sauerbraten", 1001, 1, 1001 / 33.0, false},
    // A curve: 1.2 * (0.6 * percent / 200 + 0.2)^3.
    {"minecraft", 0, 1, 1.2 * 0.2 * 0.2 * 0.2, true},
    {"minecraft", 200, 1, 1.2 * 0.8 * 0.8 * 0.8, true},
    {"minecraft", -10, 1, 1.2 * 0.17 * 0.17 * 0.17, false},
    {"minecraft", 210, 1, 1.2 * 0.83 * 0.83 * 0.83, false},
    // The counts over 33 times sensitivityscale, as Sauerbraten's.
    {"assaultcube", 0.001, 1, 0.001 / 33, true},
    {"assaultcube", 1000, 1, 1000 / 33.0, true},
    {"assaultcube", 0.0009, 1, 0.0009 / 33, false},
    {"assaultcube", 1001, 1, 1001 / 33.0, false},
    // sensitivity / sensitivityscale, 1e-4 to 10000, sensitivityscale 100 by default.
    {"redeclipse", 1e-4, 100, 1e-6, true},
    {"redeclipse", 10000, 100, 100, true},
    {"redeclipse", 10, 50, 0.2, true},
    {"redeclipse", 9e-5, 100, 9e-7, false},
    {"redeclipse", 10001, 100, 100.01, false},
};

TEST(Sums, EachKindAtTheEndsOfItsRangeAndPastThem) {
    for (const Point& point : points) {
        SCOPED_TRACE(std::string(point.id) + " " + std::to_string(point.setting));
        const Game& each = game(point.id);
        EXPECT_FALSE(is_linear(each));
        EXPECT_EQ(in_range(each, point.setting), point.in);
        EXPECT_TRUE(close_to(degrees_per_count(each, point.setting, point.second), point.degrees));
        double setting = setting_for(each, point.degrees, point.second);
        EXPECT_NEAR(setting, point.setting, 1e-9);
    }
}

TEST(Sums, TheSecondSettingDefaultsToTheGamesOwn) {
    const Game& sauerbraten = game("sauerbraten");
    EXPECT_STREQ(sauerbraten.sum.second, "sensitivityscale");
    EXPECT_EQ(degrees_per_count(sauerbraten, 3), degrees_per_count(sauerbraten, 3, 1));
    const Game& bfg = game("doom3bfg");
    EXPECT_STREQ(bfg.sum.second, "sensitivity");
    EXPECT_EQ(setting_for(bfg, 0.44), setting_for(bfg, 0.44, 5));
    EXPECT_EQ(game("minecraft").sum.second, nullptr);
}

}  // namespace
