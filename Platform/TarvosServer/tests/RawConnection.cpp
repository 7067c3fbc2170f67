/*
 * Opens a blocking TCP connection to the loopback address, sends raw bytes and collects the answer
 * until the server closes or goes quiet for a second.
 */
#include "RawConnection.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdint>

RawConnection::RawConnection(int port) : m_Socket(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    // A failure is only remembered for Connected, so callers must ask before they rely on the
    // connection.
    m_Connected = connect(m_Socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    const timeval wait{1, 0};
    setsockopt(m_Socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
}

RawConnection::~RawConnection() {
    close(m_Socket);
}

void RawConnection::Send(const std::string& data) const {
    // Without MSG_NOSIGNAL, sending to a closed peer would raise SIGPIPE and end the test program.
    // A failed ASSERT_EQ leaves only Send, not the calling test.
    ASSERT_EQ(send(m_Socket, data.data(), data.size(), MSG_NOSIGNAL), static_cast<ssize_t>(data.size()));
}

std::string RawConnection::ReadAll(bool* timedOut) const {
    std::string data;
    char buffer[4096];
    for (;;) {
        // Returns 0 once the server has closed, and a negative value when the one-second receive
        // limit runs out.
        const ssize_t read = recv(m_Socket, buffer, sizeof buffer, 0);
        if (read > 0) {
            data.append(buffer, static_cast<std::size_t>(read));
            continue;
        }
        if (timedOut)
            *timedOut = read < 0;
        return data;
    }
}
