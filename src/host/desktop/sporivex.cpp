/*
 * Runs the desktop host until it returns, and turns a standard exception into a message and exit
 * code 1.
 */
#include "app/main.h"
#include "host/desktop/desktop_host.h"

#include <cstdio>

int main() {
    try {
        sporivex::DesktopHost host;
        const sporivex::App app(host);
        host.run();
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Sporivex cannot run: %s\n", error.what());
        return 1;
    }
}
