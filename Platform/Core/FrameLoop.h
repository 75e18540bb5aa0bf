#pragma once
// Runs frames until one says it was the last. On the desktop this is a plain loop and returns when
// it ends. In a browser the frames must hand control back between them: each runs in one of the
// browser's animation frames, and the call returns at once, so what the frames use has to outlive
// it (kFramesOutliveCall); `finish` runs after the last frame either way.
#include <functional>

namespace zudav {

#ifdef __EMSCRIPTEN__
inline constexpr bool kFramesOutliveCall = true;
#else
inline constexpr bool kFramesOutliveCall = false;
#endif

// `frame` returns false when it was the last one.
void RunFrames(std::function<bool()> frame, std::function<void()> finish);

}  // namespace zudav
