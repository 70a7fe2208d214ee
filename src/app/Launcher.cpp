#include "app/Launcher.h"

namespace app {

int RunQitian(int /*argc*/, char** /*argv*/) { return 0; }

}  // namespace app
