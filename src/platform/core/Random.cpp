/*
 * Produces repeatable random numbers from four 64-bit words of state. Random's static functions
 * share one stream, while each RandomStream stores its own words and lends them to a temporary
 * Stream for every step, so equal seeds give equal sequences in both. Any draw advances the state,
 * so adding or removing one shifts all later results. The shared words change without a lock, so
 * calls must not overlap between threads.
 */
#include "platform/core/Random.h"

#include <algorithm>
#include <chrono>
#include <iterator>

namespace platform {
namespace {

std::uint64_t SplitMix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// k must be 1 to 63; 0 would shift by 64, which is undefined.
constexpr std::uint64_t RotateLeft(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

struct Stream {
    std::uint64_t seed = 0;
    std::uint64_t s[4] = {};

    explicit Stream(std::uint64_t seedValue) { Reset(seedValue); }

    void Reset(std::uint64_t seedValue) {
        seed = seedValue;
        std::uint64_t sm = seedValue;
        // sm advances on each call and the mixing is one-to-one, so the four words differ. They
        // can therefore never all be zero, a state the generator could not leave.
        for (auto& word : s)
            word = SplitMix64(sm);
    }

    // xoshiro256** (Blackman and Vigna).
    std::uint64_t Next() {
        const std::uint64_t result = RotateLeft(s[1] * 5, 7) * 9;
        const std::uint64_t t = s[1] << 17;
        // The order matters: later lines use words already updated, while result and t hold values
        // of the old s[1].
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = RotateLeft(s[3], 45);
        return result;
    }
};

Stream& TheStream() {
    static Stream stream(0);
    return stream;
}

// 24 random bits: exactly as many as a float's significand holds.
std::uint32_t Next24() {
    return static_cast<std::uint32_t>(TheStream().Next() >> 40);
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
    TheStream().Reset(seed);
}

std::uint64_t Random::seed() {
    return TheStream().seed;
}

std::uint64_t Random::TimeSeed() {
    const auto wall = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    const auto mono = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // The rotation puts the fast-changing low bits of the two clocks in different halves, so they
    // do not cancel out.
    std::uint64_t mix = wall ^ RotateLeft(mono, 32);
    return SplitMix64(mix);
}

std::array<std::uint64_t, 4> Random::State() {
    const Stream& stream = TheStream();
    return {stream.s[0], stream.s[1], stream.s[2], stream.s[3]};
}

std::uint64_t Random::Next() {
    return TheStream().Next();
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Subtracting in 64 bits avoids int overflow; the widest span, 4294967295, still fits in 32
    // bits.
    const auto span =
        static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - static_cast<std::int64_t>(min));
    // Lemire's multiply-and-shift with rejection: unbiased for every span.
    std::uint64_t product = (TheStream().Next() >> 32) * span;
    auto low = static_cast<std::uint32_t>(product);
    // The high half of product is the offset and the low half decides on rejection. For span 6 the
    // threshold is 2^32 mod 6 = 4, so a draw of 0x80000000, with low half 0, is drawn again. The
    // threshold is below span, so the outer test usually saves the division.
    if (low < span) {
        const std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = (TheStream().Next() >> 32) * span;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(product >> 32));
}

float Random::Range(float min, float max) {
    // 2^24 evenly spaced points of [0, 1], both ends included, in double so that even the
    // widest float range does not overflow.
    const double t = static_cast<double>(Next24()) / static_cast<double>((1u << 24) - 1u);
    const double value = static_cast<double>(min) + (static_cast<double>(max) - static_cast<double>(min)) * t;
    const auto result = static_cast<float>(value);
    // Rounding must not carry the result past a bound; the bounds are sorted because std::clamp
    // needs them in order.
    return std::clamp(result, std::min(min, max), std::max(min, max));
}

float Random::Value() {
    // The scaling is exact, so the largest result, 16777215 / 16777216, stays below 1.
    return static_cast<float>(Next24()) * (1.0f / 16777216.0f);
}

RandomStream::RandomStream(std::uint64_t seed) {
    Seed(seed);
}

void RandomStream::Seed(std::uint64_t seed) {
    const Stream stream(seed);
    std::copy(std::begin(stream.s), std::end(stream.s), std::begin(s_));
}

std::uint64_t RandomStream::Next() {
    // The zero seed is only a placeholder, overwritten before use. Without copying the words back,
    // each call would return the same number.
    Stream stream(0);
    std::copy(std::begin(s_), std::end(s_), std::begin(stream.s));
    const std::uint64_t result = stream.Next();
    std::copy(std::begin(stream.s), std::end(stream.s), std::begin(s_));
    return result;
}

float RandomStream::Value() {
    return static_cast<float>(static_cast<std::uint32_t>(Next() >> 40)) * (1.0f / 16777216.0f);
}

}  // namespace platform
