/*
 * Listens on a loopback port of the kernel's choosing and serves a single connection. The kernel
 * accepts the client and holds its bytes, so the client waits until the test calls `Answer`. That
 * call does not wait for a request, so a test can run frames between calls on the same thread.
 */
#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <stdexcept>
#include <string>

namespace cinder {

/// A web server on this machine that answers only when it is told to, and until then hangs.
class LoopbackServer {
 public:
  LoopbackServer() : _listener(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
    _address.sin_family = AF_INET;
    _address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* address = reinterpret_cast<sockaddr*>(&_address);
    socklen_t size = sizeof _address;
    // The port is still zero here, which asks for a free one; `getsockname` then writes the real
    // port into `_address` for `Url`.
    if (bind(_listener, address, size) != 0 || listen(_listener, 1) != 0 ||
        getsockname(_listener, address, &size) != 0) {
      throw std::runtime_error("cannot listen on the loopback address");
    }
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;
  ~LoopbackServer() {
    if (_client >= 0) close(_client);
    close(_listener);
  }

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(ntohs(_address.sin_port)) + "/"; }
  const std::string& Request() const { return _request; }

  /// Answers a request if one has come.
  void Answer(const std::string& status) {
    if (_client < 0) _client = accept(_listener, nullptr, nullptr);
    std::array<char, 1024> bytes{};
    const ssize_t count = _client < 0 ? 0 : recv(_client, bytes.data(), bytes.size(), MSG_DONTWAIT);
    if (count <= 0) return;
    _request.append(bytes.data(), count);
    const std::string reply = "HTTP/1.1 " + status + "\r\nContent-Length: 0\r\n\r\n";
    // If the client has hung up, the flag turns a signal that would end the process into an error.
    send(_client, reply.data(), reply.size(), MSG_NOSIGNAL);
  }

 private:
  int _listener;
  int _client = -1;
  sockaddr_in _address{};
  std::string _request;
};

}  // namespace cinder
