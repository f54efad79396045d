#include "platform/qt/after_show.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

// How long a window that is not made active waits before its jobs run anyway.
constexpr int InactiveWaitMs = 200;

const QEvent::Type Hop = static_cast<QEvent::Type>(QEvent::registerEventType());

class AfterShow : public QObject {
 public:
  AfterShow(QWidget* client, std::vector<std::function<void()>> jobs)
      : QObject(client), window_(client->window()), jobs_(std::move(jobs)) {
    if (window_->isActiveWindow()) {
      PostHop();
      return;
    }
    window_->installEventFilter(this);
    QTimer::singleShot(InactiveWaitMs, this, [this] { Run(); });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::WindowActivate && hops_ == 0) PostHop();
    return false;
  }

  bool event(QEvent* event) override {
    if (event->type() != Hop) return QObject::event(event);
    // The activation gives a button the focus after this window heard of it, and that
    // button's repaint waits at low priority: the second hop queues behind it.
    if (++hops_ < 2) {
      PostHop();
    } else {
      Run();
    }
    return true;
  }

 private:
  void PostHop() { QCoreApplication::postEvent(this, new QEvent(Hop), Qt::LowEventPriority); }

  void Run() {
    if (jobs_.empty()) return;
    window_->removeEventFilter(this);
    std::vector<std::function<void()>> jobs = std::move(jobs_);
    jobs_.clear();
    for (std::function<void()>& job : jobs) job();
    deleteLater();
  }

  QWidget* window_;
  std::vector<std::function<void()>> jobs_;
  int hops_ = 0;
};

}  // namespace

void RunWhenFirstPictureIsWhole(QWidget* client, std::vector<std::function<void()>> jobs) {
  if (client == nullptr || jobs.empty()) return;
  new AfterShow(client, std::move(jobs));  // owned by `client`
}
