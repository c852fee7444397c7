// A loaded UI package (assets/ui/<Name>.xml, see docs/ui.md), the set of loaded packages, and the registry that says
// which class a component's URL makes. Whatever cannot be read or found throws PackageError.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/toolkit/widgets/panel.h"

namespace tarvexo {

struct ItemDesc;
struct PackageDesc;

class UiPackage {
public:
    using Factory = std::unique_ptr<Panel> (*)();

    // `path` is the package's name, with or without "UI/" before it. Adding it again changes nothing.
    static const UiPackage& Add(std::string_view path);
    // Null unless it has been added.
    static const UiPackage* Find(std::string_view name);
    // Widgets that exist stay whole.
    static void RemoveAll();
    // Another folder of packages, searched before assets/ui/.
    static void AddFolder(const std::filesystem::path& folder);
    // Of every package that could be added.
    static std::vector<std::string> AvailableNames();

    // Whatever names a package adds it if need be. Empty when there is no such package or item.
    static std::string ItemUrl(std::string_view package, std::string_view item);
    // The component as an object of its registered class, or else of the toolkit's class for its kind.
    static std::unique_ptr<Panel> CreateObject(std::string_view package, std::string_view component);
    static std::unique_ptr<Panel> CreateObjectFromUrl(std::string_view url);
    // For a generated CreateInstance, which has registered T.
    template <typename T>
    static std::unique_ptr<T> CreateAs(std::string_view package, std::string_view component) {
        return std::unique_ptr<T>(static_cast<T*>(CreateObject(package, component).release()));
    }

    static void RegisterClass(std::string_view url, Factory factory);
    template <typename T>
    static void RegisterClass() {
        RegisterClass(T::URL, []() -> std::unique_ptr<Panel> { return std::make_unique<T>(); });
    }

    explicit UiPackage(std::shared_ptr<const PackageDesc> description) : description_(std::move(description)) {}
    const std::string& Name() const;
    const PackageDesc& Description() const { return *description_; }

    // By "ui://Package/name", or by the URL that an item of an added package states. Null when there is none.
    static std::shared_ptr<const ItemDesc> FindItem(std::string_view url);
    // Null when no class is registered.
    static Factory FindClass(std::string_view url);

private:
    std::shared_ptr<const PackageDesc> description_;
};

}  // namespace tarvexo
