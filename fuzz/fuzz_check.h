// How a harness reports a broken property: the property's name and the input's size on standard
// error, then abort(), which libFuzzer records as a crash and saves the input as crash-<hash>.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace quillet::fuzz {

[[noreturn]] inline void PropertyBroken(const char* property, std::size_t inputSize) {
  std::fprintf(stderr, "property broken: %s (input of %zu bytes)\n", property, inputSize);
  std::abort();
}

}  // namespace quillet::fuzz
