// Where the latest exceptions on this thread were thrown (internal to the error report).
#pragma once

namespace platform {

constexpr int kMaxFrames = 64;

struct ThrowSite {
  const void* object = nullptr;  // the thrown object
  void* frames[kMaxFrames];      // the raw stack at the throw, the runtime's throw call first
  int count = 0;
};

// Where `object` was thrown, among the last few throws on this thread; nullptr when unknown.
const ThrowSite* throwSiteOf(const void* object);

}  // namespace platform
