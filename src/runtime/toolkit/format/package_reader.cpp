/*
 * Finds, reads and caches packages. PackageReader::Read parses the file and hands the tree to a
 * Reading, which first registers the items and then expands and checks the components. A component
 * mentioned by another is read at that moment through FindComponent, and one from another package
 * leads back into PackageReader::Read, so a single call can load a chain of packages. The readings
 * share beingRead_, which reveals packages that use each other.
 */
#include "runtime/toolkit/format/package_reader.h"

#include <fmt/core.h>

#include <algorithm>

#include "runtime/toolkit/format/component_reader.h"
#include "runtime/toolkit/format/schema.h"
#include "runtime/toolkit/format/values.h"

namespace tarvexo {
namespace {

constexpr std::string_view kThemeName = "theme";

}  // namespace

// One package on its way from XML to description. Components are read on demand, so their order does not matter.
class PackageReader::Reading {
public:
    // The theme is copied, so the <define> and <style> elements of a package stay its own. The
    // name is noted last: if loading the theme throws, no destructor would run to remove it.
    Reading(PackageReader& reader, const std::string& name) : reader_(reader), theme_(reader.Theme()) {
        package_.name = name;
        reader_.beingRead_.insert(name);
    }
    // Also runs when reading throws, so a package that failed can be asked for again.
    ~Reading() { reader_.beingRead_.erase(package_.name); }

    PackageDesc Read(UiElement root) {
        if (root.tag != "package") root.Fail("the outermost element should be <package>");
        for (UiElement& element : root.children) {
            // Add works on a copy and returns false for other tags, so the element is still whole
            // when it goes to AddItem.
            if (!theme_.Add(element)) AddItem(std::move(element));
        }
        // Reading waits until the whole file is registered, so a component may use definitions and
        // components written below it. From here on the vector of items does not grow, which keeps
        // the references into it valid during nested reads.
        for (ItemDesc& item : package_.items) ReadIfUnread(item);
        return package_;
    }

private:
    void AddItem(UiElement element) {
        if (element.tag != "item" && element.tag != "component") {
            element.Fail(
                fmt::format("a package holds <component>, <item>, <define> and <style>, not <{}>", element.tag));
        }
        ItemDesc item{element.Take("name"), element.Take("url"), {}, {}};
        if (item.name.empty()) element.Fail(fmt::format("<{}> needs a name", element.tag));
        if (package_.Find(item.name)) element.Fail(fmt::format("there are two items named '{}'", item.name));
        if (item.url.empty()) item.url = ItemName{package_.name, item.name}.Url();
        if (!item.url.starts_with(kItemUrlScheme)) element.Fail("a url starts with ui://");
        if (std::ranges::count(package_.items, item.url, &ItemDesc::url) > 0) element.Fail("two items have this url");

        if (element.tag == "item") {
            item.picture = element.Take("src");
            if (item.picture.empty() || !element.attributes.empty())
                element.Fail("<item> takes a name, a src and a url");
        } else {
            if (!ui_values::IsIdentifier(item.name)) element.Fail(fmt::format("'{}' cannot name a class", item.name));
            const std::string base = element.Take("extends");
            // The component's root takes the tag it extends: extends="pressable" makes it a
            // <pressable>, and a defined tag is expanded like any other use.
            element.tag = base.empty() ? "panel" : base;
            unread_.emplace(item.name, std::move(element));
        }
        package_.items.push_back(std::move(item));
    }

    void ReadIfUnread(ItemDesc& item) {
        // Taking the element out first means it is read once, even when the component is reached
        // again while it is being read.
        auto unread = unread_.extract(item.name);
        if (!unread) return;
        auto root = theme_.Expand(unread.mapped());
        if (!root) unread.mapped().Fail("a component cannot be conditional");
        item.component = ReadComponent(std::move(*root), std::bind_front(&Reading::FindComponent, this));
    }

