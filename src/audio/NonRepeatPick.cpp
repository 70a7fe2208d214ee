/*
 * Draws a random index in two passes over the range: one counts the indices that are not recent,
 * the other walks to the drawn one.
 */
#include "audio/NonRepeatPick.h"

#include <algorithm>

#include "platform/core/Random.h"

namespace {

bool IsRecent(const std::vector<int>& recent, int index) {
    return std::find(recent.begin(), recent.end(), index) != recent.end();
}

}  // namespace

int NonRepeatPick(int count, std::vector<int>& recent, int maxNonRepeat) {
    if (count <= 0) return -1;

    // Count the candidates first and then walk to the chosen one, so no list is built per pick.
    int candidates = 0;
    for (int i = 0; i < count; ++i)
        candidates += IsRecent(recent, i) ? 0 : 1;
    const bool everyIndex = candidates == 0;
    if (everyIndex) candidates = count;

    // With count 4 and recent {1} there are 3 candidates; a draw of 1 passes index 0, skips 1 and
    // stops at 2.
    int nth = platform::Random::Range(0, candidates);
    int picked = -1;
    for (int i = 0; i < count; ++i) {
        if (!everyIndex && IsRecent(recent, i)) continue;
        if (nth-- == 0) {
            picked = i;
            break;
        }
    }

    recent.push_back(picked);
    // Clamped before the cast, since a negative limit would become a huge size and nothing would
    // be trimmed.
    const auto keep = static_cast<std::size_t>(std::max(0, maxNonRepeat));
    if (recent.size() > keep)
        recent.erase(recent.begin(), recent.begin() + static_cast<std::ptrdiff_t>(recent.size() - keep));
    return picked;
}
