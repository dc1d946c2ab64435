/*
 * Finds another process's windows on the X11 display by their process id property and sends them
 * map, unmap and resize requests. Each request method looks the windows up afresh through
 * Display::Of, so windows made or closed between calls are taken into account. Call open() first,
 * because the other methods use the connection without testing it. Built without IDLE_BENCH_X11,
 * open() is false and the requests do nothing.
 */
#include "support/ExternalWindows.h"

#include <vector>

#ifdef IDLE_BENCH_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace Quorlan::Tapstride::Bench {

#ifdef IDLE_BENCH_X11
struct ExternalWindows::Display {
    ::Display* x = XOpenDisplay(nullptr);
    ~Display() {
        if (x) XCloseDisplay(x);
    }

    std::vector<Window> Of(pid_t pid) const {
        std::vector<Window> found;
        // True means the atom is looked up but not created; if it doesn't exist yet, no window can
        // carry the property.
        Atom pidAtom = XInternAtom(x, "_NET_WM_PID", True);
        if (pidAtom == None) return found;
        Window root = DefaultRootWindow(x), parent = 0, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(x, root, &root, &parent, &children, &count)) return found;
        for (unsigned i = 0; i < count; ++i) {
            Atom type = None;
            int format = 0;
            unsigned long items = 0, after = 0;
            unsigned char* data = nullptr;
            if (XGetWindowProperty(x, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after,
                                   &data) == Success &&
                data != nullptr) {
                // Xlib hands over 32-bit properties as an array of unsigned long, even where long
                // has 64 bits, hence the cast.
                if (items == 1 && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid)
                    found.push_back(children[i]);
                XFree(data);
            }
        }
        if (children) XFree(children);
        return found;
    }
};

ExternalWindows::ExternalWindows() : display(std::make_unique<Display>()) {}
ExternalWindows::~ExternalWindows() = default;
bool ExternalWindows::open() const {
    return display->x != nullptr;
}
void ExternalWindows::Hide(pid_t pid) {
    for (Window w : display->Of(pid))
        XUnmapWindow(display->x, w);
    // Waits until the server has handled the requests, so they aren't still in the buffer on
    // return; False keeps queued events.
    XSync(display->x, False);
}
void ExternalWindows::Show(pid_t pid) {
    for (Window w : display->Of(pid))
        XMapWindow(display->x, w);
    XSync(display->x, False);
}
void ExternalWindows::Resize(pid_t pid, unsigned width, unsigned height) {
    for (Window w : display->Of(pid))
        XResizeWindow(display->x, w, width, height);
    XSync(display->x, False);
}
#else
struct ExternalWindows::Display {};
ExternalWindows::ExternalWindows() = default;
ExternalWindows::~ExternalWindows() = default;
bool ExternalWindows::open() const {
    return false;
}
void ExternalWindows::Hide(pid_t) {}
void ExternalWindows::Show(pid_t) {}
void ExternalWindows::Resize(pid_t, unsigned, unsigned) {}
#endif

} // namespace Quorlan::Tapstride::Bench
