// The only file that includes the JSON library, which is slow to compile: it picks items out of a long text.
#include <algorithm>
#include <nlohmann/json.hpp>
#include <span>

#include "runtime/io/json.h"

namespace tarvexo {
namespace {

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

// Builds the items of an array down to their members' plain values, and reads over everything else.
class ItemPicker final : public ValueEvents<ItemPicker> {
public:
    ItemPicker(std::span<const std::string_view> members, size_t count) : members_(members), count_(count) {}

    Json items;

    bool key(std::string& name) override {
        wanted_ = depth_ == 2 && std::ranges::find(members_, name) != members_.end();
        if (wanted_) key_ = std::move(name);
        return true;
    }
    bool parse_error(size_t, const std::string&, const nlohmann::json::exception&) override {
        items = nullptr;
        return false;
    }

private:
    friend ValueEvents;
    static constexpr size_t kItemDepth = 1;

    // False once the items wanted are all there, which ends the reading.
    bool Open(Json container) {
        if (depth_ == 0) {
            if (!container.IsArray()) return false;
            items = Json::Array();
        }
        if (depth_ == kItemDepth) items.Push(container.IsObject() ? std::move(container) : Json());
        ++depth_;
        return true;
    }

    bool Close() {
        --depth_;
        return !(depth_ == kItemDepth - 1 || (depth_ == kItemDepth && items.Size() == count_));
    }

    bool Put(Json value) {
        if (depth_ == 0) return false;
        if (depth_ == kItemDepth) items.Push(Json());
        if (depth_ == kItemDepth + 1 && wanted_ && items.AsArray().back().IsObject()) {
            items.AsArray().back()[key_] = std::move(value);
        }
        return depth_ != kItemDepth || items.Size() < count_;
    }

    std::span<const std::string_view> members_;
    size_t count_;
    size_t depth_ = 0;
    bool wanted_ = false;
    std::string key_;
};

}  // namespace

Json Json::ParseItems(std::string_view text, std::span<const std::string_view> members, size_t count) {
    if (count == 0) return Array();
    ItemPicker picker(members, count);
    nlohmann::json::sax_parse(text, &picker);
    return std::move(picker.items);
}

}  // namespace tarvexo