    FoundComponent FindComponent(const std::string& reference, const UiElement& user) {
        const size_t dot = reference.find('.');
        const bool qualified = dot != std::string::npos;
        // Within package "Shop", "Coin" and "Shop.Coin" give the same name.
        const ItemName name{qualified ? reference.substr(0, dot) : package_.name,
                            qualified ? reference.substr(dot + 1) : reference};
        const ItemDesc* item = name.package == package_.name ? FindOwn(name.name) : FindForeign(name, user);
        if (!item || !item->picture.empty()) user.Fail(fmt::format("there is no element or component '{}'", reference));
        // The component is filled in only when its reading is complete. If A uses B and B uses A,
        // A is no longer unread but still empty when B asks for it.
        if (!item->component) user.Fail(fmt::format("the component '{}' contains itself", reference));
        return {name, *item->component};
    }

    const ItemDesc* FindOwn(const std::string& name) {
        const auto item = std::ranges::find(package_.items, name, &ItemDesc::name);
        if (item == package_.items.end()) return nullptr;
        ReadIfUnread(*item);
        return &*item;
    }

    const ItemDesc* FindForeign(const ItemName& name, const UiElement& user) {
        if (!reader_.Exists(name.package)) user.Fail(fmt::format("there is no package '{}'", name.package));
        // Must come before Read: a package enters the cache only when it is complete, so a circle
        // would otherwise recurse without end.
        if (reader_.beingRead_.contains(name.package)) {
            user.Fail(fmt::format("'{}' and this package use each other", name.package));
        }
        // The item stays valid after the returned shared_ptr is gone, because packages_ holds on
        // to the package.
        return reader_.Read(name.package)->Find(name.name);
    }

    PackageReader& reader_;
    UiTheme theme_;
    PackageDesc package_;
    std::map<std::string, UiElement> unread_;
};

PackageReader::PackageReader(std::filesystem::path folder) : folders_{std::move(folder)} {}

void PackageReader::AddFolder(const std::filesystem::path& folder) {
    // Inserting at the front keeps the constructor's folder last, which is where Theme looks for
    // its file.
    if (std::ranges::count(folders_, folder) == 0) folders_.insert(folders_.begin(), folder);
}

std::vector<std::string> PackageReader::Names() const {
    // Sorts the names and merges a package that is found in several folders.
    std::set<std::string> names;
    for (const auto& folder : folders_) {
        // A folder that has gone holds nothing, as FindFile sees it too.
        if (!std::filesystem::is_directory(folder)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() == ".xml" && entry.path().stem() != kThemeName)
                names.insert(entry.path().stem());
        }
    }
    return {names.begin(), names.end()};
}

std::shared_ptr<const PackageDesc> PackageReader::Read(const std::string& name) {
    // A package that was read before stays as it is, even if a folder added since has one of the
    // same name.
    if (const auto known = packages_.find(name); known != packages_.end()) return known->second;
    const auto file = FindFile(name);
    if (!file) throw PackageError(name + ".xml", "there is no such UI package");
    auto package = std::make_shared<const PackageDesc>(Reading(*this, name).Read(UiElement::ReadFile(*file)));
    return packages_[name] = std::move(package);
}

std::optional<std::filesystem::path> PackageReader::FindFile(const std::string& name) const {
    if (!ui_values::IsIdentifier(name) || name == kThemeName) return std::nullopt;
    for (const auto& folder : folders_) {
        // The first folder that has the file wins, so an added folder can replace a package of an
        // earlier one.
        if (auto file = folder / (name + ".xml"); std::filesystem::exists(file)) return file;
    }
    return std::nullopt;
}

const UiTheme& PackageReader::Theme() {
    if (theme_) return *theme_;
    UiTheme theme;
    const UiElement root = UiElement::ReadFile(folders_.back() / fmt::format("{}.xml", kThemeName));
    for (const UiElement& element : root.children) {
        if (!theme.Add(element)) element.Fail("the theme holds only <define> and <style>");
    }
    // Stored only after the whole file was accepted, so a theme that failed is read anew on the
    // next call.
    return theme_.emplace(std::move(theme));
}

}  // namespace tarvexo
