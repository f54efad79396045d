/*
 * Supplies the keeper used when none has been set: one that holds wheels in a list in memory, made
 * on the first call of Keeper().
 */
#include "play/wheel_keeping.h"

#include <vector>

namespace {

class MemoryKeeper : public WheelKeeper {
 public:
  std::optional<WheelRecord> Find(NumberMask pool, Guarantee g) override {
    for (const WheelRecord& w : kept_)
      if (w.Pool == pool && w.Promise == g) return w;
    return std::nullopt;
  }
  std::optional<WheelRecord> Newest() override {
    if (kept_.empty()) return std::nullopt;
    return kept_.back();
  }
  Status Keep(const WheelRecord& wheel) override {
    for (auto it = kept_.begin(); it != kept_.end(); ++it) {
      if (it->Pool != wheel.Pool || !(it->Promise == wheel.Promise)) continue;
      // A wheel of equal size loses to the one kept. A smaller one replaces it and goes to the
      // back, where Newest looks.
      if (it->Tickets.size() <= wheel.Tickets.size()) return {};
      kept_.erase(it);
      break;
    }
    kept_.push_back(wheel);
    return {};
  }

 private:
  std::vector<WheelRecord> kept_;
};

}  // namespace

WheelKeeper& WheelKeeping::Keeper() {
  if (!keeper_) keeper_ = std::make_unique<MemoryKeeper>();
  return *keeper_;
}
