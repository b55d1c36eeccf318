/*
 * Reads the command line and runs one of two subcommands: one serves a database until a signal
 * ends the wait, the other adds a single gift code and exits. Both take the database file from one
 * variable in `main`, which the parser fills before either function runs. Problems that these
 * functions detect go through `fail`, which prints the reason and gives the exit status to return.
 */
#include "cloud/GiftCodes.h"
#include "cloud/OpenFiles.h"
#include "cloud/Server.h"
#include "cloud/Store.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <csignal>
#include <cstdio>

namespace {

int fail(const std::string& reason)
{
    std::fprintf(stderr, "vexmoor-cloud: %s\n", reason.c_str());
    return EXIT_FAILURE;
}

bool parseListen(const std::string& text, cloud::Server::Options& options)
{
    // The last colon separates the port, as an IPv6 address has colons of its own: in "[::1]:8470"
    // it is at index 5, and the brackets come off to leave the 3 characters "::1".
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0)
        return false;
    options.address = text.substr(0, colon);
    if (options.address.starts_with('[') && options.address.ends_with(']'))
        options.address = options.address.substr(1, colon - 2);
    std::uint16_t port = 0;
    const auto [end, error] = std::from_chars(&text[colon + 1], text.data() + text.size(), port);
    options.port = port;
    // The number must reach the end of the text, so "80x" is refused; so are an empty port and
    // 70000, which does not fit 16 bits.
    return error == std::errc() && *end == '\0';
}

int serve(const std::string& databaseFile, const std::string& listen)
{
    const char* id = std::getenv("VEXMOOR_CLOUD_ID");
    const char* key = std::getenv("VEXMOOR_CLOUD_KEY");
    // A variable that is set but empty counts as not set.
    if (!id || !*id || !key || !*key)
        return fail("set VEXMOOR_CLOUD_ID and VEXMOOR_CLOUD_KEY; players need the same two values");
    cloud::Server::Options options{databaseFile, id, key};
    if (!parseListen(listen, options))
        return fail("--listen: expected ADDRESS:PORT, not '" + listen + "'");

    // Blocked before the server's threads start, so that only the wait below receives them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    // A write past a limit on file size (ulimit -f) would end the server: it fails instead, and only its request does.
    std::signal(SIGXFSZ, SIG_IGN);
    // Each connection takes a file, and one who opens many may send slowly on each.
    cloud::raiseOpenFileLimit();

    std::string error;
    const auto server = cloud::Server::start(options, error);
    if (!server)
        return fail(error);
    std::printf("listening on %s\n", server->url().c_str());
    // Output to a pipe or a file is buffered, so without this the line could stay unseen for as
    // long as the wait below lasts.
    std::fflush(stdout);
    int received = 0;
    sigwait(&endings, &received);
    return EXIT_SUCCESS;
}

int add(const std::string& databaseFile, const cloud::Gift& gift)
{
    try {
        // Opening the store creates the tables that are missing, so a code can be added before the
        // file was ever served.
        cloud::Store store(databaseFile);
        const std::string refusal = cloud::addGiftCode(store, gift);
        return refusal.empty() ? EXIT_SUCCESS : fail(refusal);
    } catch (const cloud::DatabaseError& error) {
        return fail("cannot use " + databaseFile + ": " + error.what());
    }
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app("The back end of Vexmoor: arena, rankings, sign-in and gift codes (see docs/cloud.md).",
                 "vexmoor-cloud");
    app.require_subcommand(1);
    std::string databaseFile;
    // Both subcommands bind `--db` to the same variable, and it is required just for the one that
    // is used.
    const auto command = [&](const char* name, const char* description) {
        CLI::App* sub = app.add_subcommand(name, description);
        sub->add_option("--db", databaseFile, "The database; made if it is not there")->required()->type_name("FILE");
        return sub;
    };

    std::string listen = "127.0.0.1:8470";
    CLI::App* serving = command("serve", "Serve players who know VEXMOOR_CLOUD_ID and VEXMOOR_CLOUD_KEY");
    serving->add_option("--listen", listen, "Port 0 picks a free one")
        ->type_name("ADDRESS:PORT")
        ->capture_default_str();

    cloud::Gift gift;
    std::vector<int> card;
    CLI::App* adding = command("add-gift-code", "Add a code that pays once");
    adding->add_option("--code", gift.code, "What the player types")->required();
    adding->add_option("--batch", gift.batch, "A player may redeem one code of each batch, and five of batch 0");
    adding->add_option("--coins", gift.coins);
    adding->add_option("--diamonds", gift.diamonds);
    adding->add_option("--card", card)->delimiter(',')->expected(4)->type_name("CAMP,KIND,STARS,LEVEL");
    // Returns from `main` on a parse error, and also after `--help`.
    CLI11_PARSE(app, argc, argv);

    // Exactly one subcommand is required, so if it is not this one it is the other.
    if (serving->parsed())
        return serve(databaseFile, listen);
    // `expected(4)` refuses any other number of values, so a list that is not empty has all four
    // indexes.
    if (!card.empty())
        gift.card = {card[0], card[1], card[2], card[3]};
    return add(databaseFile, gift);
}
