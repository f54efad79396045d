#include "app/wheel_file_keeper.h"

#include "app/store_location.h"
#include "play/wheel_keeping.h"
#include "shell/session.h"
#include "store/wheel_store.h"

namespace {

class FileKeeper : public WheelKeeper {
 public:
  FileKeeper() : store_(WheelFileBeside(UserStoreFile())) {}
  // A file that cannot be read answers as no wheel: the search finds one again.
  std::optional<WheelRecord> Find(NumberMask pool, Guarantee g) override {
    auto found = store_.Find(pool, g);
    return found ? *found : std::nullopt;
  }
  std::optional<WheelRecord> Newest() override {
    auto newest = store_.Newest();
    return newest ? *newest : std::nullopt;
  }
  std::string Keep(const WheelRecord& wheel) override {
    const auto kept = store_.Keep(wheel);
    return kept ? std::string() : kept.Error() + "; it is shown for this run only.";
  }

 private:
  WheelStore store_;
};

}  // namespace

void KeepWheelsInUserFolder(Session& session) {
  session.Lasting<WheelKeeping>().Use(std::make_unique<FileKeeper>());
}
