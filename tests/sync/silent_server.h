// SPDX-License-Identifier: MIT
#pragma once
// A server on 127.0.0.1 that takes connections and never answers: what a
// hanging CardDAV server looks like to vdirsyncer.

#include <QtGlobal>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace orv::test {

class SilentServer {
public:
    bool Listen(quint16 port) {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        const int yes = 1;
        ::setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port);
        return m_fd >= 0 && ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
               ::listen(m_fd, 16) == 0;
    }
    ~SilentServer() {
        if (m_fd >= 0) ::close(m_fd);
    }

private:
    int m_fd = -1;
};

}  // namespace orv::test
