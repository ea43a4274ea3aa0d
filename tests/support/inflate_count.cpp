#include "tests/support/inflate_count.h"

#include <dlfcn.h>
#include <zlib.h>

namespace {

thread_local std::uint64_t inflated = 0;

}  // namespace

std::uint64_t InflatedBytes() {
    return inflated;
}

// The program's own inflate comes before zlib's for every library that it loads, libpng's included.
extern "C" int inflate(z_streamp stream, int flush) {
    static const auto zlibsInflate = reinterpret_cast<int (*)(z_streamp, int)>(dlsym(RTLD_NEXT, "inflate"));
    const uInt roomBefore = stream->avail_out;
    const int result = zlibsInflate(stream, flush);
    inflated += roomBefore - stream->avail_out;
    return result;
}
