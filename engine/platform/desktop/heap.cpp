// How the process's heap is kept, for the one big user of it that is not ours: a GL driver that draws in software, as
// it does with no display (the tests, `drive` and the benchmark) and on a machine without a graphics card. Such a
// driver keeps its textures in our memory, clears each one as it is made, and takes a few MB for each frame's lists of
// what to draw and frees them after. Left to the C library's defaults, this made the resident memory grow with each
// scene visited and stay high after it closed, made each new sprite page slow to load, and had the system clear pages
// for the driver again in every frame. Each piece below keeps one of those down:
//
// - A block of 1 MB or more gets a mapping of its own, so that a freed texture goes back to the system at once. From
//   the heap it would stay, and a larger one after it would make the heap grow.
// - What lies free at the top of the heap goes back to the system only beyond 8 MB, more than a frame's draw lists:
//   below that, the system would hand the same memory over afresh, page by page, in the next frame.
// - The driver takes each texture's memory through `posix_memalign`, which is taken over here and exported from every
//   program that links the engine (see engine/CMakeLists.txt), so that a block of a huge page or more lies on huge
//   pages. The driver's first touch of a texture on the usual small pages would cost more than all the rest of loading
//   a sprite page; on huge ones it costs a tenth of that.
// - When a scene has closed, the memory that it freed goes back to the system: the C library would keep it for later
//   allocations, and the textures and objects of a closed game are many megabytes that the next need not reuse.
#include <dlfcn.h>
#include <malloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstddef>

#include "engine/platform/desktop/desktop.h"
#include "engine/platform/platform.h"

namespace engine {
namespace {

constexpr int ownMappingSize = 1 << 20;                 // bytes
constexpr int trimmedAbove = 8 << 20;                   // bytes
constexpr std::size_t hugePage = std::size_t{2} << 20;  // bytes

}  // namespace

void desktop::PrepareHeapForGlDriver() {
    mallopt(M_MMAP_THRESHOLD, ownMappingSize);
    mallopt(M_TRIM_THRESHOLD, trimmedAbove);
}

void ReturnFreedMemory() {
    malloc_trim(0);
}

}  // namespace engine

#ifndef __SANITIZE_ADDRESS__  // the sanitizer has its own allocator
/// Smaller blocks, and the rest of a big one past its last whole huge page, stay as they would be.
extern "C" int posix_memalign(void** block, std::size_t alignment, std::size_t size) {
    using Allocate = int (*)(void**, std::size_t, std::size_t);
    static const auto allocate = reinterpret_cast<Allocate>(dlsym(RTLD_NEXT, "posix_memalign"));
    if (size < engine::hugePage) return allocate(block, alignment, size);
    const int failure = allocate(block, std::max(alignment, engine::hugePage), size);
    if (!failure) madvise(*block, size / engine::hugePage * engine::hugePage, MADV_HUGEPAGE);
    return failure;
}
#endif
