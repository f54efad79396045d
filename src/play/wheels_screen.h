#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "base/result.h"
#include "shell/main_window.h"
#include "wheels/wheel_figures.h"
#include "wheels/wheel_record.h"
#include "wheels/wheel_search.h"

// Wheels: the user's pool on the 5 x 7 grid, the guarantee "t if m", and the smallest
// wheel found for them with what its promise is worth. The search runs on a thread of
// its own; the window stays free and shows the answer when it is handed back.
class TWheelsScreen : public TMainWindow {
 public:
  explicit TWheelsScreen(TMainWindow* parent);
  ~TWheelsScreen() override;
  TWheelsScreen(const TWheelsScreen&) = delete;
  TWheelsScreen& operator=(const TWheelsScreen&) = delete;

  void Paint(DeviceContext& dc) override;
  bool OnCommand(int id) override;
  void LButtonDown(int x, int y) override;
  // Arrows move a cursor over the grid, Space selects or deselects the number under
  // it, Enter is "Find Wheel", Home and End the first and last page of tickets.
  bool KeyDown(Key key) override;
  std::string ScreenText() const override;

  NumberMask Pool() const { return pool_; }
  Guarantee Promise() const { return promise_; }
  const std::optional<WheelRecord>& Shown() const { return shown_; }
  bool Searching() const { return searching_; }
  int Page() const { return page_; }
  const std::string& Status() const { return status_; }
  int PlayDraws() const { return playDraws_; }

 private:
  void Toggle(int number);
  void SetPromise(Guarantee g);
  void Show(WheelRecord wheel);
  void Search(bool longer);
  void SearchDone(Result<WheelFound> found, const WheelRecord& request);
  void StopSearch();
  void Play();
  std::string PlayLine() const;

  NumberMask pool_ = 0;
  Guarantee promise_{3, 3};
  int cursor_ = 0;  // 0 until a key first moves it
  int page_ = 0;
  int playDraws_ = 1;  // "Play These Tickets" plays each for this many draws
  std::optional<WheelRecord> shown_;
  WheelFigures figures_;
  std::string status_;
  bool searching_ = false;
  std::shared_ptr<std::atomic<bool>> stop_;
  // The search's way back: the handed-back answer finds the screen through it, or
  // finds it gone.
  std::shared_ptr<TWheelsScreen*> self_;
  std::thread worker_;
};
