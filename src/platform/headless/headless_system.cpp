/*
 * Runs windows in memory: creating one attaches a host with a framebuffer and paints it whole, and
 * later invalidations gather in one rectangle until a paint is asked for. Dialogs, errors,
 * messages and the quit code are recorded instead of shown. Posted jobs wait in a locked queue
 * until RunPosted runs them on its caller's thread.
 */
#include "platform/headless/headless_system.h"

#include <algorithm>

#include "platform/window/dialog_resource.h"
#include "platform/window/menu_resource.h"
#include "platform/window/whole_paint.h"

namespace {

void CollectItems(const std::vector<MenuEntry>& entries, std::map<int, bool>& items) {
  for (const MenuEntry& e : entries) {
    if (e.Type == MenuEntry::Kind::Item) items[e.Id] = true;
    CollectItems(e.Children, items);
  }
}
}  // namespace

HeadlessHost::HeadlessHost(TWindow& w)
    : window_(w), surface_(ClientWidth, ClientHeight, WindowBackground) {
  // With no menu found items_ stays empty, and IsMenuItemEnabled answers false for every id.
  if (const MenuResource* menu = FindMenu(w.MenuName)) CollectItems(menu->Bar, items_);
}

void HeadlessHost::InvalidateRect(const Rect& r) {
  const Rect c = r.Intersected(surface_.Bounds());
  if (c.Empty()) return;
  if (pending_.Empty()) {
    pending_ = c;
  } else {
    // The bounding box of both: (0,0,10,10) and (50,50,60,60) become (0,0,60,60), so the area
    // between is repainted too.
    pending_ = Rect{std::min(pending_.Left, c.Left), std::min(pending_.Top, c.Top),
                    std::max(pending_.Right, c.Right), std::max(pending_.Bottom, c.Bottom)};
  }
}

void HeadlessHost::EnableMenuItem(int id, bool enabled) {
  auto it = items_.find(id);
  // An unknown id is ignored, not added, so HasMenuItem keeps to the menu's own items.
  if (it != items_.end()) it->second = enabled;
}

bool HeadlessHost::IsMenuItemEnabled(int id) const {
  auto it = items_.find(id);
  return it != items_.end() && it->second;
}

void HeadlessHost::PaintPending() {
  if (pending_.Empty()) return;
  DeviceContext dc(surface_, pending_);
  // Cleared before Paint, so what the window invalidates while painting stays pending for the next
  // call.
  pending_ = Rect{};
  ++paints_;
  window_.Paint(dc);
}

void HeadlessHost::PaintWhole() {
  pending_ = Rect{};
  ++paints_;
  ::PaintWhole(window_, surface_);
}

Status HeadlessWindowSystem::CreateWindow(TWindow& w) {
  if (FindMenu(w.MenuName) == nullptr) return ResourceMissing("menu", w.MenuName);
  auto host = std::make_unique<HeadlessHost>(w);
  w.AttachHost(host.get());
  // Taken before the move empties `host`; the object itself stays put, so w's pointer to it holds
  // as hosts_ grows.
  HeadlessHost* raw = host.get();
  hosts_.emplace_back(&w, std::move(host));
  raw->PaintWhole();
  return {};
}

void HeadlessWindowSystem::DestroyWindow(TWindow& w) {
  // Detached first, because the erase below frees the host.
  w.AttachHost(nullptr);
  std::erase_if(hosts_, [&](const auto& entry) { return entry.first == &w; });
}

Status HeadlessWindowSystem::ExecDialog(TWindow& /*parent*/, std::string_view name) {
  if (FindDialog(name) == nullptr) return ResourceMissing("dialog", name);
  Dialogs.emplace_back(name);
  return {};
}

bool HeadlessWindowSystem::AskContinueAfterError(TWindow* /*parent*/, int code) {
  ErrorCodes.push_back(code);
  return ContinueAfterError;
}

void HeadlessWindowSystem::ShowMessage(TWindow* /*parent*/, std::string_view caption,
                                       std::string_view text) {
  Messages.push_back(std::string(caption) + ": " + std::string(text));
}

void HeadlessWindowSystem::Quit(int code) {
  // The first code stands: Quit(0) and then Quit(3) leaves 0.
  if (QuitCode < 0) QuitCode = code;
}

void HeadlessWindowSystem::Post(std::function<void()> job) {
  const std::lock_guard<std::mutex> lock(postedGuard_);
  posted_.push_back(std::move(job));
}

int HeadlessWindowSystem::RunPosted() {
  std::vector<std::function<void()>> jobs;
  {
    const std::lock_guard<std::mutex> lock(postedGuard_);
    jobs.swap(posted_);
  }
  // Run outside the lock, so a job may call Post itself; what it posts waits for the next
  // RunPosted.
  for (auto& job : jobs) job();
  return static_cast<int>(jobs.size());
}

HeadlessHost* HeadlessWindowSystem::HostOf(const TWindow& w) {
  for (auto& entry : hosts_)
    if (entry.first == &w) return entry.second.get();
  return nullptr;
}

void HeadlessWindowSystem::PaintAll() {
  for (auto& entry : hosts_) entry.second->PaintPending();
}
