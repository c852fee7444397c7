// Which bundle an asset path belongs to: its top folder picks a packing rule, and the rule gives the name.
#pragma once

#include <map>
#include <string>

namespace tarvexo {

enum class ABBuildPakType {
    OneShared = 0,
    Single_Group = 1,
    Multi_Group = 2,
    Alone_ObjPath = 3,
    Alone_SecFolderPath = 4
};

struct ABPakConst {
    // Builds the two tables.
    static void Init();

    static constexpr const char* Anim = "Anim/";
    static constexpr const char* Atlas = "Atlas/";
    static constexpr const char* Audio = "Audio/";
    static constexpr const char* Data = "Data/";
    static constexpr const char* DynamicFont = "DynamicFont/";
    static constexpr const char* Effect = "Effect/";
    static constexpr const char* Frames = "Frames/";
    static constexpr const char* Module = "Module/";
    static constexpr const char* Prefab = "Prefab/";
    static constexpr const char* Skeleton = "Skeleton/";
    static constexpr const char* Sprite = "Sprite/";
    static constexpr const char* Texture = "Texture/";
    static constexpr const char* Video = "Video/";
    static constexpr const char* Shader = "Shader/";
    static constexpr const char* Material = "Material/";
    static constexpr const char* StaticFont = "StaticFont/";
    static constexpr const char* EffectLib = "EffectLib/";

    static inline std::map<std::string, ABBuildPakType> PakTypeDic;
    static inline std::map<std::string, std::string> OneSharedPakDic;
};

struct ABPakUtil {
    // "Prefab/Main/Button" gives "Prefab/Main.bytes". Throws for a top folder without a rule.
    static std::string GetABPak(const std::string& assetPath);
    // Up to and including the first "/".
    static std::string GetAssetConstPath(const std::string& assetPath);
    static ABBuildPakType GetABBuildPakType(const std::string& topFolder);

    // The name under each rule, without the extension.
    static std::string GetABOneSharedPak(const std::string& topFolder);
    static std::string GetABSingleGroupPak(const std::string& topFolder);
    static std::string GetABMultiGroupPak(const std::string& topFolder, const std::string& assetPath);
    static std::string GetABAloneObjPathPak(const std::string& assetPath) { return assetPath; }
    static std::string GetABAloneSecFolderPathPak(const std::string& assetPath) { return assetPath; }
};

}  // namespace tarvexo
