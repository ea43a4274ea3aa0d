// Counts what zlib inflates, by standing in for its inflate(): how much work a decoder did, whatever the machine.
#pragma once

#include <cstdint>

/// The bytes that zlib has inflated on this thread so far.
std::uint64_t InflatedBytes();
