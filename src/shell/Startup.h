#pragma once

namespace shell {
// Runs the whole program: the application object, start-up, the event loop. Returns the exit code.
int sonovellMain(int argc, char** argv);
}
