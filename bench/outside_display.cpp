// The display server as an outside observer sees it: windows as they appear, their damage, and input sent through XTest.
#include "outside_display.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <xcb/damage.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

// Watches and drives other programs over its own X connection, and starts, measures and ends their
// processes. The constructor looks up what later calls rely on: root window, damage event number,
// pid atom and keyboard map. After watchNewWindows, next subscribes to damage on each new
// top-level window it reads about and hands damage back as Seen. firstDrawing and settle are loops
// over next, so an event read by one is gone for the others. move, button and key queue their
// requests, and flush sends them.
extern char** environ;

namespace quimbel::bench {

// Seconds and nanoseconds both become milliseconds: 2 s and 500000 ns give 2000.5. Setting the
// wall clock does not make this clock jump.
double nowMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The comparisons are strict, so boxes that merely share an edge do not meet: x 0 with width 10
// misses x 10.
bool Box::intersects(const Box& o) const
{
    return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
}

// An empty box gives back the other one, so a union can be gathered starting from Box{}.
Box Box::united(const Box& o) const
{
    if (width <= 0 || height <= 0)
        return o;
    const int left = std::min(x, o.x), top = std::min(y, o.y);
    const int right = std::max(x + width, o.x + o.width), bottom = std::max(y + height, o.y + o.height);
    return {left, top, right - left, bottom - top};
}

namespace {

template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// xcb replies are malloc'd and belong to the caller. A null reply gives an empty pointer, which
// callers test for.
template <typename Reply>
Owned<Reply> own(Reply* reply)
{
    return Owned<Reply>(reply, &std::free);
}

}  // namespace

OutsideDisplay::OutsideDisplay()
{
    int screen = 0;
    connection_ = xcb_connect(nullptr, &screen);
    // xcb_connect returns a connection object even on failure, so the error must be asked for.
    if (xcb_connection_has_error(connection_))
        throw std::runtime_error("no X display");
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    for (int i = 0; i < screen; ++i)
        xcb_screen_next(&it);
    root_ = it.data->root;

    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
    const xcb_query_extension_reply_t* test = xcb_get_extension_data(connection_, &xcb_test_id);
    if (!damage || !damage->present || !test || !test->present)
        throw std::runtime_error("the X server lacks DAMAGE or XTEST");
    // The server assigns extension event numbers at run time; next adds XCB_DAMAGE_NOTIFY to this
    // base.
    damageEvent_ = damage->first_event;
    // DAMAGE expects the client to negotiate a version before its other requests.
    own(xcb_damage_query_version_reply(connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));

    const char name[] = "_NET_WM_PID";
    auto atom = own(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, sizeof name - 1, name), nullptr));
    pidAtom_ = atom ? atom->atom : 0;

    const xcb_setup_t* setup = xcb_get_setup(connection_);
    firstKeycode_ = setup->min_keycode;
    // The keycode range is inclusive: 8 to 255 makes 248 keycodes.
    auto map = own(xcb_get_keyboard_mapping_reply(
        connection_,
        xcb_get_keyboard_mapping(connection_, setup->min_keycode,
                                 std::uint8_t(setup->max_keycode - setup->min_keycode + 1)),
        nullptr));
    if (map) {
        keysymsPerKeycode_ = map->keysyms_per_keycode;
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.get());
        // Copied, because the reply is freed at the end of this block.
        keysyms_.assign(syms, syms + xcb_get_keyboard_mapping_keysyms_length(map.get()));
    }
}

OutsideDisplay::~OutsideDisplay()
{
    xcb_disconnect(connection_);
}

// The server reports only windows created after this, so call it before starting the program to be
// watched.
void OutsideDisplay::watchNewWindows()
{
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    flush();
}

// Queued events are read before the deadline is checked, so even a past deadline still drains
// them. Nothing also comes back when the connection fails.
Seen OutsideDisplay::next(double deadlineMs)
{
    for (;;) {
        xcb_generic_event_t* raw = xcb_poll_for_event(connection_);
        if (!raw) {
            const double left = deadlineMs - nowMs();
            if (left <= 0 || xcb_connection_has_error(connection_))
                return {};
            pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
            // A remainder below 1 ms would truncate to 0 and make the loop spin.
            poll(&fd, 1, std::max(1, int(left)));
            continue;
        }
        const auto event = own(raw);
        const double at = nowMs();
        // The top bit only marks events sent by another client.
        const std::uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* made = reinterpret_cast<xcb_create_notify_event_t*>(raw);
            if (made->parent == root_ && !made->override_redirect) {
                // Raw rectangles report each drawing without the damage having to be subtracted
                // first. Flushed at once, since drawing done before the server handles this
                // request goes unreported.
                xcb_damage_create(connection_, xcb_generate_id(connection_), made->window,
                                  XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
                flush();
            }
        } else if (type == damageEvent_ + XCB_DAMAGE_NOTIFY) {
            const auto* damage = reinterpret_cast<xcb_damage_notify_event_t*>(raw);
            Seen seen;
            seen.kind = Seen::Damage;
            seen.atMs = at;
            seen.window = damage->drawable;
            seen.area = {damage->area.x, damage->area.y, damage->area.width, damage->area.height};
            return seen;
        }
    }
}

