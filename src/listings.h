// The help's text after its synopsis, and the listings: the version, the games and a game's
// zooms, each on standard output.
#pragma once

// The help after its synopsis: what Tavrel does, the forms in words, examples with their
// answers, the exit status.
extern const char about[];

// The width of a text as a printf field width, for the columns of a listing.
int width(const char* text);

// --version: the name and the version on one line.
void show_version();

// --games: a line each, of every game or of those whose names or title hold the word (nullptr
// for all); false, with the reason on standard error, where none holds it.
bool show_games(const char* word);

// --zooms: a line for each zoom of the game, named by its id.
void show_zooms(const char* game);
