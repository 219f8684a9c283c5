/*
 * Serves files from memory over plain HTTP on the loopback address and spoils the answer for any
 * name that has a fault. An acceptor thread waits on the listening socket and a wake pipe, and
 * gives each connection a thread that reads one request, answers it and closes. One mutex guards
 * the files, faults, counters, open descriptors and the stop flag; changed_ wakes tests waiting on
 * the counters, and stopped_ cuts pauses short. Stopping goes in a fixed order: set the flag and
 * shut the sockets, wake and join the acceptor, then join the connection threads.
 */
#include "fault_host.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "patience.h"

namespace nettest {
namespace {

constexpr std::string_view prefix = "/media/";

bool sendAll(int fd, const void* data, std::size_t size) {
  const auto* at = static_cast<const char*>(data);
  while (size > 0) {
    // send() may take only part of the data, hence the loop. Without MSG_NOSIGNAL, a client that
    // hangs up early would raise SIGPIPE and end the whole test process.
    const ssize_t sent = ::send(fd, at, size, MSG_NOSIGNAL);
    if (sent <= 0) return false;
    at += sent;
    size -= std::size_t(sent);
  }
  return true;
}

bool sendText(int fd, const std::string& text) { return sendAll(fd, text.data(), text.size()); }

// Without a length the Content-Length line is left out and the body ends where the connection
// closes. Text passed as extra must bring its own line ending, since only the blank line that ends
// the headers is added after it.
std::string head(int code, std::optional<std::size_t> length, const std::string& extra = {}) {
  const char* reason = code == 200 ? "OK" : code == 302 ? "Found" : code == 404 ? "Not Found" : "Error";
  std::string text = "HTTP/1.1 " + std::to_string(code) + " " + reason + "\r\nConnection: close\r\n";
  if (length) text += "Content-Length: " + std::to_string(*length) + "\r\n";
  return text + extra + "\r\n";
}

// Returns when the client closes or the host stops (which shuts the socket).
void holdUntilClosed(int fd) {
  char byte = 0;
  while (::recv(fd, &byte, 1, 0) > 0) {
  }
}

// Filled to the size of the real file, so the announced Content-Length still holds and only the
// content is wrong.
std::vector<std::uint8_t> garbage(std::size_t size) {
  const std::string_view text = "this is not audio at all. ";
  std::vector<std::uint8_t> out(size);
  for (std::size_t i = 0; i < size; ++i) out[i] = std::uint8_t(text[i % text.size()]);
  return out;
}

}  // namespace

FaultHost::FaultHost() {
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const int on = 1;
  ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  // The port stays 0, which lets the kernel pick a free one; getsockname() below reads back which
  // it was.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener_, 64) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
      ::pipe2(wakePipe_, O_CLOEXEC) != 0)
    throw std::runtime_error("the test host cannot listen on 127.0.0.1");
  port_ = ntohs(address.sin_port);
  // Started last: the thread uses the listener and the pipe, and every failure above throws before
  // there is a thread to join.
  acceptor_ = std::thread([this] { acceptConnections(); });
}

FaultHost::~FaultHost() {
  // The acceptor polls the pipe until stop() has joined it, so the pipe may be closed only
  // afterwards.
  stop();
  ::close(wakePipe_[0]);
  ::close(wakePipe_[1]);
}

void FaultHost::put(const std::string& name, std::vector<std::uint8_t> body) {
  std::lock_guard lock(mutex_);
  files_[name] = std::move(body);
}

void FaultHost::inject(const std::string& name, Fault fault) {
  std::lock_guard lock(mutex_);
  faults_[name] = std::move(fault);
}

std::string FaultHost::url(const std::string& name) const {
  return "http://127.0.0.1:" + std::to_string(port_) + std::string(prefix) + name;
}

std::size_t FaultHost::requests(const std::string& name) const {
  std::lock_guard lock(mutex_);
  auto it = requests_.find(name);
  return it == requests_.end() ? 0 : it->second;
}

std::size_t FaultHost::openConnections() const {
  std::lock_guard lock(mutex_);
  return open_.size();
}

