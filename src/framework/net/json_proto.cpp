/*
 * Hands outgoing messages to the connection manager, and reports a listener that takes the wrong
 * message class as a logic error.
 */
#include "framework/net/json_proto.h"

#include <stdexcept>

#include "framework/net/ws_net_mgr.h"

namespace tarvexo {

bool BaseC2SJsonProto::Send() const {
    return WSNetMgr::Instance().Send(*this);
}

void BaseS2CJsonProto::ThrowWrongClass(const char* wanted) const {
    throw std::logic_error("a listener of " + type + " takes " + wanted);
}

}  // namespace tarvexo
