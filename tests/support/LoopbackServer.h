#pragma once

#include <string>
#include <thread>

/// A web server on this machine that gives every request the same reply. With an empty reply it never answers.
class LoopbackServer {
public:
    explicit LoopbackServer(std::string reply);
    ~LoopbackServer();

    std::string Address() const;

private:
    void Serve(const std::string& reply) const;

    int _socket;
    int _port = 0;
    std::thread _thread;
};
