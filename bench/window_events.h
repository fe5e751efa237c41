#pragma once

#include <poll.h>
#include <sys/types.h>
#include <xcb/xcb.h>

#include <QString>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>

#include "monotonic_clock.h"

// Watches the X server's top-level windows being mapped and unmapped, with the moment each
// report arrived. With no window manager, every top-level window is a child of the root.
class WindowEvents {
  public:
    struct Event {
        bool mapped = false;  // false: unmapped
        xcb_window_t window = 0;
        std::int64_t at = 0;  // monotonic nanoseconds
    };

    explicit WindowEvents(const QString& display) {
        c_ = xcb_connect(display.toLocal8Bit().constData(), nullptr);
        if (xcb_connection_has_error(c_)) return;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, screen->root, XCB_CW_EVENT_MASK, &mask);
        const char name[] = "_NET_WM_PID";
        xcb_intern_atom_reply_t* atom =
            xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, sizeof name - 1, name), nullptr);
        if (!atom) return;
        pidAtom_ = atom->atom;
        std::free(atom);
        ok_ = true;
    }
    ~WindowEvents() { xcb_disconnect(c_); }
    WindowEvents(const WindowEvents&) = delete;
    WindowEvents& operator=(const WindowEvents&) = delete;

    bool ok() const { return ok_; }

    // The next map or unmap of a window of the process, or nothing within the time. Windows
    // of programs run before (still going away) are passed over.
    std::optional<Event> next(int timeoutMs, pid_t pid) {
        const std::int64_t until = monotonicNs() + std::int64_t(timeoutMs) * 1000000;
        for (;;) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
                const std::int64_t at = monotonicNs();
                std::optional<Event> got = decode(e, at);
                std::free(e);
                if (got && owner(*got) == pid) return got;
            }
            const std::int64_t left = until - monotonicNs();
            if (left <= 0) return std::nullopt;
            pollfd fd{xcb_get_file_descriptor(c_), POLLIN, 0};
            poll(&fd, 1, int(left / 1000000) + 1);
        }
    }

    // Drops reports still queued from an earlier run.
    void drain() {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) std::free(e);
    }

  private:
    // The owner of a mapped window is asked at once and remembered: by the time its unmap
    // is read, the program may have destroyed the window, and with it what it said.
    pid_t owner(const Event& e) {
        if (e.mapped) return owners_[e.window] = ownerOf(e.window);
        const auto known = owners_.find(e.window);
        return known != owners_.end() ? known->second : ownerOf(e.window);
    }

    // The process that made the window, as its toolkit said; 0 when unknown or gone.
    pid_t ownerOf(xcb_window_t window) {
        const auto cookie = xcb_get_property(c_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1);
        xcb_get_property_reply_t* reply = xcb_get_property_reply(c_, cookie, nullptr);
        pid_t pid = 0;
        if (reply && xcb_get_property_value_length(reply) == 4)
            pid = pid_t(*static_cast<const uint32_t*>(xcb_get_property_value(reply)));
        std::free(reply);
        return pid;
    }

    static std::optional<Event> decode(const xcb_generic_event_t* e, std::int64_t at) {
        switch (e->response_type & 0x7f) {
            case XCB_MAP_NOTIFY:
                return Event{true, reinterpret_cast<const xcb_map_notify_event_t*>(e)->window, at};
            case XCB_UNMAP_NOTIFY:
                return Event{false, reinterpret_cast<const xcb_unmap_notify_event_t*>(e)->window,
                             at};
            default:
                return std::nullopt;
        }
    }

    xcb_connection_t* c_ = nullptr;
    xcb_atom_t pidAtom_ = XCB_NONE;
    std::map<xcb_window_t, pid_t> owners_;
    bool ok_ = false;
};
