// Linked into the sanitizer build's programs, in place of the C library's function.
//
// The OpenGL driver keeps some memory in its globals. Once SDL has unloaded it, nothing points there any more, and the
// leak check reports blocks of an unknown module. A driver that stays loaded lets the check stay on for our own code.
extern "C" [[gnu::visibility("default")]] int dlclose(void* /*library*/) { return 0; }
