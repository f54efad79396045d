#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

// The last answers of slow analyses, one object per type, all dropped together when
// the history they were computed on changes (its Version()). Screens come and go;
// their answers outlive them for as long as the draws stay the same.
//
// A type is known by the address of its own key, never by its typeid: two screens'
// private types of one name (each its own `ShownNow` in an unnamed namespace) are
// equal as type_info where names are compared as strings (clang's objects with
// libstdc++), but a variable of a type private to a file is private to that file too.
class MemoShelf {
 public:
  template <typename T>
  T& Get(std::uint64_t historyVersion) {
    if (historyVersion != version_) {
      memos_.clear();
      version_ = historyVersion;
    }
    std::shared_ptr<void>& slot = memos_[&KeyOf<T>];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }
  void Clear() { memos_.clear(); }

 private:
  template <typename T>
  static constexpr char KeyOf = 0;

  std::uint64_t version_ = 0;
  std::unordered_map<const void*, std::shared_ptr<void>> memos_;
};
