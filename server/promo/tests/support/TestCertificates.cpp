/*
 * Fills a temporary folder with keys and certificates by running the openssl command line, all
 * inside the constructor. The authority comes first because both later signing steps read its key
 * and certificate. Any command that fails ends construction with an exception.
 */
#include "support/TestCertificates.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace promotest {
namespace {

void run(const std::string& command)
{
    // The tool's output is discarded, so the command text in the exception is what a failing test
    // has to go on.
    if (std::system((command + " >/dev/null 2>&1").c_str()) != 0) {
        throw std::runtime_error("openssl failed: " + command);
    }
}

}  // namespace

TestCertificates::TestCertificates()
{
    // The single quotes keep a path with spaces as one shell word.
    const auto at = [&](const char* name) { return "'" + m_folder.file(name) + "'"; };
    {
        // The enclosing block closes the stream, which puts the text on disk before openssl reads
        // the file.
        std::ofstream extensions(m_folder.file("server.ext"));
        extensions << "subjectAltName=IP:127.0.0.1,DNS:localhost\n"
                      "basicConstraints=CA:FALSE\n"
                      "extendedKeyUsage=serverAuth\n";
    }
    const std::string key = "openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes ";
    run(key + "-x509 -days 2 -subj '/CN=Promo Test CA' -keyout " + at("ca.key") + " -out " + at("ca.crt"));
    run(key + "-subj '/CN=localhost' -keyout " + at("server.key") + " -out " + at("server.csr"));
    run("openssl x509 -req -days 2 -in " + at("server.csr") + " -CA " + at("ca.crt") + " -CAkey " + at("ca.key") +
        " -CAcreateserial -extfile " + at("server.ext") + " -out " + at("server.crt"));
    {
        std::ofstream extensions(m_folder.file("other.ext"));
        extensions << "subjectAltName=DNS:promo.example.org\n";
    }
    run(key + "-subj '/CN=promo.example.org' -keyout " + at("other.key") + " -out " + at("other.csr"));
    run("openssl x509 -req -days 2 -in " + at("other.csr") + " -CA " + at("ca.crt") + " -CAkey " + at("ca.key") +
        " -CAcreateserial -extfile " + at("other.ext") + " -out " + at("other.crt"));
    run(key + "-x509 -days 2 -subj '/CN=localhost' -addext subjectAltName=IP:127.0.0.1,DNS:localhost -keyout " +
        at("self.key") + " -out " + at("self.crt"));
}

}  // namespace promotest
