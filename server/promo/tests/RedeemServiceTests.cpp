/*
 * Calls RedeemService directly, without HTTP, to check how it sorts requests into bad forms, wrong
 * codes, rewards and rate-limited callers. Each test builds its own service over the fixture's
 * SQLite store, so rate limit counts start fresh while GOLD50 is there from the start. The
 * caller's address is a plain argument, which lets one test act as several clients.
 */
#include "DeviceHash.h"
#include "RedeemService.h"
#include "SqliteCodeStore.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

namespace {

class PromoRedeemService : public testing::Test {
protected:
    PromoRedeemService() : m_store(m_folder.file("codes.sqlite"))
    {
        promo::CodeRecord record;
        record.code = "GOLD50";
        record.type = 3;
        record.amount = 50;
        m_store.create(record);
    }

    // nullopt stands for a field absent from the form, which differs from an empty string.
    promo::RedeemResponse send(promo::RedeemService& service, std::optional<std::string> code,
                               std::optional<std::string> device, const std::string& address = "10.0.0.1")
    {
        return service.handle({address, std::move(code), std::move(device)});
    }

    promotest::TestFolder m_folder;
    promo::SqliteCodeStore m_store;
};

TEST_F(PromoRedeemService, MalformedFormsAreBadRequestsAndMalformedCodesAreWrongCodes)
{
    promo::RedeemService service(m_store, {});
    EXPECT_EQ(send(service, std::nullopt, "dev").status, 400);
    EXPECT_EQ(send(service, "GOLD50", std::nullopt).status, 400);
    EXPECT_EQ(send(service, "GOLD50", "").status, 400);
    EXPECT_EQ(send(service, "GOLD50", std::string(129, 'd')).status, 400);

    // The last entry is seven bytes with a NUL in the middle. Its literal is split because "\050"
    // would be read as a single octal escape.
    const struct {
        std::string code;
    } wrong[] = {{"GOLD50\xC3\xA9"}, {"G\xC3\x96LD50"}, {"GOLD50' OR '1'='1"}, {std::string(10000, 'A')},
                 {"GO"}, {std::string("GOLD\0" "50", 7)}};
    int device = 0;
    for (const auto& c : wrong) {
        // A new device id for each attempt keeps the per-device limit out of the result.
        const auto response = send(service, c.code, "dev" + std::to_string(device++));
        EXPECT_EQ(response.status, 200);
        EXPECT_EQ(response.body, "wrongcode");
    }
    EXPECT_EQ(send(service, "GOLD50", "dev").body, "3:50") << "none of the above used the code";
}

TEST_F(PromoRedeemService, ADeviceOrAnAddressSendingTooFastIsTurnedAwayWithoutAnAnswer)
{
    promo::RedeemLimits limits;
    limits.devicePerMinute = 1;
    limits.deviceBurst = 3;
    limits.addressPerMinute = 1;
    limits.addressBurst = 20;
    promo::RedeemService service(m_store, limits);

    // The burst of 3 is spent at once and one token returns per minute, so 3 calls are answered
    // and 1997 refused as long as the loop takes under a minute.
    int answered = 0, limited = 0;
    for (int i = 0; i < 2000; ++i) {
        const auto response = send(service, "NOPE", "busy-device");
        (response.status == 429 ? limited : answered)++;
        if (response.status == 429) {
            EXPECT_TRUE(response.body.empty());
        }
    }
    EXPECT_EQ(answered, 3);
    EXPECT_EQ(limited, 1997);
    EXPECT_EQ(send(service, "GOLD50", "calm-device", "10.0.0.3").body, "3:50") << "other devices are not punished";

    int fromAddress = 0;
    for (int i = 0; i < 100; ++i) {
        // The comparison adds 1 for each answered call. Every device id is new, so only the
        // address bucket of 20 can refuse.
        fromAddress += send(service, "NOPE", "dev" + std::to_string(i), "10.0.0.2").status != 429;
    }
    EXPECT_EQ(fromAddress, 20) << "new device ids from one address do not get around the limit";
}

TEST_F(PromoRedeemService, TheDeviceIdIsKeptOnlyAsItsHash)
{
    promo::RedeemService service(m_store, {});
    const auto response = send(service, "GOLD50", "my-secret-device");
    EXPECT_EQ(response.deviceHash, promo::hashDeviceId("my-secret-device"));
    EXPECT_EQ(response.deviceHash.size(), 64u);
    EXPECT_EQ(response.deviceHash.find("my-secret"), std::string::npos);
    // The well-known SHA-256 test value for "abc". It pins the algorithm and the lower-case hex
    // form, on which matching stored devices depends.
    EXPECT_EQ(promo::hashDeviceId("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

}  // namespace