// The condition runs with mutex_ held, so it must read the members directly; calling requests() or
// openConnections() from it would lock the mutex twice. The result is false when patience runs out
// first.
template <class Done>
bool FaultHost::await(Done done) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, patience, done);
}

bool FaultHost::awaitRequests(const std::string& name, std::size_t count) const {
  return await([&] {
    auto it = requests_.find(name);
    return it != requests_.end() && it->second >= count;
  });
}

bool FaultHost::awaitOpenConnections(std::size_t count) const {
  return await([&] { return open_.size() == count; });
}

bool FaultHost::awaitAllClosed(std::size_t accepted) const {
  // Without the accepted count this would hold at once, before the first connection had even
  // arrived.
  return await([&] { return accepted_ >= accepted && open_.empty(); });
}

void FaultHost::stop() {
  {
    std::lock_guard lock(mutex_);
    // Lets a test stop the host itself and the destructor call this again without a second join.
    if (stopping_) return;
    stopping_ = true;
    // Shutting a socket wakes a thread blocked on it but keeps the descriptor valid; the serving
    // thread still does the closing.
    for (int fd : open_) ::shutdown(fd, SHUT_RDWR);
  }
  stopped_.notify_all();
  // The acceptor waits in poll() without a timeout, so the flag alone would not wake it.
  const char wake = 1;
  (void)!::write(wakePipe_[1], &wake, 1);
  acceptor_.join();
  ::close(listener_);
  for (auto& connection : connections_) connection.join();  // no longer growing: the acceptor is gone
}

void FaultHost::acceptConnections() {
  for (;;) {
    pollfd fds[] = {{listener_, POLLIN, 0}, {wakePipe_[0], POLLIN, 0}};
    if (::poll(fds, 2, -1) < 0) continue;
    // Checked before the listener, so a connection that arrives together with the stop is not
    // taken up.
    if (fds[1].revents != 0) return;
    const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    // The flag check and the insertion share one lock with stop(): either stop() finds this
    // descriptor in open_ and shuts it, or the flag is seen here and the connection is closed
    // unserved.
    std::lock_guard lock(mutex_);
    if (stopping_) {
      ::close(fd);
      return;
    }
    open_.insert(fd);
    ++accepted_;
    changed_.notify_all();
    connections_.emplace_back([this, fd] { serve(fd); });
  }
}

void FaultHost::serve(int fd) {
  std::string text;
  char chunk[4096];
  // Reads up to the blank line that ends the headers, or gives up waiting for it once 65536 bytes
  // are in. A client that leaves earlier is closed without being counted as a request.
  while (text.find("\r\n\r\n") == std::string::npos && text.size() < 65536) {
    const ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
    if (got <= 0) return closeConnection(fd, false);
    text.append(chunk, std::size_t(got));
  }
  Request request;
  // For "GET /media/clip HTTP/1.1" the spaces are at 3 and 15, giving the method "GET", the path
  // "/media/clip" and the name "clip". A path outside the prefix is kept whole as the name.
  const auto space = text.find(' ');
  const auto end = text.find(' ', space + 1);
  request.method = text.substr(0, space);
  std::string path = text.substr(space + 1, end - space - 1);
  request.name = path.starts_with(prefix) ? path.substr(prefix.size()) : path;
  closeConnection(fd, respond(fd, request));
}

