/*
 * Defines the fuzz targets and the table that makes them by name. Each target passes an input to
 * one part of the program that reads outside data: server frames, bundles, client frames,
 * marked-up text or saved boards. A target reports a failure by letting an exception out of Feed,
 * while input that is merely refused returns normally. Targets keep their game or server between
 * inputs, so an input can meet state left by earlier ones.
 */
#include "game/fuzz/fuzz_targets.h"

#include <functional>
#include <map>

#include "framework/core/config/base_vo_model.h"
#include "framework/core/config/config_mgr.h"
#include "framework/core/config/json_config_parser.h"
#include "framework/core/util/encrypt_util.h"
#include "framework/net/ws_net_mgr.h"
#include "game/app/tables/board_tables.h"
#include "game/puzzle/rules/board_rules.h"
#include "game/puzzle/rules/move_hint.h"
#include "game/puzzle/save/saved_board.h"
#include "launcher/game_program.h"
#include "runtime/engine/draw/text_layout.h"
#include "runtime/engine/log.h"
#include "runtime/io/asset_paths.h"
#include "runtime/io/text.h"
#include "server/service/bundle.h"
#include "server/service/game_service.h"
#include "server/store/store.h"

namespace tarvexo {
namespace {

constexpr int64_t kNow = 1772625600;

class RunningGame : public FuzzTarget {
public:
    // The folder is declared before the game, so it exists first and is removed last. Fixed seed
    // and time help an input behave the same on each run, and two seconds are stepped before the
    // first one.
    RunningGame() {
        Log::SetEcho(Log::Echo::Nothing);
        game_.emplace(GameOptions{.dataDir = folder_.Path(), .headless = true, .seed = 1, .now = kNow});
        game_->StepFor(2);
    }

protected:
    TempFolder folder_;
    std::optional<GameProgram> game_;
};

// A frame from the server, into the running game. It may log errors, but it must go on.
class ServerFrames final : public RunningGame {
    void Feed(std::string_view input) override {
        const std::string frame(input);
        RunGuarded([&] {
            // A leading brace marks a text frame; anything else goes in as binary. The two steps
            // afterwards are outside the guard, so an exception from work the frame left behind
            // counts as a failure.
            frame.starts_with('{') ? WSNetMgr::Instance().OnReceiveText(frame)
                                   : WSNetMgr::Instance().OnReceiveBinary(frame);
        });
        game_->Step();
        game_->Step();
    }
};

// The text of a bundle, or the tables inside one.
class Bundle final : public RunningGame {
    void Feed(std::string_view input) override {
        // The input is tried as encrypted Base64 text first, then as plain JSON. For the latter
        // only names that the game has tables for are used, and replacing and setting up a table
        // happen outside the guard.
        RunGuarded(
            [&] { Json::Parse(AESEncryptUtil::Decrypt(Base64EncodeUtil::Base64DecodeBytes(std::string(input)))); });
        const std::optional<Json> tables = Json::TryParse(input);
        if (!tables || !tables->IsObject()) return;
        for (const auto& [name, table] : ConfigMgr::Instance().Tables()) {
            if (!tables->Contains(name)) continue;
            JsonConfigParser::ReplaceTable(name, (*tables)[name]);
            table->Init();
        }
    }
};

// A frame from a client, before and after its login. It may be refused, but it must cause no fault in the server.
class ClientFrames final : public FuzzTarget {
public:
    ClientFrames() { Begin(); }

    // The same input goes first to a session that has not logged in, then to the logged-in player.
    // A fault is reported by callback, so it is turned into an exception here and cleared, or the
    // next input would be blamed for it.
    void Feed(std::string_view input) override {
        if (++fed_ % kFramesPerServer == 0) Begin();
        service_->Open(kStranger, "http://localhost");
        service_->HandleText(kStranger, input);
        service_->Close(kStranger);
        service_->HandleText(kPlayer, input);
        if (!fault_.empty()) throw std::logic_error(std::exchange(fault_, ""));
    }

private:
    static constexpr server::SessionId kPlayer = 1;
    static constexpr server::SessionId kStranger = 2;
    // Keeps the database small.
    static constexpr int kFramesPerServer = 2000;

