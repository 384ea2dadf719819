/*
 * Hands the command line to sonovellMain and returns its result as the exit code.
 */
#include "shell/Startup.h"

int main(int argc, char** argv) { return shell::sonovellMain(argc, argv); }
