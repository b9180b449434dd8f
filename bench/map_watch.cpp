// plinkety_map_watch: bench/startup's second way of seeing a window come up, independent of
// plinkety_first_paint, so that a figure both agree on is not an artefact of either.
//
//   plinkety_map_watch NAME [TIMEOUT_S]  listens for the X server's map events before the
//       program starts (it prints "ready" once listening), then polls the window's own pixels
//       every millisecond. Prints the moments the window titled NAME was mapped and first
//       painted, in microseconds of the realtime clock, then its width and height.
//   plinkety_map_watch --quiet [TIMEOUT_S]  returns once no window is mapped on the display,
//       so the next start begins on a server that has freed the last program's windows.
//
// Where plinkety_first_paint polls the window tree and reads the screen's pixels on two
// lines through the window, this is told of the map by the server and reads three rows of
// the window itself. Both see a window the server has mapped but its program has not yet
// drawn as the black of the root (the server runs with -br).
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr auto kPollEvery = 1ms;

long long NowUs() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The window may go before a request about it arrives; that is no reason to stop.
int IgnoreErrors(Display*, XErrorEvent*) {
    return 0;
}

std::string NameOf(Display* display, Window window) {
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string name;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count,
                           &after, &data) == Success &&
        data != nullptr) {
        name.assign(reinterpret_cast<char*>(data), count);
    }
    if (data != nullptr) XFree(data);
    if (!name.empty()) return name;
    char* plain = nullptr;
    if (XFetchName(display, window, &plain) != 0 && plain != nullptr) {
        name = plain;
        XFree(plain);
    }
    return name;
}

bool RowLit(Display* display, Window window, int row, int width) {
    XImage* image =
        XGetImage(display, window, 0, row, static_cast<unsigned>(width), 1, AllPlanes, ZPixmap);
    if (image == nullptr) return false;
    bool lit = false;
    for (int column = 0; column < width && !lit; ++column) lit = XGetPixel(image, column, 0) != 0;
    XDestroyImage(image);
    return lit;
}

// A quarter, a half and three quarters of the way down the window.
bool WindowPainted(Display* display, Window window, int width, int height) {
    for (int quarter = 1; quarter <= 3; ++quarter) {
        if (RowLit(display, window, height * quarter / 4, width)) return true;
    }
    return false;
}

int CountMapped(Display* display) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) {
        return -1;
    }
    int mapped = 0;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display, children[i], &attributes) != 0 &&
            attributes.map_state != IsUnmapped) {
            ++mapped;
        }
    }
    if (children != nullptr) XFree(children);
    return mapped;
}

int WaitUntilQuiet(Display* display, double timeoutS) {
    const long long giveUp = NowUs() + static_cast<long long>(timeoutS * 1e6);
    while (NowUs() < giveUp) {
        if (CountMapped(display) == 0) return 0;
        std::this_thread::sleep_for(10ms);
    }
    std::fprintf(stderr, "plinkety_map_watch: a window was still mapped after %.0f s\n", timeoutS);
    return 1;
}

int WatchFor(Display* display, const std::string& wanted, double timeoutS) {
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    std::printf("ready\n");
    std::fflush(stdout);
    const long long giveUp = NowUs() + static_cast<long long>(timeoutS * 1e6);
    Window window = 0;
    long long mappedUs = 0;
    while (window == 0 && NowUs() < giveUp) {
        if (XPending(display) == 0) {
            std::this_thread::sleep_for(100us);
            continue;
        }
        XEvent event{};
        XNextEvent(display, &event);
        if (event.type != MapNotify) continue;
        const long long seen = NowUs();
        if (NameOf(display, event.xmap.window) == wanted) {
            window = event.xmap.window;
            mappedUs = seen;
        }
    }
    if (window == 0) {
        std::fprintf(stderr, "plinkety_map_watch: no window \"%s\" was mapped\n", wanted.c_str());
        return 1;
    }
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    while (NowUs() < giveUp) {
        if (WindowPainted(display, window, attributes.width, attributes.height)) {
            std::printf("%lld %lld %d %d\n", mappedUs, NowUs(), attributes.width,
                        attributes.height);
            return 0;
        }
        std::this_thread::sleep_for(kPollEvery);
    }
    std::fprintf(stderr, "plinkety_map_watch: \"%s\" was not painted\n", wanted.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s WINDOW-NAME|--quiet [TIMEOUT-SECONDS]\n", argv[0]);
        return 2;
    }
    const double timeoutS = argc > 2 ? std::strtod(argv[2], nullptr) : 30.0;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "%s: cannot open the X display\n", argv[0]);
        return 2;
    }
    XSetErrorHandler(IgnoreErrors);
    const int status = std::strcmp(argv[1], "--quiet") == 0 ? WaitUntilQuiet(display, timeoutS)
                                                            : WatchFor(display, argv[1], timeoutS);
    XCloseDisplay(display);
    return status;
}
