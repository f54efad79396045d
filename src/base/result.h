#pragma once

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

// The one way a fallible operation answers: a value, or the reason it failed in plain
// words. The reason is what the user reads, so it names what went wrong and where.
// A failure never carries a value and a success never carries a message.

struct Failure {
  std::string Message;
  // Where the user is shown a number with it ("Error code = 3. Continue?"): that
  // number; 0 elsewhere.
  int Code = 0;
};

// Reading the value of a failure is a fault of the program, never of the user's data:
// it ends the program in every build, with the failure's own words, instead of going
// on with a value that is not there.
[[noreturn]] inline void AbortOnValueOfFailure(const std::string& message) {
  std::fprintf(stderr, "pentivo: the value of a failed Result was read; the failure: %s\n",
               message.c_str());
  std::fflush(stderr);
  std::abort();
}

template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : value_(std::move(value)) {}  // NOLINT(google-explicit-constructor)
  Result(Failure failure)                        // NOLINT(google-explicit-constructor)
      : message_(std::move(failure.Message)), code_(failure.Code) {}

  bool Ok() const { return value_.has_value(); }
  explicit operator bool() const { return Ok(); }

  // Only on success; on a failure they end the program (AbortOnValueOfFailure).
  T& Value() & { return Checked(); }
  const T& Value() const& { return Checked(); }
  T&& Value() && { return std::move(Checked()); }
  T* operator->() { return &Checked(); }
  const T* operator->() const { return &Checked(); }
  T& operator*() & { return Checked(); }
  const T& operator*() const& { return Checked(); }

  // Only on failure.
  const std::string& Error() const { return message_; }
  int Code() const { return code_; }
  // The failure as it came, to hand on to the caller (TRY does).
  Failure Failed() const { return Failure{message_, code_}; }

 private:
  T& Checked() {
    if (!value_) AbortOnValueOfFailure(message_);
    return *value_;
  }
  const T& Checked() const {
    if (!value_) AbortOnValueOfFailure(message_);
    return *value_;
  }

  std::optional<T> value_;
  std::string message_;
  int code_ = 0;
};

// For operations that give nothing back but may fail.
template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Failure failure)  // NOLINT(google-explicit-constructor)
      : failed_(true), message_(std::move(failure.Message)), code_(failure.Code) {}

  bool Ok() const { return !failed_; }
  explicit operator bool() const { return Ok(); }
  const std::string& Error() const { return message_; }
  int Code() const { return code_; }
  Failure Failed() const { return Failure{message_, code_}; }

 private:
  bool failed_ = false;
  std::string message_;
  int code_ = 0;
};

using Status = Result<void>;

inline Failure Fail(std::string message, int code = 0) {
  return Failure{std::move(message), code};
}

// Handing a failure on, unchanged, from a function that itself answers with a Result
// or Status: instead of `if (!x) return Fail(x.Error());` after every step.
//
//   TRY(store.Close());                       // a Status, or a Result whose value is not needed
//   TRY_ASSIGN(auto rows, ReadRows(db));      // rows is the value; the failure is returned
//   TRY_ASSIGN(rows, ReadRows(db));           // the same into a variable declared before
//
// A failure that gains words on the way ("the tickets of FILE: ...") is written out,
// since the words are the point.
#define TRY(...)                                              \
  do {                                                        \
    if (auto&& pentivo_try_ = (__VA_ARGS__); !pentivo_try_) { \
      return pentivo_try_.Failed();                           \
    }                                                         \
  } while (false)

#define PENTIVO_TRY_JOIN_(a, b) a##b
#define PENTIVO_TRY_NAME_(line) PENTIVO_TRY_JOIN_(pentivo_try_, line)
#define TRY_ASSIGN(target, ...) \
  PENTIVO_TRY_ASSIGN_(PENTIVO_TRY_NAME_(__LINE__), target, __VA_ARGS__)
#define PENTIVO_TRY_ASSIGN_(held, target, ...) \
  auto held = (__VA_ARGS__);                   \
  if (!held) return held.Failed();             \
  target = std::move(held).Value()  // NOLINT(bugprone-macro-parentheses)
