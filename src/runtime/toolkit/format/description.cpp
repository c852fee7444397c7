/*
 * Small helpers over the plain package data: item URLs are split and joined, items are looked up
 * by name, and named widgets are gathered by a recursive walk. Find and NamedChildren hand out
 * pointers into the description they search, so these hold only while it lives and its vectors
 * stay unchanged.
 */
#include "runtime/toolkit/format/description.h"

#include <algorithm>

namespace tarvexo {
namespace {

void CollectNamed(const WidgetDesc& parent, std::vector<const WidgetDesc*>& found) {
    for (const WidgetDesc& child : parent.children) {
        // Added before its children are visited, which gives document order. Unnamed widgets are
        // still searched.
        if (!child.name.empty()) found.push_back(&child);
        CollectNamed(child, found);
    }
}

}  // namespace

std::optional<ItemName> ItemName::FromUrl(std::string_view url) {
    if (!url.starts_with(kItemUrlScheme)) return std::nullopt;
    url.remove_prefix(kItemUrlScheme.size());
    const size_t slash = url.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    return ItemName{std::string(url.substr(0, slash)), std::string(url.substr(slash + 1))};
}

std::string ItemName::Url() const {
    return std::string(kItemUrlScheme) + package + "/" + name;
}

const ItemDesc* PackageDesc::Find(std::string_view itemName) const {
    const auto item = std::ranges::find(items, itemName, &ItemDesc::name);
    return item == items.end() ? nullptr : &*item;
}

bool IsPanelKind(WidgetKind kind) {
    return kind == WidgetKind::Panel || kind == WidgetKind::Window || kind == WidgetKind::Button ||
           kind == WidgetKind::ProgressBar || kind == WidgetKind::List;
}

std::vector<const WidgetDesc*> NamedChildren(const WidgetDesc& component) {
    std::vector<const WidgetDesc*> found;
    CollectNamed(component, found);
    return found;
}

}  // namespace tarvexo
