// Redemptions per second of the reference promo server on one core, with SQLite and with PostgreSQL,
// over HTTPS with a kept-alive connection, and the 99th percentile of one redemption's latency.
// PostgreSQL is measured when TAPSTRIDE_TEST_POSTGRES names a server (tools/test_postgres.sh starts one).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include <httplib.h>

#include "OpenStore.h"
#include "PromoServer.h"
#include "Protocol.h"
#include "support/TestCertificates.h"

namespace {

// Runs the server on a second thread and redeems from this one, one request at a time, so each
// latency is a full round trip with no queueing behind other requests.
void Redemptions(benchmark::State& state, bool postgres) {
    const char* base = std::getenv("TAPSTRIDE_TEST_POSTGRES");
    if (postgres && !base) {
        state.SkipWithError("TAPSTRIDE_TEST_POSTGRES is not set");
        return;
    }
    promotest::TestCertificates certificates;
    promotest::TestFolder folder;
    promo::StorageOptions storage;
    storage.sqlitePath = folder.file("codes.sqlite");
    storage.connections = 1;
    // The database name is appended as a key=value pair, so the variable must hold a connection
    // string in that form, not a URI.
    if (postgres) storage.postgres = std::string(base) + " dbname=postgres";
    auto store = promo::openStore(storage);
    // The clock's last eight digits make a fresh code for each call, since device numbers restart
    // at 0 while a PostgreSQL database can outlive the call.
    const std::string code = "BENCH" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count() % 100000000);
    store->create({code, 3, 1, true, std::nullopt, std::nullopt, 0});

    promo::RedeemLimits limits;
    limits.devicePerMinute = limits.addressPerMinute = 1e9;
    limits.deviceBurst = limits.addressBurst = 1e9;
    promo::RedeemService service(*store, limits);
    promo::ServerOptions options;
    options.certificateFile = certificates.serverCertificate();
    options.keyFile = certificates.serverKey();
    options.port = 0;
    options.threads = 1; // one core
    promo::PromoServer server(options, service, [](const std::string&) {});
    // Binding comes before the thread starts because port 0 lets the system choose, and the client
    // needs the chosen number.
    const int port = server.bind();
    std::thread serving([&] { server.serve(); });

    httplib::SSLClient client("127.0.0.1", port);
    client.set_ca_cert_path(certificates.caFile().c_str());
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    std::vector<double> latencies;
    long device = 0;
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        auto result = client.Post(promo::kRedeemPath, "code=" + code + "&device_id=bench" + std::to_string(device++),
                                  "application/x-www-form-urlencoded");
        latencies.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - started).count());
        if (!result || result->body != "3:1") state.SkipWithError("redemption failed");
    }
    // The thread uses the server by reference and a joinable thread must not be destroyed, so stop
    // and join both come before the function ends.
    server.stop();
    serving.join();
    std::sort(latencies.begin(), latencies.end());
    if (!latencies.empty()) {
        // Multiplying first keeps the integer index exact and below the size: 1000 samples give
        // index 990, a single one gives 0.
        state.counters["p99_us"] = latencies[latencies.size() * 99 / 100];
        state.counters["redemptions_per_s"] = benchmark::Counter(static_cast<double>(latencies.size()),
                                                                 benchmark::Counter::kIsRate);
    }
}

void SqliteRedemptions(benchmark::State& state) { Redemptions(state, false); }
void PostgresRedemptions(benchmark::State& state) { Redemptions(state, true); }

} // namespace

// Wall time is used because the server's work is on another thread, which this thread's CPU time
// would leave out; the rate counter divides by it too.
BENCHMARK(SqliteRedemptions)->UseRealTime()->MinTime(3);
BENCHMARK(PostgresRedemptions)->UseRealTime()->MinTime(3);
BENCHMARK_MAIN();