bool FaultHost::respond(int fd, const Request& request) {
  Fault fault;
  std::optional<std::vector<std::uint8_t>> body;
  {
    // The fault and the file are copied under the lock and sent without it, so a slow answer holds
    // up no other connection, and a later put() or inject() affects only later requests. The
    // request is counted before it is answered, so a test can see it while the answer is still
    // pending.
    std::lock_guard lock(mutex_);
    ++requests_[request.name];
    changed_.notify_all();
    if (auto it = faults_.find(request.name); it != faults_.end()) fault = it->second;
    if (auto it = files_.find(request.name); it != files_.end()) body = it->second;
  }
  using Kind = Fault::Kind;
  if (fault.kind == Kind::Silent) {
    holdUntilClosed(fd);
    return false;
  }
  if (fault.kind == Kind::Redirect) {
    const std::string target = fault.target.empty() ? request.name : fault.target;
    const std::string location = target.find("://") != std::string::npos ? target : std::string(prefix) + target;
    sendText(fd, head(302, 0, "Location: " + location + "\r\n"));
    return false;
  }
  if (fault.kind == Kind::Raw) {
    sendText(fd, fault.target);
    return false;
  }
  const bool headOnly = request.method == "HEAD";
  // The faults handled above need no stored file. Those below do, even Oversize, which sends
  // zeros: a name that was never put gets a 404 here.
  if (fault.kind == Kind::Status || !body) {
    const std::string message = "that did not work\n";
    sendText(fd, head(fault.kind == Kind::Status ? fault.code : 404, message.size()));
    if (!headOnly) sendText(fd, message);
    return false;
  }
  if (fault.kind == Kind::Oversize) {
    sendText(fd, head(200, fault.announced ? std::optional(fault.bytes) : std::nullopt));
    const std::vector<std::uint8_t> zeros(16384);
    // A size of 2097152 takes 128 rounds of 16384 bytes. A failed send ends the loop, as happens
    // once a client has refused the body and closed.
    for (std::size_t sent = 0; !headOnly && sent < fault.bytes; sent += zeros.size())
      if (!sendAll(fd, zeros.data(), std::min(zeros.size(), fault.bytes - sent))) break;
    return false;
  }
  if (headOnly) {
    sendText(fd, head(200, body->size()));
    return false;
  }
  return respondWithFile(fd, *body, fault);
}

bool FaultHost::respondWithFile(int fd, const std::vector<std::uint8_t>& body, const Fault& fault) {
  using Kind = Fault::Kind;
  if (fault.kind == Kind::NoLength) {
    sendText(fd, head(200, std::nullopt));
    sendAll(fd, body.data(), body.size());
    return false;
  }
  const std::string extra = fault.kind == Kind::HugeHeader ? "X-Padding: " + std::string(fault.bytes, 'a') + "\r\n" : "";
  if (!sendText(fd, head(200, body.size(), extra))) return false;
  switch (fault.kind) {
    case Kind::Stall:
      holdUntilClosed(fd);
      return false;
    case Kind::Truncate:
    case Kind::Reset:
      // The headers have already promised the full size. With 100000 of 300000 bytes sent, the
      // client is left 200000 short, and the return value decides whether it then sees a normal
      // close or a reset.
      sendAll(fd, body.data(), std::min(fault.bytes, body.size()));
      return fault.kind == Kind::Reset;
    case Kind::Corrupt: {
      const auto junk = garbage(body.size());
      sendAll(fd, junk.data(), junk.size());
      return false;
    }
    case Kind::Trickle: {
      // A piece of 0 bytes would never advance the loop below, so at least 1 is sent.
      const std::size_t piece = std::max<std::size_t>(fault.bytes, 1);
      for (std::size_t sent = 0; sent < body.size(); sent += piece) {
        // There is no pause before the first piece, and a stopping host ends the answer here
        // instead of sleeping on.
        if (sent > 0 && !pauseFor(fault.pause)) return false;
        if (!sendAll(fd, body.data() + sent, std::min(piece, body.size() - sent))) return false;
      }
      return false;
    }
    default:
      sendAll(fd, body.data(), body.size());
      return false;
  }
}

bool FaultHost::pauseFor(std::chrono::milliseconds pause) {
  std::unique_lock lock(mutex_);
  // wait_for() returns the state of the flag, so true means the pause ran its full length and
  // false that the host is stopping.
  return !stopped_.wait_for(lock, pause, [this] { return stopping_; });
}

void FaultHost::closeConnection(int fd, bool reset) {
  {
    std::lock_guard lock(mutex_);
    // Removed under the lock before it is closed: the kernel may reuse the number at once, and
    // stop() must not shut a descriptor that now belongs to something else.
    open_.erase(fd);
    changed_.notify_all();
  }
  if (reset) {
    // Lingering for zero seconds makes close() drop unsent data and send a reset instead of the
    // normal end of stream.
    const linger abrupt{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
  } else {
    ::shutdown(fd, SHUT_WR);
  }
  ::close(fd);
}

}  // namespace nettest
