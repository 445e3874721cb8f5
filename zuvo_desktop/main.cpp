/*
 * Prints the program's name and version, then exits with success.
 */
#include "zuvo_desktop/src/app/version.h"

#include <cstdio>

int main() {
    std::printf("zuvo %s\n", zuvo::desktop::kAppVersion);
    return 0;
}
