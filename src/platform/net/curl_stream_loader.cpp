/*
 * Runs all transfers on one worker thread, which alone adds them to the multi handle, drives them
 * and removes them. start() queues a transfer under the mutex and wakes the worker, which takes
 * over the queue, drops cancelled transfers, lets libcurl move data and finishes those that are
 * done. A load handle shares its transfer but holds the worker weakly, so a cancel after the
 * loader is gone only marks the transfer.
 */
#include "platform/net/curl_stream_loader.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/net/curl_setup.h"
#include "platform/net/curl_transfer.h"

namespace plat {

struct CurlStreamLoader::Worker {
  CURLM* multi = curl_multi_init();
  std::mutex mutex;
  std::vector<std::shared_ptr<CurlTransfer>> incoming;  // guarded by mutex
  bool stopping = false;                                // guarded by mutex
  std::thread thread;

  Worker() {
    if (!multi) throw std::runtime_error("libcurl cannot make a multi handle");
  }
  // Runs after the thread was joined, possibly on the thread of the last handle.
  ~Worker() { curl_multi_cleanup(multi); }

  void add(std::shared_ptr<CurlTransfer> transfer) {
    {
      std::lock_guard lock(mutex);
      incoming.push_back(std::move(transfer));
    }
    wake();
  }
  // Unlike the other multi calls, this one may come from any thread. A wake-up sent while the
  // worker is outside curl_multi_poll is kept and ends the next poll at once.
  void wake() { curl_multi_wakeup(multi); }

  // To be called once, from a thread other than the worker, which it joins. Loads still queued or
  // active are dropped with no finish() or fail() call.
  void stop() {
    {
      std::lock_guard lock(mutex);
      stopping = true;
    }
    wake();
    thread.join();
  }

  void run() {
    std::vector<std::shared_ptr<CurlTransfer>> active;
    for (;;) {
      std::vector<std::shared_ptr<CurlTransfer>> arrived;
      {
        std::lock_guard lock(mutex);
        if (stopping) break;
        // The swap keeps the lock short: sinks are called with the mutex free, so one that calls
        // start() does not deadlock in add().
        arrived.swap(incoming);
      }
      for (auto& transfer : arrived) {
        // A rejected transfer has no easy handle to add; failing it here keeps the sink call on
        // the worker thread.
        if (!transfer->rejection().empty()) {
          transfer->fail(transfer->rejection());
        } else {
          curl_multi_add_handle(multi, transfer->easy());
          active.push_back(std::move(transfer));
        }
      }
      // A cancelled load goes at once: its connection closes, its bytes stop.
      std::erase_if(active, [&](const std::shared_ptr<CurlTransfer>& transfer) {
        if (!transfer->cancelled()) return false;
        curl_multi_remove_handle(multi, transfer->easy());
        return true;
      });

      int running = 0;
      curl_multi_perform(multi, &running);
      int queued = 0;
      while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto it = std::find_if(active.begin(), active.end(),
                               [&](const auto& transfer) { return transfer->easy() == message->easy_handle; });
        const CURLcode result = message->data.result;
        curl_multi_remove_handle(multi, message->easy_handle);  // invalidates message
        (*it)->finish(result);
        active.erase(it);
      }
      curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    // Easy handles must leave the multi handle before it is cleaned up, and a load handle may keep
    // its transfer alive beyond this point.
    for (auto& transfer : active) curl_multi_remove_handle(multi, transfer->easy());
  }
};

namespace {

class CurlLoadHandle final : public LoadHandle {
 public:
  CurlLoadHandle(std::shared_ptr<CurlTransfer> transfer, std::weak_ptr<CurlStreamLoader::Worker> worker)
      : transfer_(std::move(transfer)), worker_(std::move(worker)) {}
  ~CurlLoadHandle() override { cancel(); }

  void cancel() override {
    transfer_->cancel();
    if (auto worker = worker_.lock()) worker->wake();
  }

 private:
  std::shared_ptr<CurlTransfer> transfer_;
  std::weak_ptr<CurlStreamLoader::Worker> worker_;
};

}  // namespace

CurlStreamLoader::CurlStreamLoader(CurlStreamOptions options) : options_(options) {
  initCurl();
  worker_ = std::make_shared<Worker>();
  worker_->thread = std::thread([worker = worker_.get()] { worker->run(); });
}

CurlStreamLoader::~CurlStreamLoader() { worker_->stop(); }

std::unique_ptr<LoadHandle> CurlStreamLoader::start(const std::string& url, std::shared_ptr<LoadSink> sink) {
  auto transfer = std::make_shared<CurlTransfer>(url, std::move(sink), options_);
  worker_->add(transfer);
  return std::make_unique<CurlLoadHandle>(std::move(transfer), worker_);
}

}  // namespace plat
