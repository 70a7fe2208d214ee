/*
 * Fills a clip cache through recipes and direct puts, then checks what it holds, in which order,
 * and how often recipes ran. Most tests use a cache of their own; the last one uses the shared
 * cache, whose contents go away with Assets::Clear.
 */
#include "platform/audio/AudioClipCache.h"

#include <gtest/gtest.h>

#include "platform/core/Assets.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

// The name may differ from the cache key, which lets the tests tell the two apart.
AudioClip Make(const char* name, std::size_t frames) {
    return AudioClip::FromMono(name, std::vector<float>(frames, 0.2f));
}

TEST(AudioClipCacheTest, ARecipeRunsOnceAndItsClipIsShared) {
    AudioClipCache cache;
    int runs = 0;
    auto recipe = [&] {
        ++runs;
        return Make("ring", 100);
    };
    const AudioClip first = cache.GetOrMake("ring", recipe);
    const AudioClip again = cache.GetOrMake("ring", recipe);
    EXPECT_EQ(runs, 1);
    // Clips compare by shared samples, so equality here proves that no second clip was made.
    EXPECT_TRUE(first == again);
    EXPECT_TRUE(cache.Find("ring") == first);
    EXPECT_TRUE(cache.Find("missing").empty());
}

TEST(AudioClipCacheTest, ClipsAreListedInTheOrderTheyWereMadeAndNamed) {
    AudioClipCache cache;
    cache.GetOrMake("b", [] { return Make("b", 10); });
    cache.GetOrMake("a", [] { return Make("", 10); });
    cache.Put("c", Make("c", 10));
    ASSERT_EQ(cache.size(), 3u);
    EXPECT_EQ(cache.clips()[0].first, "b");
    EXPECT_EQ(cache.clips()[1].first, "a");
    EXPECT_EQ(cache.clips()[1].second.name(), "a");  // an unnamed clip takes its cache name
    EXPECT_EQ(cache.clips()[2].first, "c");
    // Putting under a known name replaces the clip without adding an entry, so the size stays 3.
    cache.Put("b", Make("b2", 20));
    EXPECT_EQ(cache.size(), 3u);
    EXPECT_EQ(cache.Find("b").samples(), 20u);
    cache.Clear();
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_FALSE(cache.Contains("a"));
}

// The empty result is remembered under its name, so a failing recipe does not cost its work again
// at the next request.
TEST(AudioClipCacheTest, AnEmptyRecipeIsReportedAndNotRetried) {
    LogCapture log;
    AudioClipCache cache;
    int runs = 0;
    auto broken = [&] {
        ++runs;
        return AudioClip();
    };
    EXPECT_TRUE(cache.GetOrMake("broken", broken).empty());
    EXPECT_TRUE(cache.GetOrMake("broken", broken).empty());
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "broken"));
}

TEST(AudioClipCacheTest, TheSharedCacheLivesInAssets) {
    AudioClipCache::Shared().Put("x", Make("x", 5));
    EXPECT_TRUE(AudioClipCache::Shared().Contains("x"));
    // Also keeps "x" from leaking into other tests.
    Assets::Clear();
    EXPECT_FALSE(AudioClipCache::Shared().Contains("x"));
}

}  // namespace
}  // namespace platform
