/*
 * Checks the running time of a process against clocks read separately. One test uses a time taken
 * at load as a lower bound; the other forks a child and compares the two start times.
 */
#include "platform/core/ProcessClock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace platform {
namespace {

// Taken while this test program was being loaded, after the process had started.
const auto loaded = std::chrono::steady_clock::now();

// Counts from system boot, so moments worked out in two processes can be compared.
double BootClock() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

TEST(ProcessClockTest, IsNeverShortOfTheTimeSinceTheProgramWasLoaded) {
    // Read first, so the time that passes before the next line can only help the check.
    const double since = std::chrono::duration<double>(std::chrono::steady_clock::now() - loaded).count();
    const double running = SecondsSinceProcessStart();
    EXPECT_GE(running, since);
}

TEST(ProcessClockTest, CountsFromTheStartOfThisProcessNotOfItsParent) {
    // Old enough that the parent's start and a child's lie many clock ticks apart.
    while (SecondsSinceProcessStart() < 0.2)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // A clock at 100.0 after 0.2 seconds of running gives a start at 99.8.
    const double parentStart = BootClock() - SecondsSinceProcessStart();

    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const double start = BootClock() - SecondsSinceProcessStart();
        const ssize_t written = write(pipeEnds[1], &start, sizeof start);
        // _exit leaves at once, so the child neither runs the remaining tests nor flushes output
        // buffered by the parent.
        _exit(written == sizeof start ? 0 : 1);
    }
    double childStart = 0.0;
    // Waits until the child has written.
    const ssize_t got = read(pipeEnds[0], &childStart, sizeof childStart);
    int status = 0;
    waitpid(child, &status, 0);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    ASSERT_EQ(got, static_cast<ssize_t>(sizeof childStart));
    // Had the child taken over its parent's start, the difference would be near 0, not 0.2 or
    // more.
    EXPECT_GT(childStart, parentStart + 0.1) << "the child began well after its parent";
    EXPECT_LE(childStart, BootClock());
}

}  // namespace
}  // namespace platform
