#pragma once

#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>

// The last answers of slow analyses, one object per type, all dropped together when
// the history they were computed on changes (its Version()). Screens come and go;
// their answers outlive them for as long as the draws stay the same.
class MemoShelf {
 public:
  template <typename T>
  T& Get(std::uint64_t historyVersion) {
    if (historyVersion != version_) {
      memos_.clear();
      version_ = historyVersion;
    }
    std::shared_ptr<void>& slot = memos_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }
  void Clear() { memos_.clear(); }

 private:
  std::uint64_t version_ = 0;
  std::unordered_map<std::type_index, std::shared_ptr<void>> memos_;
};
