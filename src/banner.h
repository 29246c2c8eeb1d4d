// The title in block letters, and the credit set to end just past the title's last column: the
// rows the dialogue begins with, in C so that the benchmark's C reference writes the same ones.
#pragma once

static const char* const banner[] = {
    "########   ######   ##    ##  #######   ########  ##",
    "   ##     ##    ##  ##    ##  ##    ##  ##        ##",
    "   ##     ##    ##  ##    ##  ##    ##  ##        ##",
    "   ##     ########  ##    ##  #######   ######    ##",
    "   ##     ##    ##   ##  ##   ##  ##    ##        ##",
    "   ##     ##    ##    ####    ##   ##   ##        ##",
    "   ##     ##    ##     ##     ##    ##  ########  ########",
    "                                                          by KuVeT",
};
