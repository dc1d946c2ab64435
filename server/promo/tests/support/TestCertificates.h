#pragma once

#include "support/TestFolder.h"

#include <string>

namespace promotest {

// A certificate authority made for one test, a server certificate it signed for 127.0.0.1 and
// localhost, and a self-signed certificate for the same names that no one trusts. Made with the
// openssl command, on elliptic-curve keys so that it takes milliseconds.
class TestCertificates {
public:
    TestCertificates();

    std::string caFile() const { return m_folder.file("ca.crt"); }
    std::string serverCertificate() const { return m_folder.file("server.crt"); }
    std::string serverKey() const { return m_folder.file("server.key"); }
    std::string selfSignedCertificate() const { return m_folder.file("self.crt"); }
    std::string selfSignedKey() const { return m_folder.file("self.key"); }
    // Signed by the authority, but for another host name only.
    std::string otherHostCertificate() const { return m_folder.file("other.crt"); }
    std::string otherHostKey() const { return m_folder.file("other.key"); }

private:
    TestFolder m_folder;
};

}  // namespace promotest
