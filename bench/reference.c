/* The same dialogue as tavrel with plain stdio: the floor its start-up cost is measured against. */
#include <stdio.h>
#include <stdlib.h>

#include "../src/banner.h"

/* Prompts until a line starts with a number; 0 once input ends. */
static int prompt_number(const char* prompt, double* value) {
    char line[256];
    for (;;) {
        char* end;
        fputs(prompt, stdout);
        fflush(stdout);
        if (!fgets(line, sizeof line, stdin)) return 0;
        *value = strtod(line, &end);
        if (end != line) return 1;
    }
}

int main(void) {
    double dpi, sensitivity, new_dpi;
    for (size_t i = 0; i < sizeof banner / sizeof banner[0]; ++i) {
        puts(banner[i]);
        fflush(stdout);
    }
    puts(" ");
    puts(" ");
    fflush(stdout);
    if (!prompt_number("Current DPI:", &dpi) ||
        !prompt_number("Current Sensitivity:", &sensitivity) ||
        !prompt_number("New DPI:", &new_dpi))
        return 1;
    printf("New Sensitivity is %g\n", sensitivity * dpi / new_dpi);
    fflush(stdout);
    return 0;
}
