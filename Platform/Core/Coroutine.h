#pragma once
// The C++20 coroutine library. The browser build's libc++ still keeps it under
// std::experimental; the names are the same there.
#if __has_include(<coroutine>)
#include <coroutine>
namespace zudav::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace zudav::coro
#else
#include <experimental/coroutine>
namespace zudav::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace zudav::coro
#endif
