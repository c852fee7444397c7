/*
 * Turns an asset path into a bundle file name in three steps: cut off the top folder, look up its
 * packing rule, build the name by that rule. ABPakConst::Init must have filled the tables first,
 * since with empty ones every lookup throws.
 */
#include "framework/res/bundles/ab_pak.h"

#include <stdexcept>

#include "framework/core/app/app_const.h"

namespace tarvexo {

void ABPakConst::Init() {
    // Keys keep their trailing slash, because GetAssetConstPath returns the folder with it.
    const auto pack = [](ABBuildPakType rule, std::initializer_list<const char*> folders) {
        for (const char* folder : folders) PakTypeDic[folder] = rule;
    };
    pack(ABBuildPakType::OneShared, {Shader, Material, StaticFont, EffectLib});
    pack(ABBuildPakType::Single_Group, {DynamicFont});
    pack(ABBuildPakType::Multi_Group, {Anim, Atlas, Data, Module, Prefab});
    pack(ABBuildPakType::Alone_ObjPath, {Audio, Sprite, Texture, Video});
    pack(ABBuildPakType::Alone_SecFolderPath, {Effect, Frames, Skeleton});

    // Each folder packed as OneShared needs an entry here as well, or GetABOneSharedPak throws
    // from at().
    for (const char* folder : {Shader, Material, StaticFont}) OneSharedPakDic[folder] = "shared/staticshared";
    OneSharedPakDic[EffectLib] = "shared/effectlibshared";
}

std::string ABPakUtil::GetABPak(const std::string& assetPath) {
    const std::string topFolder = GetAssetConstPath(assetPath);
    std::string name;
    switch (GetABBuildPakType(topFolder)) {
        case ABBuildPakType::OneShared:
            name = GetABOneSharedPak(topFolder);
            break;
        case ABBuildPakType::Single_Group:
            name = GetABSingleGroupPak(topFolder);
            break;
        case ABBuildPakType::Multi_Group:
            name = GetABMultiGroupPak(topFolder, assetPath);
            break;
        case ABBuildPakType::Alone_ObjPath:
            name = GetABAloneObjPathPak(assetPath);
            break;
        case ABBuildPakType::Alone_SecFolderPath:
            name = GetABAloneSecFolderPathPak(assetPath);
            break;
    }
    return name + AppConst::ABExtName;
}

std::string ABPakUtil::GetAssetConstPath(const std::string& assetPath) {
    // For a path without a slash, npos + 1 wraps to 0 and the result is empty, which has no rule
    // and so throws in GetABBuildPakType.
    return assetPath.substr(0, assetPath.find('/') + 1);
}

ABBuildPakType ABPakUtil::GetABBuildPakType(const std::string& topFolder) {
    const auto rule = ABPakConst::PakTypeDic.find(topFolder);
    if (rule == ABPakConst::PakTypeDic.end()) throw std::out_of_range("no bundle holds the folder '" + topFolder + "'");
    return rule->second;
}

std::string ABPakUtil::GetABOneSharedPak(const std::string& topFolder) {
    return ABPakConst::OneSharedPakDic.at(topFolder);
}

std::string ABPakUtil::GetABSingleGroupPak(const std::string& topFolder) {
    // The folder name doubles as the file name: "DynamicFont/" gives "DynamicFont/DynamicFont".
    return topFolder + topFolder.substr(0, topFolder.find('/'));
}

std::string ABPakUtil::GetABMultiGroupPak(const std::string& topFolder, const std::string& assetPath) {
    // The search starts behind the top folder's slash, so it finds the second one. "Data/Items"
    // has none, and the whole path becomes the name.
    return assetPath.substr(0, assetPath.find('/', topFolder.size()));
}

}  // namespace tarvexo
