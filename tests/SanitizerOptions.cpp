// Linked into the sanitizer build's programs: the options that they start with. ASAN_OPTIONS may still change them.
//
// A library that is loaded at run time, such as the OpenGL driver, keeps its thread-local data in blocks that the C
// library takes from malloc. Watching for such blocks, the runtime of GCC 12 still expects the C library of before
// 2.25: a block that starts 16 bytes into a page is taken for one with a header of that C library in front, and the
// start and size that the leak check scans are read from what is in truth the allocator's own header. The check then
// scans from a small address and crashes ("LeakSanitizer has encountered a fatal error"), in a run where the heap
// happens to place such a block there. Unwatched, the blocks are still scanned: they are heap blocks that the C
// library's own thread data points to.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" [[gnu::visibility("default"), gnu::weak]] const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}
