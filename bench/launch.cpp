// Starts one program and prints "<milliseconds> <peak KiB>": the time from launch until the program
// reported its first window painted (through the pipe named by ZARANDEL_BENCH_PAINTED_FD), and the peak
// resident memory of the process.
// Usage: bench_launch <startup|reading> <program> [arguments...]
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int TimeoutMs = 30000;

double Milliseconds(const timespec &from, const timespec &to)
{
    return static_cast<double>(to.tv_sec - from.tv_sec) * 1e3 +
           static_cast<double>(to.tv_nsec - from.tv_nsec) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <startup|reading> <program> [arguments...]\n", argv[0]);
        return 2;
    }
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
        std::perror("pipe2");
        return 2;
    }

    timespec launched{};
    ::clock_gettime(CLOCK_MONOTONIC, &launched);
    const pid_t child = ::fork();
    if (child < 0) {
        std::perror("fork");
        return 2;
    }
    if (child == 0) {
        // dup() drops close-on-exec, so only this copy of the write end reaches the program.
        const int reportFd = ::dup(pipeEnds[1]);
        ::setenv("ZARANDEL_BENCH_PAINTED_FD", std::to_string(reportFd).c_str(), 1);
        ::setenv("ZARANDEL_BENCH_MODE", argv[1], 1);
        ::execv(argv[2], argv + 2);
        std::perror(argv[2]);
        ::_exit(127);
    }
    ::close(pipeEnds[1]);

    bool reported = false;
    pollfd watch{pipeEnds[0], POLLIN, 0};
    int ready;
    do
        ready = ::poll(&watch, 1, TimeoutMs);
    while (ready < 0 && errno == EINTR);
    timespec painted{};
    ::clock_gettime(CLOCK_MONOTONIC, &painted);
    if (ready > 0) {
        char line[64];
        reported = ::read(pipeEnds[0], line, sizeof line) > 0;
    }
    if (!reported)
        ::kill(child, SIGKILL);

    int status = 0;
    rusage usage{};
    while (::wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    if (!reported) {
        std::fprintf(stderr, "%s: no painted window reported (%s)\n", argv[2],
                     ready == 0 ? "timed out" : "ended without reporting");
        return 1;
    }
    std::printf("%.3f %ld\n", Milliseconds(launched, painted), usage.ru_maxrss);
    return 0;
}
