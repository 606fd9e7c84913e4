// A library with data of its own for each thread, as the OpenGL driver has. Loaded at run time, it has a block of the
// C library's heap for each thread that touches the data.
#include <cstdint>

namespace {

thread_local void* data[2];

}  // namespace

// The address of the calling thread's block.
extern "C" [[gnu::visibility("default")]] std::uintptr_t touchThreadData() {
  return reinterpret_cast<std::uintptr_t>(&data[0]);
}
