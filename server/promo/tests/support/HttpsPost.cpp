/*
 * Builds a redemption form and sends it over HTTPS to a server on loopback, reducing the result to
 * a plain Answer.
 */
#include "support/HttpsPost.h"

#include "Protocol.h"

#include <httplib.h>

namespace promotest {

Answer postForm(int port, const std::string& caFile, const std::string& body, const std::string& contentType)
{
    httplib::SSLClient client("127.0.0.1", port);
    client.set_ca_cert_path(caFile.c_str());
    client.enable_server_certificate_verification(true);
    client.set_connection_timeout(5, 0);
    client.set_read_timeout(10, 0);
    Answer answer;
    // The result is empty when no response arrived, which leaves connected false and status 0.
    if (auto result = client.Post(promo::kRedeemPath, body, contentType.c_str())) {
        answer.connected = true;
        answer.status = result->status;
        answer.body = result->body;
    }
    return answer;
}

std::string redeemForm(const std::string& code, const std::string& deviceId)
{
    // Encoding keeps a "&" or "=" inside a value from splitting the form into other fields.
    return std::string(promo::kCodeField) + "=" + httplib::detail::encode_query_param(code) + "&" +
           promo::kDeviceField + "=" + httplib::detail::encode_query_param(deviceId);
}

}  // namespace promotest
