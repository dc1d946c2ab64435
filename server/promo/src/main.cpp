// tapstride-promo-server: the redemption endpoint, and the admin's commands on its code table.
//
//   tapstride-promo-server [--db FILE | --postgres CONNINFO] serve --cert FILE --key FILE [--bind ADDR]
//       [--port N] [--threads N] [--max-request-bytes N] [--device-rate PER_MINUTE] [--address-rate PER_MINUTE]
//   tapstride-promo-server [--db FILE | --postgres CONNINFO] create --code C --type T --amount A
//       [--expires YYYY-MM-DD] [--limit N]
//   tapstride-promo-server [--db FILE | --postgres CONNINFO] list | export | deactivate CODE

#include "AdminCommands.h"
#include "OpenStore.h"
#include "PromoServer.h"

#include <csignal>
#include <cstdio>
#include <iostream>
#include <pthread.h>
#include <string>
#include <thread>
#include <vector>

namespace {

std::optional<double> parsePositive(const std::string& text)
{
    try {
        std::size_t used = 0;
        const double value = std::stod(text, &used);
        if (used == text.size() && value > 0) {
            return value;
        }
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

int serve(const std::vector<std::string>& args, promo::CodeStore& store)
{
    promo::ServerOptions options;
    promo::RedeemLimits limits;
    for (std::size_t i = 0; i < args.size(); i += 2) {
        if (i + 1 >= args.size()) {
            std::cerr << "missing value after " << args[i] << "\n";
            return 2;
        }
        const std::string& name = args[i];
        const std::string& value = args[i + 1];
        const auto number = parsePositive(value);
        if (name == "--cert") {
            options.certificateFile = value;
        } else if (name == "--key") {
            options.keyFile = value;
        } else if (name == "--bind") {
            options.bindAddress = value;
        } else if (name == "--port" && (value == "0" || number)) {
            options.port = value == "0" ? 0 : static_cast<int>(*number);
        } else if (name == "--threads" && number) {
            options.threads = static_cast<std::size_t>(*number);
        } else if (name == "--max-request-bytes" && number) {
            options.maxRequestBytes = static_cast<std::size_t>(*number);
        } else if (name == "--device-rate" && number) {
            limits.devicePerMinute = *number;
            limits.deviceBurst = std::max(1.0, *number / 2);
        } else if (name == "--address-rate" && number) {
            limits.addressPerMinute = *number;
            limits.addressBurst = std::max(1.0, *number / 10);
        } else {
            std::cerr << "unexpected argument: " << name << " " << value << "\n";
            return 2;
        }
    }
    if (options.certificateFile.empty() || options.keyFile.empty()) {
        std::cerr << "serve needs --cert and --key: the server speaks HTTPS only\n";
        return 2;
    }

    // SIGINT and SIGTERM are taken by one thread, which stops the server; the others never see them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    promo::RedeemService service(store, limits);
    promo::PromoServer server(options, service);
    const int port = server.bind();
    std::printf("listening on %s:%d\n", options.bindAddress.c_str(), port);
    std::fflush(stdout);

    std::thread stopper([&] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        server.stop();
    });
    server.serve();
    // serve() also returns when listening fails; wake the stopper so it can be joined.
    pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    promo::StorageOptions storage;
    std::size_t next = 0;
    while (next + 1 < args.size() && (args[next] == "--db" || args[next] == "--postgres")) {
        (args[next] == "--db" ? storage.sqlitePath : storage.postgres) = args[next + 1];
        next += 2;
    }
    if (next >= args.size()) {
        std::cerr << "usage: tapstride-promo-server [--db FILE | --postgres CONNINFO] "
                     "serve|create|list|export|deactivate ...\n";
        return 2;
    }
    const std::string verb = args[next];
    const std::vector<std::string> rest(args.begin() + static_cast<long>(next) + 1, args.end());
    try {
        auto store = promo::openStore(storage);
        if (verb == "serve") {
            return serve(rest, *store);
        }
        return promo::runAdminCommand(verb, rest, *store, std::cout, std::cerr);
    } catch (const std::exception& error) {
        std::cerr << "tapstride-promo-server: " << error.what() << "\n";
        return 1;
    }
}
