// The main list of messages that the game sends and reads. It runs at start-up, before the connection is opened.
#pragma once

namespace tarvexo {

struct WSNetMgrRegister {
    static void AutoRegisterProtoType();
};

}  // namespace tarvexo
