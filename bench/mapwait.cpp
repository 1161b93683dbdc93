// mapwait: starts a command and reports, exact to the X event, when each of
// its first top-level windows is mapped; then, optionally, how much CPU the
// command spends over some idle seconds and its peak resident memory.
//
//   mapwait [-n MAPS] [-s SETTLE_MS] [-i IDLE_S] [-t TIMEOUT_S] [-x FILE]
//           [-r FILE] [-c] [-k KEYS] -- command [args...]
//
// -r FILE: the MAPS-th window counts as painted only once its picture, read
// back after the drawing reported so far, is FILE's (a PPM that -x wrote), so
// that no drawing but the program's own (a server's fill at the map) counts.
// -c redirects every top-level window to a pixmap of its own (Composite), so
// that a window under another one still reports its drawing.
// -k KEYS: after SETTLE_MS, presses the keys, one at a time through XTEST:
// keysym names ("F6", "space", "Down") and pauses ("+1500", in ms).
// Prints on stdout, one "key value" per line:
//   pid                    the command's process id
//   map1_ms, map2_ms, ...  from just before the fork to the MapNotify of the
//                          1st, 2nd, ... top-level window of the command
//   paint1_ms, ...         to the moment the window's first complete paint
//                          arrived: the union of the drawing the X server
//                          reported on it (XDamage) covers the whole window
//   unmap1_ms, ...         to the UnmapNotify of that window, if it went
//                          before the last window was painted (the splash)
//   settle_cpu_ms          CPU time of all its threads from the last window's
//                          first complete paint until SETTLE_MS after it
//                          (with -x FILE, the picture of that window is
//                          written to FILE as PPM at that moment)
//   idle_cpu_ms            CPU time of all its threads over the IDLE_S
//                          seconds that follow
//   idle_wakeups           how often its threads woke over those seconds
//                          (voluntary context switches; preemptions by other
//                          work are left out)
//   peak_rss_kb            its peak resident set (VmHWM), read just before it
//                          is ended
//   private_dirty_kb       its private dirty memory then (smaps_rollup): what
//                          it wrote of its own, not shared with any process
//   key1_ms, key2_ms, ...  for each key of -k: from the key press to the
//                          first drawing on the last painted window after
//                          it, or "none" when nothing was drawn within 500 ms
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
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xcomposite.h>
#include <X11/extensions/Xdamage.h>
#include <dirent.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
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
    std::string picture;
    std::string reference;
    bool composite = false;
    std::string keys;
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
        if (arg == "-c") {
            options.composite = true;
            continue;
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
        } else if (arg == "-x") {
            options.picture = value;
        } else if (arg == "-r") {
            options.reference = value;
        } else if (arg == "-k") {
            options.keys = value;
        } else {
            Fail("unknown option " + arg);
        }
    }
    if (i >= argc || options.maps < 1) {
        Fail(
            "usage: mapwait [-n MAPS] [-s SETTLE_MS] [-i IDLE_S] [-t TIMEOUT_S] [-x FILE] "
            "[-r FILE] [-c] [-k KEYS] -- command...");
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

struct Scheduled {
    long long cpuNs = 0;    // CPU time
    long long wakeups = 0;  // voluntary context switches: a sleep, and the wake-up after it
};

// CPU time and wake-ups of every live thread of `pid`, from the scheduler's
// own accounting (exact, unlike the 10 ms ticks of /proc/PID/stat). A thread
// preempted by other work is switched involuntarily, and not counted.
Scheduled ThreadsScheduled(pid_t pid) {
    const std::string folder = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) {
        Fail("cannot read " + folder);
    }
    Scheduled total;
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.') {
            continue;
        }
        const std::string thread = folder + "/" + entry->d_name;
        std::ifstream schedstat(thread + "/schedstat");
        long long ns = 0;
        if (schedstat >> ns) {
            total.cpuNs += ns;
        }
        std::ifstream status(thread + "/status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0) {
                total.wakeups += std::atoll(line.c_str() + line.find(':') + 1);
            }
        }
    }
    closedir(dir);
    return total;
}