// The property must be exactly one 32-bit value; a missing one gives 0.
pid_t OutsideDisplay::pidOf(xcb_window_t window)
{
    auto reply = own(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1),
        nullptr));
    if (!reply || xcb_get_property_value_length(reply.get()) != 4)
        return 0;
    return pid_t(*static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get())));
}

// Windows of other processes are remembered, so each costs one pid round trip however often it is
// drawn.
std::optional<Seen> OutsideDisplay::firstDrawing(pid_t pid, double deadlineMs)
{
    std::vector<xcb_window_t> others;
    for (;;) {
        const Seen seen = next(deadlineMs);
        if (seen.kind == Seen::Nothing)
            return std::nullopt;
        if (std::find(others.begin(), others.end(), seen.window) != others.end())
            continue;
        if (pidOf(seen.window) == pid)
            return seen;
        others.push_back(seen.window);
    }
}

// Each damage event restarts the quiet time: with quietMs 300 and damage 200 ms after the start,
// it returns at about 500 ms.
void OutsideDisplay::settle(double quietMs, double deadlineMs)
{
    double last = nowMs();
    while (nowMs() < deadlineMs) {
        const Seen seen = next(std::min(deadlineMs, last + quietMs));
        if (seen.kind == Seen::Nothing) {
            if (nowMs() >= last + quietMs)
                return;
            continue;
        }
        last = seen.atMs;
    }
}

// Translating the window's own (0, 0) to the root also works when a frame lies between them.
void OutsideDisplay::originOf(xcb_window_t window, int& x, int& y)
{
    auto reply = own(xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0), nullptr));
    x = reply ? reply->dst_x : 0;
    y = reply ? reply->dst_y : 0;
}

void OutsideDisplay::focus(xcb_window_t window)
{
    xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    flush();
}

void OutsideDisplay::place(xcb_window_t window, int x, int y)
{
    const std::uint32_t at[] = {std::uint32_t(x), std::uint32_t(y)};
    // The values must follow the order of the mask bits, x before y.
    xcb_configure_window(connection_, window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, at);
    flush();
}

// Detail 0 makes the coordinates absolute on the root window.
void OutsideDisplay::move(int x, int y)
{
    xcb_test_fake_input(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, std::int16_t(x),
                        std::int16_t(y), 0);
}

void OutsideDisplay::button(bool press)
{
    xcb_test_fake_input(connection_, press ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, 1,
                        XCB_CURRENT_TIME, root_, 0, 0, 0);
}

void OutsideDisplay::key(std::uint32_t keysym, bool press)
{
    for (std::size_t i = 0; keysymsPerKeycode_ > 0 && i < keysyms_.size(); ++i) {
        if (keysyms_[i] == keysym) {
            // The table is flat, with a fixed number of keysyms per keycode: index 310 with 7 each
            // and first keycode 8 gives 8 + 44 = 52. No modifier is pressed for a keysym from a
            // shifted column.
            const auto code = std::uint8_t(firstKeycode_ + int(i) / keysymsPerKeycode_);
            xcb_test_fake_input(connection_, press ? XCB_KEY_PRESS : XCB_KEY_RELEASE, code,
                                XCB_CURRENT_TIME, root_, 0, 0, 0);
            return;
        }
    }
    throw std::runtime_error("no keycode for keysym " + std::to_string(keysym));
}

void OutsideDisplay::flush()
{
    xcb_flush(connection_);
}

Memory memoryOf(pid_t pid)
{
    Memory memory;
    const std::string dir = "/proc/" + std::to_string(pid) + "/";
    // atof skips the blanks and stops at the unit; the kernel's kB become MiB, so 51200 gives 50.
    auto kib = [](const std::string& line) { return std::atof(line.c_str() + line.find(':') + 1) / 1024.0; };
    std::ifstream status(dir + "status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0)
            memory.peakRss = kib(line);
        else if (line.rfind("VmRSS:", 0) == 0)
            memory.rss = kib(line);
    }
    std::ifstream rollup(dir + "smaps_rollup");
    for (std::string line; std::getline(rollup, line);) {
        if (line.rfind("Private_Clean:", 0) == 0)
            memory.unique += kib(line);
        if (line.rfind("Private_Dirty:", 0) == 0) {
            memory.unique += kib(line);
            memory.dirty += kib(line);
        }
    }
    return memory;
}

pid_t spawnProgram(const std::string& program, const std::vector<std::string>& args,
                   const std::vector<std::string>& extraEnvironment)
{
    // Extra entries come first, so a lookup that takes the first match, as glibc's getenv does,
    // finds them before inherited ones.
    std::vector<std::string> environment(extraEnvironment);
    for (char** e = environ; *e; ++e)
        environment.emplace_back(*e);
    std::vector<char*> envp, argv{const_cast<char*>(program.c_str())};
    // Pointers are taken only once environment is full, since growing it could move the strings.
    for (std::string& e : environment)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn returns the error number itself and does not search PATH.
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0)
        throw std::runtime_error("cannot start " + program);
    return pid;
}

// Returns once the process has ended and been reaped. waitpid works only on children, such as
// those from spawnProgram.
void endProgram(pid_t pid)
{
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
}

}  // namespace quimbel::bench
