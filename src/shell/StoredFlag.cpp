/*
 * Keeps switches as floats in the shared settings store; when read back, any nonzero number counts
 * as on, not just 1.
 */
#include "shell/StoredFlag.h"

#include "platform/core/SettingsStore.h"

bool StoredFlag(std::string_view key, bool fallback) {
    const auto& store = platform::SettingsStore::Instance();
    if (!store.HasKey(key)) return fallback;
    return store.GetFloat(key, fallback ? 1.0f : 0.0f) != 0.0f;
}

void StoreFlag(std::string_view key, bool on) {
    auto& store = platform::SettingsStore::Instance();
    store.SetFloat(key, on ? 1.0f : 0.0f);
    store.Save();
}
