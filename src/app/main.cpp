/*
 * Hands the command line to app::RunQitian and returns its result as the exit code.
 */
#include "app/Launcher.h"

int main(int argc, char** argv) {
    return app::RunQitian(argc, argv);
}