    void Begin() {
        // The service refers to the store, so it must go before the store is replaced.
        service_.reset();
        store_.emplace(":memory:");
        // The clock moves 600 seconds with each input, so 144 inputs cover a day and time limits
        // can run out between them.
        service_.emplace(
            *store_, server::Settings{.tables = server::Tables::FromBundle(tables_)},
            [this] { return kNow + fed_ * 600; }, [this](const std::string& what) { fault_ = what; });
        service_->Open(kPlayer, "http://localhost");
        service_->HandleText(kPlayer, R"({"type":"C2S_reg_login","data":{"crypt_info":{}}})");
        // The login above created the account. It is given funds so that frames that spend are not
        // all refused for lack of them.
        store_->Edit(store_->Accounts().at(0).id, [](server::Account& account) {
            account.credit = 100000;
            account.usd = account.cashCard = account.giftCard = 1000;
        });
    }

    Json tables_ = server::Bundle::Load({}, server::DefaultCipher()).tables;
    std::optional<server::Store> store_;
    std::optional<server::GameService> service_;
    std::string fault_;
    int64_t fed_ = 0;
};

// Marked-up text, as in a broadcast or another player's name, laid out and painted.
class Markup final : public FuzzTarget {
    void Feed(std::string_view input) override {
        const Vec2 box{300, 120};
        // Shrinking depends on whether the input length is even, so both ways of fitting text are
        // exercised without a separate target.
        const TextLayout layout(input, {.outline = 3, .wrap = true, .shrink = input.size() % 2 == 0, .markup = true},
                                box);
        layout.CaretAt(layout.OffsetAt(box / 2.0f));
        layout.Rasterize({0, 0, box.x, box.y}, 150, 60);
    }
};

// The blocks of a saved board. Whatever passes the check must be a board that the rules can play on.
class SavedBoard final : public FuzzTarget {
    void Feed(std::string_view input) override {
        SavedGame save;
        // Unreadable JSON is a proper refusal; other exceptions go on to the caller as failures.
        try {
            save.blocks = FromJsonText<std::vector<SaveBlockData>>(input);
        } catch (const JsonError&) {
            return;
        }
        if (FindFault(save, looks_, 1)) return;
        BoardLayout blocks;
        for (const SaveBlockData& record : save.blocks) blocks.push_back(FromSaveRecord(record));
        // Reached only by saves that FindFault accepted, so a malformed or unsettled board here
        // means that the check let too much through. The hint search then runs for what it may
        // throw, and its result is not needed.
        if (!IsWellFormed(blocks) || !IsAtRest(blocks)) throw std::logic_error("an unplayable save was accepted");
        FindMoveHint(blocks);
    }

    std::vector<BlockResNewVO> looks_ =
        FromJsonText<std::vector<BlockResNewVO>>(ReadFile(AssetDir() / "tables/BlockResNew.json"));
};

template <class T>
std::unique_ptr<FuzzTarget> MakeTarget() {
    return std::make_unique<T>();
}

// The map keeps names in alphabetical order. A name here is also the stem of the corpus file, so a
// new target needs both.
const std::map<std::string, std::unique_ptr<FuzzTarget> (*)()>& Targets() {
    static const std::map<std::string, std::unique_ptr<FuzzTarget> (*)()> targets = {
        {"bundle", &MakeTarget<Bundle>},
        {"client_frames", &MakeTarget<ClientFrames>},
        {"markup", &MakeTarget<Markup>},
        {"saved_board", &MakeTarget<SavedBoard>},
        {"server_frames", &MakeTarget<ServerFrames>},
    };
    return targets;
}

}  // namespace

std::vector<std::string> FuzzTarget::Names() {
    std::vector<std::string> names;
    for (const auto& [name, make] : Targets()) names.push_back(name);
    return names;
}

// An unknown name throws std::out_of_range.
std::unique_ptr<FuzzTarget> FuzzTarget::Make(const std::string& name) {
    return Targets().at(name)();
}

std::vector<std::string> FuzzTarget::Corpus(const std::string& name) {
    // One input per line, so a stored input cannot contain a line break. Trimming keeps the file's
    // last newline from adding an empty input.
    return Split(Trim(ReadFile(SourceDir() / "tests/game/fuzz/corpus" / (name + ".txt"))), '\n');
}

}  // namespace tarvexo
