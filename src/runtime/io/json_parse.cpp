// The only file that includes the JSON library, which is slow to compile: the reading of a whole text. What a server
// receives, and the picking of a long list's items, are read by our own reader (json_read.cpp), which builds no
// more than is wanted.
#include <algorithm>
#include <nlohmann/json.hpp>
#include <span>
#include <unordered_map>

#include "runtime/io/json.h"

namespace tarvexo {
namespace {

// Values are written and destroyed recursively, so untrusted text must not nest without bound.
constexpr size_t kMaxDepth = 128;

// Hands the parser's events to `Handler` as three: a plain value is Put, a container is Opened and Closed. Each
// returns false to end the reading. The handlers are final, which lets the parser call them directly.
template <typename Handler>
class ValueEvents : public nlohmann::json_sax<nlohmann::json> {
public:
    bool null() override { return Self().Put(nullptr); }
    bool boolean(bool value) override { return Self().Put(value); }
    bool number_integer(int64_t value) override { return Self().Put(value); }
    bool number_unsigned(uint64_t value) override {
        return std::in_range<int64_t>(value) ? Self().Put(value) : Self().Put(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Self().Put(value); }
    bool string(std::string& value) override { return Self().Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Self().Open(Json::Object()); }
    bool start_array(size_t) override { return Self().Open(Json::Array()); }
    bool end_object() override { return Self().Close(); }
    bool end_array() override { return Self().Close(); }

private:
    Handler& Self() { return static_cast<Handler&>(*this); }
};

class TreeBuilder final : public ValueEvents<TreeBuilder> {
public:
    Json root;

    bool key(std::string& name) override {
        open_.back().key = std::move(name);
        return true;
    }

    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
        // Without the library's tag, and without its quote of the input, which may hold a secret.
        std::string_view message = error.what();
        message.remove_prefix(message.find(' ') + 1);
        throw JsonError(std::string(message.substr(0, message.find("; last read"))));
    }

private:
    friend ValueEvents;

    struct Container {
        Json value;
        std::string key;
        // Keeps a huge object from costing quadratic time.
        std::unordered_map<std::string, size_t> positions;
    };

    bool Open(Json container) {
        if (open_.size() == kMaxDepth) throw JsonError("nested too deeply");
        open_.push_back({std::move(container)});
        return true;
    }

    bool Close() {
        Json container = std::move(open_.back().value);
        open_.pop_back();
        return Put(std::move(container));
    }

    bool Put(Json value) {
        if (open_.empty()) {
            root = std::move(value);
        } else if (Container& top = open_.back(); top.value.IsArray()) {
            top.value.Push(std::move(value));
        } else {
            Json::Object& members = top.value.AsObject();
            const auto [position, isNew] = top.positions.try_emplace(top.key, members.size());
            if (isNew) members.Append(top.key, nullptr);
            members.begin()[static_cast<ptrdiff_t>(position->second)].second = std::move(value);
        }
        return true;
    }

    std::vector<Container> open_;
};

}  // namespace

Json Json::Parse(std::string_view text) {
    TreeBuilder builder;
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.root);
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

}  // namespace tarvexo
