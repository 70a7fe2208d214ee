#pragma once
// The mark on the chosen one of a row of choice buttons (a bright gold bar along its foot and a
// seal-red dot at its left): exactly one mark shows, or none before anything is marked.
//
// `BuildChoiceButton` makes such a button in the HUD's style with its mark, hidden, and adds the
// mark to the row's ChoiceMarks.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "shell/text/TextId.h"

namespace platform {
class Button;
class Object;
}  // namespace platform

namespace content {

class ChoiceMarks : public platform::Component {
  public:
    std::vector<platform::Ref<platform::Object>> marks;

    // Shows the mark of choice `index` only (an index outside the row hides every mark).
    void Mark(int index);
    // The choice whose mark shows, or -1.
    int marked() const;
};

platform::Button& BuildChoiceButton(platform::Object& parent, ChoiceMarks& row, const std::string& name,
                                    const std::string& label, platform::Vec2 anchor, platform::Vec2 offset,
                                    platform::Vec2 size);
// The same with a label that follows the language.
platform::Button& BuildChoiceButton(platform::Object& parent, ChoiceMarks& row, const std::string& name,
                                    TextId label, platform::Vec2 anchor, platform::Vec2 offset,
                                    platform::Vec2 size);

}  // namespace content
