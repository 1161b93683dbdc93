// mapwait: starts a command and reports, exact to the X event, when each of
// its first top-level windows is mapped; then, optionally, how much CPU the
// command spends over some idle seconds and its peak resident memory.
//
//   mapwait [-n MAPS] [-s SETTLE_MS] [-i IDLE_S] [-t TIMEOUT_S] -- command [args...]
//
// Prints on stdout, one "key value" per line:
//   map1_ms, map2_ms, ...  from just before the fork to the MapNotify of the
//                          1st, 2nd, ... top-level window of the command
//   settle_cpu_ms          CPU time of all its threads from the last map
//                          counted until SETTLE_MS after it
//   idle_cpu_ms            CPU time of all its threads over the IDLE_S
//                          seconds that follow
//   peak_rss_kb            its peak resident set (VmHWM), read just before it
//                          is ended
//   cpu_total_ms           user + system time of the whole run (wait4)
//   maxrss_kb              its peak resident set as wait4 reports it, the
//                          figure /usr/bin/time -f %M prints
// The command's own stdout goes to stderr, so stdout holds only the results.
// Exit status 0 on success, 2 on any failure (the command died early, no
// window in time, bad arguments).
//
// The display should be one of its own (a fresh Xvfb without a window
// manager): every top-level map on it is taken as the command's unless the
// window names another process in _NET_WM_PID.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <dirent.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void Fail(const std::string& message) {
    std::fprintf(stderr, "mapwait: %s\n", message.c_str());
    std::exit(2);
}

double Millis(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

struct Options {
    int maps = 1;
    int settleMs = 0;
    double idleS = 0;
    double timeoutS = 30;
    char** command = nullptr;
};

double Number(const char* text, const char* option) {
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(text, &end);
    if (errno != 0 || end == text || *end != '\0' || value < 0) {
        Fail(std::string("bad value for ") + option + ": " + text);
    }
    return value;
}

Options ParseOptions(int argc, char** argv) {
    Options options;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--") {
            ++i;
            break;
        }
        if (i + 1 >= argc) {
            Fail("missing value for " + arg);
        }
        const char* value = argv[++i];
        if (arg == "-n") {
            options.maps = static_cast<int>(Number(value, "-n"));
        } else if (arg == "-s") {
            options.settleMs = static_cast<int>(Number(value, "-s"));
        } else if (arg == "-i") {
            options.idleS = Number(value, "-i");
        } else if (arg == "-t") {
            options.timeoutS = Number(value, "-t");
        } else {
            Fail("unknown option " + arg);
        }
    }
    if (i >= argc || options.maps < 1) {
        Fail("usage: mapwait [-n MAPS] [-s SETTLE_MS] [-i IDLE_S] [-t TIMEOUT_S] -- command...");
    }
    options.command = argv + i;
    return options;
}

// The pid a window names in _NET_WM_PID, if it names one.
std::optional<long> WindowPid(Display* display, Window window, Atom netWmPid) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::optional<long> pid;
    if (XGetWindowProperty(display, window, netWmPid, 0, 1, False, XA_CARDINAL, &type, &format,
                           &items, &remaining, &data) == Success &&
        data != nullptr && type == XA_CARDINAL && format == 32 && items == 1) {
        pid = *reinterpret_cast<long*>(data);
    }
    if (data != nullptr) {
        XFree(data);
    }
    return pid;
}

// CPU time of every live thread of `pid`, in ns, from the scheduler's own
// accounting (exact, unlike the 10 ms ticks of /proc/PID/stat).
long long ThreadsCpuNs(pid_t pid) {
    const std::string folder = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) {
        Fail("cannot read " + folder);
    }
    long long total = 0;
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.') {
            continue;
        }
        std::ifstream schedstat(folder + "/" + entry->d_name + "/schedstat");
        long long ns = 0;
        if (schedstat >> ns) {
            total += ns;
        }
    }
    closedir(dir);
    return total;
}

long PeakResidentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            std::istringstream rest(line.substr(6));
            long kb = 0;
            rest >> kb;
            return kb;
        }
    }
    Fail("no VmHWM for pid " + std::to_string(pid));
}

bool IsAlive(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = ParseOptions(argc, argv);

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        Fail("cannot open display");
    }
    const Window root = DefaultRootWindow(display);
    const Atom netWmPid = XInternAtom(display, "_NET_WM_PID", False);
    // Selected and acknowledged before the fork, so no map can come first.
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child < 0) {
        Fail("fork failed");
    }
    if (child == 0) {
        close(ConnectionNumber(display));
        dup2(STDERR_FILENO, STDOUT_FILENO);
        execvp(options.command[0], options.command);
        std::fprintf(stderr, "mapwait: cannot run %s: %s\n", options.command[0],
                     std::strerror(errno));
        _exit(127);
    }

    const Clock::time_point deadline = start + std::chrono::duration_cast<Clock::duration>(
                                                   std::chrono::duration<double>(options.timeoutS));
    int seen = 0;
    Clock::time_point lastMap = start;
    while (seen < options.maps) {
        while (seen < options.maps && XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            const Clock::time_point now = Clock::now();
            if (event.type != MapNotify || event.xmap.event != root) {
                continue;
            }
            const std::optional<long> pid = WindowPid(display, event.xmap.window, netWmPid);
            if (pid.has_value() && *pid != child) {
                continue;
            }
            ++seen;
            lastMap = now;
            std::printf("map%d_ms %.2f\n", seen, Millis(now - start));
            std::fflush(stdout);
        }
        if (seen >= options.maps) {
            break;
        }
        if (!IsAlive(child)) {
            Fail("the command ended before mapping " + std::to_string(options.maps) + " window(s)");
        }
        const auto left = deadline - Clock::now();
        if (left <= Clock::duration::zero()) {
            kill(child, SIGKILL);
            Fail("no window mapped in time");
        }
        // Wake at least every 50 ms to notice a command that died.
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        const auto waitMs = std::min<long long>(
            50, std::chrono::duration_cast<std::chrono::milliseconds>(left).count() + 1);
        poll(&connection, 1, static_cast<int>(waitMs));
    }

    if (options.idleS > 0) {
        const long long atMap = ThreadsCpuNs(child);
        std::this_thread::sleep_until(lastMap + std::chrono::milliseconds(options.settleMs));
        const long long before = ThreadsCpuNs(child);
        std::this_thread::sleep_for(std::chrono::duration<double>(options.idleS));
        const long long after = ThreadsCpuNs(child);
        if (!IsAlive(child)) {
            Fail("the command ended during the idle seconds");
        }
        std::printf("settle_cpu_ms %.3f\n", static_cast<double>(before - atMap) / 1e6);
        std::printf("idle_cpu_ms %.3f\n", static_cast<double>(after - before) / 1e6);
    }

    if (!IsAlive(child)) {
        Fail("the command ended before it could be measured");
    }
    std::printf("peak_rss_kb %ld\n", PeakResidentKb(child));
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) {
        Fail("wait4 failed");
    }
    const double cpuTotal =
        static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
        static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    std::printf("cpu_total_ms %.3f\n", cpuTotal);
    std::printf("maxrss_kb %ld\n", usage.ru_maxrss);
    XCloseDisplay(display);
    return 0;
}
