// Declares to the framework everything that it is to run. The lists are made anew at every start and restart, and the
// order of each matters.
#pragma once

namespace tarvexo {

// Managers, scenes, tables, messages, modules and UI packages.
struct AppBaseRegister {
    static void Register(bool isNewInstall);
    // Everything but the managers, in dependency order.
    static void AutoRegister(bool isNewInstall);
};

// The game's own assets and settings.
struct AppRegister {
    static void Register();
    static void CustomRegister();
};

struct SceneMgrRegister {
    static void AutoRegisterScene(bool isNewInstall);
};

struct ModuleMgrRegister {
    static void AutoRegisterModel();
    static void AutoRegisterCtrl();
    static void AutoRegisterUICtrl();
};

struct UIMgrRegister {
    static void AutoRegisterBinder();
    static void AutoRegisterCommonPackage();
};

}  // namespace tarvexo
