#pragma once

#include <string>

// A raw HTTP client: the loopback server is judged by bytes on the wire, not by the SOAP client it stands in
// for.
class RawConnection {
public:
    explicit RawConnection(int port);
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool Connected() const { return m_Connected; }
    // Sends all of it; a short send fails the test.
    void Send(const std::string& data) const;
    // Everything until the server closes; `timedOut` tells whether a second passed in silence first.
    std::string ReadAll(bool* timedOut = nullptr) const;

private:
    int m_Socket;
    bool m_Connected = false;
};
