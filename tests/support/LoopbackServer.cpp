/*
 * Serves one fixed reply from a background thread, one connection at a time, on a loopback port
 * that the system picks.
 */
#include "support/LoopbackServer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/Log.h"

LoopbackServer::LoopbackServer(std::string reply) : _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The address asks for port 0, so only `getsockname` can tell which port was given.
    if (bind(_socket, generic, size) != 0 || listen(_socket, 4) != 0 || getsockname(_socket, generic, &size) != 0) {
        Log::Fatal("cannot listen on the loopback interface");
    }
    _port = ntohs(address.sin_port);
    // Without the thread, clients can still connect, since the socket listens, but nothing accepts
    // them.
    if (!reply.empty()) _thread = std::thread(&LoopbackServer::Serve, this, std::move(reply));
}

LoopbackServer::~LoopbackServer() {
    // This wakes the thread from `accept`, so that the join can finish; the descriptor is closed
    // only once nobody uses it.
    shutdown(_socket, SHUT_RDWR);
    if (_thread.joinable()) _thread.join();
    close(_socket);
}

std::string LoopbackServer::Address() const {
    return fmt::format("http://127.0.0.1:{}/", _port);
}

void LoopbackServer::Serve(const std::string& reply) const {
    for (int client; (client = accept(_socket, nullptr, nullptr)) >= 0; close(client)) {
        char request[4096];
        if (recv(client, request, sizeof request, 0) > 0) send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
    }
}
