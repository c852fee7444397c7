/*
 * Keeps one registry of packages, items by URL and classes by URL, and turns a URL into a built
 * widget. Creation runs through FindItem, which adds the named package on demand, to
 * WidgetBuilder::Build, which comes back here for the registered class and for nested components.
 * Classes outlive RemoveAll, which drops only packages and items.
 */
#include "runtime/toolkit/ui_package.h"

#include <map>

#include "runtime/io/asset_paths.h"
#include "runtime/toolkit/format/package_reader.h"
#include "runtime/toolkit/widget_builder.h"

namespace tarvexo {
namespace {

struct Registry {
    PackageReader reader{AssetDir() / "ui"};
    std::map<std::string, UiPackage, std::less<>> packages;
    std::map<std::string, std::shared_ptr<const ItemDesc>, std::less<>> itemsByUrl;
    std::map<std::string, UiPackage::Factory, std::less<>> classes;
};

// Built at the first call, so a class registered during static initialisation already finds it.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

const UiPackage& UiPackage::Add(std::string_view path) {
    constexpr std::string_view kFolder = "UI/";
    const std::string name(path.starts_with(kFolder) ? path.substr(kFolder.size()) : path);
    // "UI/Main" and "Main" both arrive here as "Main" and give the same object, without a second
    // read.
    if (const UiPackage* known = Find(name)) return *known;

    Registry& registry = TheRegistry();
    const auto description = registry.reader.Read(name);
    for (const ItemDesc& item : description->items) {
        // Points at one item but shares ownership of the whole description, so an item still held
        // keeps its package's data alive after RemoveAll.
        const std::shared_ptr<const ItemDesc> shared(description, &item);
        registry.itemsByUrl[item.url] = shared;
        registry.itemsByUrl[ItemName{name, item.name}.Url()] = shared;
    }
    // Map nodes do not move, so this reference lasts until RemoveAll, whatever is added later.
    return registry.packages.emplace(name, UiPackage(description)).first->second;
}

const UiPackage* UiPackage::Find(std::string_view name) {
    const auto& packages = TheRegistry().packages;
    const auto found = packages.find(name);
    return found == packages.end() ? nullptr : &found->second;
}

void UiPackage::RemoveAll() {
    TheRegistry().packages.clear();
    TheRegistry().itemsByUrl.clear();
}

void UiPackage::AddFolder(const std::filesystem::path& folder) {
    TheRegistry().reader.AddFolder(folder);
}

std::vector<std::string> UiPackage::AvailableNames() {
    return TheRegistry().reader.Names();
}

std::shared_ptr<const ItemDesc> UiPackage::FindItem(std::string_view url) {
    Registry& registry = TheRegistry();
    const auto name = ItemName::FromUrl(url);
    // Only a URL that yields a package name can load one. Asking Exists first makes an unknown
    // package end in null.
    if (name && !Find(name->package) && registry.reader.Exists(name->package)) Add(name->package);
    const auto found = registry.itemsByUrl.find(url);
    return found == registry.itemsByUrl.end() ? nullptr : found->second;
}

std::string UiPackage::ItemUrl(std::string_view package, std::string_view item) {
    const auto found = FindItem(ItemName{std::string(package), std::string(item)}.Url());
    return found ? found->url : std::string();
}

std::unique_ptr<Panel> UiPackage::CreateObject(std::string_view package, std::string_view component) {
    // Takes the name from the added package, so a "UI/" prefix does not get into the URL.
    return CreateObjectFromUrl(ItemName{Add(package).Name(), std::string(component)}.Url());
}

std::unique_ptr<Panel> UiPackage::CreateObjectFromUrl(std::string_view url) {
    const auto item = FindItem(url);
    if (!item || !item->component) throw PackageError(std::string(url), "there is no such component");
    return WidgetBuilder::Build(*item);
}

void UiPackage::RegisterClass(std::string_view url, Factory factory) {
    TheRegistry().classes.insert_or_assign(std::string(url), factory);
}

UiPackage::Factory UiPackage::FindClass(std::string_view url) {
    const auto& classes = TheRegistry().classes;
    const auto found = classes.find(url);
    return found == classes.end() ? nullptr : found->second;
}

const std::string& UiPackage::Name() const {
    return description_->name;
}

}  // namespace tarvexo
