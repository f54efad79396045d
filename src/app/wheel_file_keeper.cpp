/*
 * Gives the session's wheel keeping a store in the wheel file beside the draws, through an adapter
 * that turns the store's failures into the answers a WheelKeeper can give.
 */
#include "app/wheel_file_keeper.h"

#include "play/wheel_keeping.h"
#include "shell/session.h"
#include "store/wheel_store.h"

namespace {

class FileKeeper : public WheelKeeper {
 public:
  explicit FileKeeper(const std::filesystem::path& storeFile)
      : store_(WheelFileBeside(storeFile)) {}
  // A file that cannot be read answers as no wheel: the search finds one again.
  std::optional<WheelRecord> Find(NumberMask pool, Guarantee g) override {
    auto found = store_.Find(pool, g);
    return found ? *found : std::nullopt;
  }
  std::optional<WheelRecord> Newest() override {
    auto newest = store_.Newest();
    return newest ? *newest : std::nullopt;
  }
  Status Keep(const WheelRecord& wheel) override {
    // Either value of the bool counts as success; only a failure is passed on, with words added
    // for the user.
    const Result<bool> kept = store_.Keep(wheel);
    if (!kept) return Fail(kept.Error() + "; it is shown for this run only.");
    return {};
  }

 private:
  WheelStore store_;
};

}  // namespace

void KeepWheelsBeside(Session& session, const std::filesystem::path& storeFile) {
  session.Lasting<WheelKeeping>().Use(std::make_unique<FileKeeper>(storeFile));
}
