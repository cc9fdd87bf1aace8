/*
 * Turns a command line into either a running loopback server or one operation on the store, and
 * the outcome into an exit code. Run picks the branch and hands on the remaining words; Serve and
 * Admin pull the named options out first and treat what is left as positional. Each of them opens
 * its own BackendService on the --db file, so an admin call and a running server meet only in that
 * file. Bad input travels as std::invalid_argument up to Run, which prints it.
 */
#include "platform/backend/BackendCommand.h"

#include <charconv>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "platform/DataFolder.h"
#include "platform/GamesToken.h"
#include "platform/backend/BackendServer.h"
#include "platform/backend/BackendService.h"

namespace platform {

namespace {

constexpr uintmax_t kMaxRecordFile = BackendService::kMaxValueBytes;
constexpr const char* kGamesKeySuffix = ".games_key";

// from_chars takes no leading blank or plus sign, stops at the first foreign character and reports
// overflow in ec. Comparing ptr with the end is what refuses "12x", which would otherwise read as
// 12.
int64_t Whole(const std::string& text, const char* what) {
    int64_t v = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || res.ec != std::errc() || res.ptr != text.data() + text.size())
        throw std::invalid_argument(std::string(what) + " must be a whole number: " + text);
    return v;
}

// Takes "--name value" out of args; nullopt when absent.
std::optional<std::string> TakeOption(std::vector<std::string>& args, const std::string& name) {
    // Only the first match is taken. A repeated option stays in args, where Serve reports it as
    // unknown and Admin counts it as a positional argument.
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] != name) continue;
        if (i + 1 >= args.size()) throw std::invalid_argument(name + " needs a value");
        std::string value = args[i + 1];
        args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
                   args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
        return value;
    }
    return std::nullopt;
}

std::string ReadRecordFile(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        throw std::invalid_argument("not a file: " + path);
    // On failure file_size returns the largest uintmax_t, so a file whose size cannot be read is
    // refused here as well.
    if (std::filesystem::file_size(path, ec) > kMaxRecordFile)
        throw std::invalid_argument("record file too large: " + path);
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Has to run before a branch of Admin reads args[i]: the indexing there is unchecked and relies on
// this count.
void Expect(const std::vector<std::string>& args, size_t min, size_t max) {
    if (args.size() < min || args.size() > max) throw std::invalid_argument("wrong number of arguments");
}

int Serve(std::vector<std::string> args, std::ostream& out, const BackendCommand::Hooks& hooks) {
    auto db = TakeOption(args, "--db");
    auto port = TakeOption(args, "--port");
    if (!db) throw std::invalid_argument("serve needs --db FILE");
    if (!args.empty()) throw std::invalid_argument("unknown argument: " + args.front());
    // No --port means 0, which lets the server take a free port. The range is tested on the
    // int64_t, before the cast to int further down.
    const int64_t portNumber = port ? Whole(*port, "port") : 0;
    if (portNumber < 0 || portNumber > 65535) throw std::invalid_argument("port out of range");

    // The service signs the games-service tokens of every game that points at it, with a key
    // of its own kept owner-only beside its store.
    const std::filesystem::path dbPath(*db);
    // A bare file name has no parent path, so its key goes to the current folder: "store.db" keeps
    // its key in "." as "store.db.games_key", "data/store.db" keeps it in "data".
    const std::string keyFolder = dbPath.has_parent_path() ? dbPath.parent_path().string() : ".";
    auto key = GamesTokenKey::LoadOrCreate(DataFolder(keyFolder),
                                           dbPath.filename().string() + kGamesKeySuffix);
    auto service = std::make_shared<BackendService>(*db, BackendService::Clock{}, std::move(key));
    BackendServer server(service);
    const int bound = server.Start(static_cast<int>(portNumber));
    out << "velmorine-backend listening on http://127.0.0.1:" << bound << std::endl;
    if (hooks.onListening) hooks.onListening(bound);
    // Without a keepRunning hook the left side stays true and the loop runs until the process
    // ends. The test also keeps an empty std::function from being called, which would throw.
    while (!hooks.keepRunning || hooks.keepRunning())
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    server.Stop();
    out << "velmorine-backend stopped" << std::endl;
    return 0;
}

int Admin(std::vector<std::string> args, std::ostream& out) {
    auto db = TakeOption(args, "--db");
    if (!db) throw std::invalid_argument("admin needs --db FILE");
    if (args.empty()) throw std::invalid_argument("admin needs a command");
    const std::string what = args.front();
    args.erase(args.begin());
    // Options are taken before the store is touched, so bad input changes nothing.
    std::optional<std::string> uses, expires;
    // Taken for coupon alone. With another command the two words stay in args as positional ones,
    // which Expect then counts.
    if (what == "coupon") {
        uses = TakeOption(args, "--uses");
        expires = TakeOption(args, "--expires");
    }
    BackendService service(*db);
    if (what == "record") {
        Expect(args, 2, 2);
        // No JSON text starts with '@', so the mark cannot be mistaken for a literal value. rfind
        // with position 0 looks at the start only.
        const std::string value = args[1].rfind("@", 0) == 0 ? ReadRecordFile(args[1].substr(1)) : args[1];
        service.SetOperatorRecord(args[0], value);
        out << "record " << args[0] << " set" << std::endl;
    } else if (what == "mail") {
        Expect(args, 4, 5);
        // Both numbers are converted before SendMail is entered, so a bad one sends no mail.
        const int sent = service.SendMail(args[0], args[1], Whole(args[2], "count"),
                                          Whole(args[3], "days"), args.size() > 4 ? args[4] : "");
        out << "mail sent to " << sent << " player(s)" << std::endl;
    } else if (what == "coupon") {
        Expect(args, 3, 3);
        std::optional<int64_t> usesN, expiresAt;
        if (uses) usesN = Whole(*uses, "uses");
        if (expires) expiresAt = Whole(*expires, "expires");
        service.CreateCoupon(args[0], args[1], Whole(args[2], "count"), usesN, expiresAt);
        out << "coupon " << args[0] << " set" << std::endl;
    } else if (what == "featured") {
        Expect(args, 4, 4);
        service.SetFeatured(args[0], {args[1], args[2], args[3]});
        out << "featured villages of " << args[0] << " set" << std::endl;
    } else if (what == "fault") {
        Expect(args, 2, 2);
        if (args[0] != "fail-next") throw std::invalid_argument("unknown fault: " + args[0]);
        service.SetFailNext(Whole(args[1], "count"));
        out << "the next " << args[1] << " call(s) fail" << std::endl;
    } else if (what == "dump") {
        Expect(args, 0, 0);
        out << service.Dump().dump(2) << std::endl;
    } else {
        throw std::invalid_argument("unknown admin command: " + what);
    }
    return 0;
}

}  // namespace

