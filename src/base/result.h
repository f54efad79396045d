#pragma once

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

template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : value_(std::move(value)) {}  // NOLINT(google-explicit-constructor)
  Result(Failure failure)                        // NOLINT(google-explicit-constructor)
      : message_(std::move(failure.Message)), code_(failure.Code) {}

  bool Ok() const { return value_.has_value(); }
  explicit operator bool() const { return Ok(); }

  // Only on success.
  T& Value() & { return *value_; }
  const T& Value() const& { return *value_; }
  T&& Value() && { return std::move(*value_); }
  T* operator->() { return &*value_; }
  const T* operator->() const { return &*value_; }
  T& operator*() & { return *value_; }
  const T& operator*() const& { return *value_; }

  // Only on failure.
  const std::string& Error() const { return message_; }
  int Code() const { return code_; }

 private:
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

 private:
  bool failed_ = false;
  std::string message_;
  int code_ = 0;
};

using Status = Result<void>;

inline Failure Fail(std::string message, int code = 0) {
  return Failure{std::move(message), code};
}
