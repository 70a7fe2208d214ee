#pragma once
// The non-repeating random choice shared by the random clip players and the enemy cues: pick an
// index of an array that is not among the recent picks (any index when every one is recent),
// remember it, and forget the oldest picks beyond `maxNonRepeat`.
//
//   std::vector<int> recent;                    // the FIFO, oldest first
//   int i = NonRepeatPick(3, recent, 1);        // never the index picked just before
//
// The recent picks are indices, not clips, so one FIFO used for two arrays bars the same index in
// both. A `maxNonRepeat` of 0 (or less) keeps nothing and every pick is fully random.

#include <vector>

// The picked index, or -1 for an empty array (nothing is remembered then). Draws one number from
// platform::Random. Allocates only while `recent` grows to its longest.
int NonRepeatPick(int count, std::vector<int>& recent, int maxNonRepeat);