const char* BackendCommand::Usage() {
    return "usage:\n"
           "  velmorine-backend serve --db FILE [--port PORT]   (games tokens signed with FILE.games_key)\n"
           "  velmorine-backend admin --db FILE record KEY (JSON | @FILE)\n"
           "  velmorine-backend admin --db FILE mail (OPENID | '*') ITEM_CODE COUNT DAYS [MESSAGE]\n"
           "  velmorine-backend admin --db FILE coupon CODE ITEM_CODE COUNT [--uses N] "
           "[--expires EPOCH_SECONDS]\n"
           "  velmorine-backend admin --db FILE featured DATE OPENID1 OPENID2 OPENID3\n"
           "  velmorine-backend admin --db FILE fault fail-next N\n"
           "  velmorine-backend admin --db FILE dump\n";
}

int BackendCommand::Run(const std::vector<std::string>& args, std::ostream& out,
                        std::ostream& err, const Hooks& hooks) {
    // invalid_argument has to be caught before its base std::exception. The service's own checks
    // throw it too, so a refused item code also ends with exit code 2 and the usage, while
    // failures of another kind give 1 and the message alone.
    try {
        if (args.empty()) throw std::invalid_argument("no command");
        // begin() + 1 is valid only because the empty list was refused on the line before.
        std::vector<std::string> rest(args.begin() + 1, args.end());
        if (args[0] == "serve") return Serve(std::move(rest), out, hooks);
        if (args[0] == "admin") return Admin(std::move(rest), out);
        if (args[0] == "--help" || args[0] == "help") {
            out << Usage();
            return 0;
        }
        throw std::invalid_argument("unknown command: " + args[0]);
    } catch (const std::invalid_argument& e) {
        err << "velmorine-backend: " << e.what() << "\n" << Usage();
        return 2;
    } catch (const std::exception& e) {
        err << "velmorine-backend: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace platform
