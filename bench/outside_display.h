// The display server as an outside observer sees it: windows as they appear, their damage, and input sent through XTest.
#pragma once

#include <sys/types.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quimbel::bench {

double nowMs();  // CLOCK_MONOTONIC

struct Box {
    int x = 0, y = 0, width = 0, height = 0;
    bool intersects(const Box& other) const;
    Box united(const Box& other) const;
};

// What one event from the server meant to the observer.
struct Seen {
    enum Kind { Nothing, Damage } kind = Nothing;
    double atMs = 0;      // when it was read from the server
    xcb_window_t window = 0;
    Box area;             // the damaged part, in the window's own pixels
};

class OutsideDisplay {
public:
    OutsideDisplay();  // $DISPLAY; throws std::runtime_error where it cannot
    ~OutsideDisplay();
    OutsideDisplay(const OutsideDisplay&) = delete;
    OutsideDisplay& operator=(const OutsideDisplay&) = delete;

    // From now on every window made at the top level gets a damage report of
    // each drawing into it, whichever client made it (a window manager's frame
    // too): follow() tells the program's own window by its _NET_WM_PID.
    void watchNewWindows();
    // The next event until deadlineMs; Nothing once it has passed.
    Seen next(double deadlineMs);
    // The process that says it owns window (0 when it does not say).
    pid_t pidOf(xcb_window_t window);
    // Waits until a top-level window of pid is drawn into: that window, and the
    // time of the drawing; none by deadlineMs.
    std::optional<Seen> firstDrawing(pid_t pid, double deadlineMs);
    // Reads events until none came for quietMs (or until deadlineMs).
    void settle(double quietMs, double deadlineMs);

    // Where window's top-left lies on the screen, in device pixels.
    void originOf(xcb_window_t window, int& x, int& y);
    // Gives window the keyboard, as a window manager would on a click.
    void focus(xcb_window_t window);
    // Moves window's top-left to (x, y) in device pixels (with no window manager to object).
    void place(xcb_window_t window, int x, int y);

    // Input as a device gives it, at screen position (x, y) in device pixels.
    void move(int x, int y);
    void button(bool press);
    // keysym pressed or released (the first keycode that carries it).
    void key(std::uint32_t keysym, bool press);
    void flush();

private:
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
    std::uint8_t damageEvent_ = 0;
    xcb_atom_t pidAtom_ = 0;
    std::vector<std::uint32_t> keysyms_;
    std::uint8_t firstKeycode_ = 0;
    int keysymsPerKeycode_ = 0;
};

// Memory of a running process as the kernel counts it, in MiB.
struct Memory {
    double peakRss = 0;  // VmHWM
    double rss = 0;      // VmRSS
    double unique = 0;   // private clean + dirty (USS)
    double dirty = 0;    // private dirty alone: what no other process can share, whatever runs beside it
};
Memory memoryOf(pid_t pid);

// Starts program with args under the current environment plus extra ("NAME=VALUE").
pid_t spawnProgram(const std::string& program, const std::vector<std::string>& args,
                   const std::vector<std::string>& extraEnvironment = {});
void endProgram(pid_t pid);

}  // namespace quimbel::bench
