#pragma once
// The bouts won and lost in the courtyard this session. It lives in the persistent scene, so it
// outlasts the main scene, which is loaded afresh for every bout; it starts from nothing each time
// the game starts.

#include "platform/core/Component.h"

namespace content {

class SparringScore : public platform::Component {
  public:
    int won = 0;
    int lost = 0;

    // The bout now being fought, counting from 1.
    int CurrentBout() const { return won + lost + 1; }

    // The session's score, made in the persistent scene on first use (or in the current world
    // when there is no persistent scene, as in a test).
    static SparringScore& Session();
};

}  // namespace content
