#pragma once
// Every call into game code (mouse, keys, menus, timers, buttons) runs inside a Dispatch.
// Windows closed meanwhile are destroyed only when no dispatch is running, so a handler can
// close its own window and return safely.
namespace plat {

struct Dispatch {
    Dispatch();
    ~Dispatch();
    Dispatch(const Dispatch&) = delete;
    Dispatch& operator=(const Dispatch&) = delete;
    static int depth();
};

// Destroys the windows closed so far when no dispatch is running; a no-op otherwise.
void flushClosedWindows();

} // namespace plat