// The "FIELD: N kB" line of one of the process's /proc files.
long ProcKb(pid_t pid, const std::string& file, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/" + file);
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0) {
            std::istringstream rest(line.substr(field.size() + 1));
            long kb = 0;
            rest >> kb;
            return kb;
        }
    }
    Fail("no " + field + " in " + file + " of pid " + std::to_string(pid));
}

// A top-level window of the display and what the server drew on it so far.
struct Tracked {
    Damage damage = 0;
    Region drawn = nullptr;
    int width = 0;
    int height = 0;
    int number = 0;  // its place among the command's maps, 0 before it maps
    bool painted = false;
};

// The window's picture as PPM (P6), read back from the server.
std::string Picture(Display* display, Window window, const Tracked& tracked) {
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(tracked.width),
                              static_cast<unsigned>(tracked.height), AllPlanes, ZPixmap);
    if (image == nullptr) {
        Fail("cannot read the window's picture");
    }
    std::ostringstream out;
    out << "P6\n" << tracked.width << ' ' << tracked.height << "\n255\n";
    const auto channel = [](unsigned long pixel, unsigned long mask) {
        int shift = 0;
        while (mask != 0 && (mask & 1U) == 0) {
            mask >>= 1;
            ++shift;
        }
        return static_cast<char>(((pixel >> shift) & mask) * 255 / (mask == 0 ? 1 : mask));
    };
    // Read straight from the image where it holds 32-bit pixels: XGetPixel
    // for each of half a million pixels takes long enough to delay a -r check.
    const bool direct = image->bits_per_pixel == 32 && image->byte_order == LSBFirst;
    for (int y = 0; y < tracked.height; ++y) {
        for (int x = 0; x < tracked.width; ++x) {
            std::uint32_t word = 0;
            if (direct) {
                std::memcpy(&word, image->data + y * image->bytes_per_line + 4 * x, 4);
            }
            const unsigned long pixel = direct ? word : XGetPixel(image, x, y);
            const char rgb[3] = {channel(pixel, image->red_mask), channel(pixel, image->green_mask),
                                 channel(pixel, image->blue_mask)};
            out.write(rgb, 3);
        }
    }
    XDestroyImage(image);
    return out.str();
}

void WritePicture(const std::string& picture, const std::string& file) {
    std::ofstream out(file, std::ios::binary);
    out << picture;
    if (!out) {
        Fail("cannot write " + file);
    }
}

std::string ReadFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    if (!in) {
        Fail("cannot read " + file);
    }
    return content.str();
}

// Presses each key of `keys` and prints how long until the server reported
// drawing through `damage` (the window's watch) after it.
void PressKeys(Display* display, int damageEvents, Damage damage, const std::string& keys) {
    std::istringstream words(keys);
    std::string word;
    int number = 0;
    while (words >> word) {
        if (word[0] == '+') {
            std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(word.c_str() + 1)));
            continue;
        }
        const KeySym sym = XStringToKeysym(word.c_str());
        const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(display, sym);
        if (code == 0) {
            Fail("no key " + word);
        }
        XSync(display, False);
        while (XPending(display) > 0) {  // what was drawn before the key
            XEvent event;
            XNextEvent(display, &event);
        }
        const Clock::time_point pressed = Clock::now();
        XTestFakeKeyEvent(display, code, True, CurrentTime);
        XTestFakeKeyEvent(display, code, False, CurrentTime);
        XFlush(display);
        std::optional<double> drawn;
        while (!drawn && Clock::now() - pressed < std::chrono::milliseconds(500)) {
            while (!drawn && XPending(display) > 0) {
                XEvent event;
                XNextEvent(display, &event);
                if (event.type == damageEvents + XDamageNotify &&
                    reinterpret_cast<XDamageNotifyEvent*>(&event)->damage == damage) {
                    drawn = Millis(Clock::now() - pressed);
                }
            }
            pollfd connection{ConnectionNumber(display), POLLIN, 0};
            poll(&connection, 1, 5);
        }
        ++number;
        if (drawn) {
            std::printf("key%d_ms %.2f\n", number, *drawn);
        } else {
            std::printf("key%d_ms none\n", number);
        }
        std::fflush(stdout);
    }
}

