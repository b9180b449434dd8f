// plinkety_first_paint NAME START_US [TIMEOUT_S]: waits on the X display for a top-level
// window titled NAME to be mapped, then for its first paint, and prints both moments as
// milliseconds after START_US (microseconds of the realtime clock, as bash's EPOCHREALTIME
// gives them) followed by the window's id. Used by bench/startup.
//
// "Painted" is seen as the screen shows it: the server is started with a black root (-br) and
// a fresh window shows the black beneath it until its program draws, so the first pixel of
// the screen on the window's middle row or column that is not black marks the first paint.
// The screen, not the window, because some programs draw into an unnamed window of their own
// that covers the named one. It cannot tell a window that paints itself all black from one
// that has not painted.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr auto kPollEvery = 250us;  // often enough to see a few milliseconds, light on the server

double NowUs() {
    return std::chrono::duration<double, std::micro>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string NameOf(Display* display, Window window) {
    static const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    static const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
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

struct Found {
    Window window;
    int left;  // on the screen
    int top;
    int width;
    int height;
};

std::optional<Found> ViewableWindowNamed(Display* display, const std::string& wanted) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) {
        return std::nullopt;
    }
    std::optional<Found> found;
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display, children[i], &attributes) == 0) continue;
        if (attributes.map_state != IsViewable) continue;
        if (NameOf(display, children[i]) != wanted) continue;
        Window ignored = 0;
        int left = 0, top = 0;
        XTranslateCoordinates(display, children[i], root, 0, 0, &left, &top, &ignored);
        found = Found{children[i], left, top, attributes.width, attributes.height};
    }
    if (children != nullptr) XFree(children);
    return found;
}

// Within the screen: a window may reach past its edges.
bool AnyPixelLit(Display* display, int x, int y, int width, int height) {
    const int screenWidth = DisplayWidth(display, DefaultScreen(display));
    const int screenHeight = DisplayHeight(display, DefaultScreen(display));
    const int right = std::min(x + width, screenWidth);
    const int bottom = std::min(y + height, screenHeight);
    x = std::max(x, 0);
    y = std::max(y, 0);
    if (right <= x || bottom <= y) return false;
    width = right - x;
    height = bottom - y;
    XImage* image =
        XGetImage(display, DefaultRootWindow(display), x, y, static_cast<unsigned>(width),
                  static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (image == nullptr) return false;
    bool lit = false;
    for (int row = 0; row < height && !lit; ++row) {
        for (int column = 0; column < width && !lit; ++column) {
            lit = XGetPixel(image, column, row) != 0;
        }
    }
    XDestroyImage(image);
    return lit;
}

bool Painted(Display* display, const Found& window) {
    const int middleRow = window.top + window.height / 2;
    const int middleColumn = window.left + window.width / 2;
    return AnyPixelLit(display, window.left, middleRow, window.width, 1) ||
           AnyPixelLit(display, middleColumn, window.top, 1, window.height);
}

// The window may go away between two requests; that is no reason to stop waiting.
int IgnoreErrors(Display*, XErrorEvent*) {
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s WINDOW-NAME START-MICROSECONDS [TIMEOUT-SECONDS]\n",
                     argv[0]);
        return 2;
    }
    const std::string wanted = argv[1];
    const double startUs = std::strtod(argv[2], nullptr);
    const double timeoutUs = (argc > 3 ? std::strtod(argv[3], nullptr) : 30.0) * 1e6;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "%s: cannot open the X display\n", argv[0]);
        return 2;
    }
    XSetErrorHandler(IgnoreErrors);

    std::optional<Found> window;
    double mappedUs = 0;
    while (NowUs() - startUs < timeoutUs) {
        if (!window) {
            window = ViewableWindowNamed(display, wanted);
            if (window) mappedUs = NowUs();
        }
        if (window && Painted(display, *window)) {
            const double paintedUs = NowUs();
            std::printf("%.1f %.1f 0x%lx\n", (mappedUs - startUs) / 1000.0,
                        (paintedUs - startUs) / 1000.0, window->window);
            XCloseDisplay(display);
            return 0;
        }
        std::this_thread::sleep_for(kPollEvery);
    }
    std::fprintf(stderr, "%s: no window \"%s\" was %s in time\n", argv[0], wanted.c_str(),
                 window ? "painted" : "mapped");
    XCloseDisplay(display);
    return 1;
}
