#include "platform/net/http_connectivity.h"

#include <cstdint>

#include "platform/net/url_poller.h"

namespace plat {
namespace {

// What the poller's findings reach on the event thread. Held weakly by the
// posted findings, so a monitor may go while some still wait in the queue.
struct Reports {
  explicit Reports(EventLoop& loop) : status(loop) {}
  StatusReports status;
  std::uint64_t run = 0;  // findings of an earlier run are dropped
};

class HttpMonitor final : public ConnectivityMonitor {
 public:
  HttpMonitor(EventLoop& loop, std::string url, HttpConnectivityOptions options)
      : loop_(loop), url_(std::move(url)), options_(options), reports_(std::make_shared<Reports>(loop)) {}

  const std::string& url() const override { return url_; }
  bool available() const override { return reports_->status.available(); }
  void onStatus(std::function<void()> handler) override { reports_->status.onStatus(std::move(handler)); }

  void start() override {
    poller_.reset();
    reports_->status.start();
    const std::uint64_t run = ++reports_->run;
    if (url_.empty()) return reports_->status.found(false);
    poller_ = std::make_unique<UrlPoller>(
        url_, options_.interval, options_.timeout,
        [&loop = loop_, weak = std::weak_ptr<Reports>(reports_), run](bool reachable) {
          loop.post([weak, run, reachable] {
            auto reports = weak.lock();
            if (reports && reports->run == run) reports->status.found(reachable);
          });
        });
  }

  void stop() override {
    poller_.reset();
    reports_->status.stop();  // drops findings still queued: they arrive while not running
  }

 private:
  EventLoop& loop_;
  std::string url_;
  HttpConnectivityOptions options_;
  std::shared_ptr<Reports> reports_;
  std::unique_ptr<UrlPoller> poller_;  // last: joined before the rest goes
};

}  // namespace

HttpConnectivity::HttpConnectivity(EventLoop& loop, HttpConnectivityOptions options)
    : loop_(loop), options_(options) {}

std::unique_ptr<ConnectivityMonitor> HttpConnectivity::create(std::string url) {
  return std::make_unique<HttpMonitor>(loop_, std::move(url), options_);
}

}  // namespace plat
