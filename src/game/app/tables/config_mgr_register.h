// Tells the configuration manager of every table, in the order in which they are parsed.
#pragma once

namespace tarvexo {

struct ConfigMgrRegister {
    static void AutoRegisterConfig();
};

}  // namespace tarvexo