bool IsAlive(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = ParseOptions(argc, argv);

    // A server that takes the connection and never answers (one held by a
    // grab, say) would keep XOpenDisplay waiting for ever.
    std::signal(SIGALRM, [](int) {
        const char message[] = "mapwait: the display did not answer\n";
        (void)!write(STDERR_FILENO, message, sizeof message - 1);
        _exit(2);
    });
    alarm(static_cast<unsigned>(options.timeoutS) + 1);
    Display* display = XOpenDisplay(nullptr);
    alarm(0);
    if (display == nullptr) {
        Fail("cannot open display");
    }
    int damageEvents = 0;
    int damageErrors = 0;
    if (!XDamageQueryExtension(display, &damageEvents, &damageErrors)) {
        Fail("the display has no DAMAGE extension");
    }
    const Window root = DefaultRootWindow(display);
    const Atom netWmPid = XInternAtom(display, "_NET_WM_PID", False);
    // Selected and acknowledged before the fork, so no window can come first.
    XSelectInput(display, root, SubstructureNotifyMask);
    if (options.composite) {
        int event = 0;
        int error = 0;
        if (!XCompositeQueryExtension(display, &event, &error)) {
            Fail("the display has no Composite extension");
        }
        XCompositeRedirectSubwindows(display, root, CompositeRedirectAutomatic);
    }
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

    std::printf("pid %d\n", static_cast<int>(child));
    const Clock::time_point deadline = start + std::chrono::duration_cast<Clock::duration>(
                                                   std::chrono::duration<double>(options.timeoutS));
    // Every top-level window is watched from its creation, before anything
    // can be drawn on it; drawing on a window that isn't mapped draws nothing.
    std::map<Window, Tracked> windows;
    int seen = 0;
    int painted = 0;
    Window last = 0;
    Clock::time_point lastPaint = start;
    const std::string reference =
        options.reference.empty() ? std::string() : ReadFile(options.reference);
    Window toCheck = 0;  // a window covered by drawing, its picture not yet checked
    Clock::time_point checkTime = start;
    const auto Painted = [&](Window window, Tracked& tracked, Clock::time_point now) {
        tracked.painted = true;
        last = window;
        lastPaint = now;
        std::printf("paint%d_ms %.2f\n", tracked.number, Millis(now - start));
        return painted + 1;
    };
    while (painted < options.maps) {
        while (painted < options.maps && XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            const Clock::time_point now = Clock::now();
            if (event.xany.send_event) {
                continue;  // a client's own notice, such as a withdrawal's UnmapNotify
            }
            if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
                Tracked& tracked = windows[event.xcreatewindow.window];
                tracked.damage =
                    XDamageCreate(display, event.xcreatewindow.window, XDamageReportRawRectangles);
                tracked.drawn = XCreateRegion();
                tracked.width = event.xcreatewindow.width;
                tracked.height = event.xcreatewindow.height;
            } else if (event.type == ConfigureNotify && event.xconfigure.event == root) {
                const auto found = windows.find(event.xconfigure.window);
                if (found != windows.end()) {
                    found->second.width = event.xconfigure.width;
                    found->second.height = event.xconfigure.height;
                }
            } else if (event.type == MapNotify && event.xmap.event == root) {
                const std::optional<long> pid = WindowPid(display, event.xmap.window, netWmPid);
                const auto found = windows.find(event.xmap.window);
                if ((pid.has_value() && *pid != child) || found == windows.end() ||
                    found->second.number != 0 || seen >= options.maps) {
                    continue;
                }
                found->second.number = ++seen;
                std::printf("map%d_ms %.2f\n", seen, Millis(now - start));
            } else if (event.type == UnmapNotify && event.xunmap.event == root) {
                const auto found = windows.find(event.xunmap.window);
                if (found != windows.end() && found->second.number != 0) {
                    std::printf("unmap%d_ms %.2f\n", found->second.number, Millis(now - start));
                }
            } else if (event.type == damageEvents + XDamageNotify) {
                const auto& damage = *reinterpret_cast<XDamageNotifyEvent*>(&event);
                const auto found = windows.find(damage.drawable);
                if (found == windows.end() || found->second.number == 0 || found->second.painted) {
                    continue;
                }
                Tracked& tracked = found->second;
                XRectangle area = damage.area;
                XUnionRectWithRegion(&area, tracked.drawn, tracked.drawn);
                const bool covered =
                    XRectInRegion(tracked.drawn, 0, 0, static_cast<unsigned>(tracked.width),
                                  static_cast<unsigned>(tracked.height)) == RectangleIn;
                if (covered && (reference.empty() || tracked.number != options.maps)) {
                    painted = Painted(found->first, tracked, now);
                } else if (covered) {
                    toCheck = found->first;
                    checkTime = now;  // what the picture read next shows was drawn by then
                }
            }
            std::fflush(stdout);
        }
        // Once the events so far are read: whether the window shows the picture.
        if (toCheck != 0 && painted < options.maps) {
            Tracked& tracked = windows[toCheck];
            if (Picture(display, toCheck, tracked) == reference) {
                painted = Painted(toCheck, tracked, checkTime);
            }
            toCheck = 0;
        }
        if (painted >= options.maps) {
            break;
        }
        if (!IsAlive(child)) {
            Fail("the command ended before painting " + std::to_string(options.maps) +
                 " window(s)");
        }
        const auto left = deadline - Clock::now();
        if (left <= Clock::duration::zero()) {
            kill(child, SIGKILL);
            Fail("no window painted in time");
        }
        // Wake at least every 50 ms to notice a command that died.
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        const auto waitMs = std::min<long long>(
            50, std::chrono::duration_cast<std::chrono::milliseconds>(left).count() + 1);
        poll(&connection, 1, static_cast<int>(waitMs));
    }

    const Scheduled atPaint = ThreadsScheduled(child);
    std::this_thread::sleep_until(lastPaint + std::chrono::milliseconds(options.settleMs));
    if (!options.picture.empty()) {
        WritePicture(Picture(display, last, windows[last]), options.picture);
    }
    if (!options.keys.empty()) {
        PressKeys(display, damageEvents, windows[last].damage, options.keys);
    }
    if (options.idleS > 0) {
        const Scheduled before = ThreadsScheduled(child);
        std::this_thread::sleep_for(std::chrono::duration<double>(options.idleS));
        const Scheduled after = ThreadsScheduled(child);
        if (!IsAlive(child)) {
            Fail("the command ended during the idle seconds");
        }
        std::printf("settle_cpu_ms %.3f\n",
                    static_cast<double>(before.cpuNs - atPaint.cpuNs) / 1e6);
        std::printf("idle_cpu_ms %.3f\n", static_cast<double>(after.cpuNs - before.cpuNs) / 1e6);
        std::printf("idle_wakeups %lld\n", after.wakeups - before.wakeups);
    }

    if (!IsAlive(child)) {
        Fail("the command ended before it could be measured");
    }
    std::printf("peak_rss_kb %ld\n", ProcKb(child, "status", "VmHWM"));
    std::printf("private_dirty_kb %ld\n", ProcKb(child, "smaps_rollup", "Private_Dirty"));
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
    for (auto& [window, tracked] : windows) {
        XDestroyRegion(tracked.drawn);
    }
    XCloseDisplay(display);
    return 0;
}
