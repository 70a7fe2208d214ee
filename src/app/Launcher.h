#pragma once
// The program behind `qitian`: parses the command line, builds the App and runs it.

namespace app {

int RunQitian(int argc, char** argv);

}  // namespace app
