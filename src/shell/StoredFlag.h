#pragma once
// An on / off setting kept in the settings store as 1 or 0. A missing key, or one holding
// something other than a number, reads as `fallback`; storing saves the store at once.

#include <string_view>

bool StoredFlag(std::string_view key, bool fallback);
void StoreFlag(std::string_view key, bool on);
