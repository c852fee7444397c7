/*
 * Supplies the definitions that the header's extern template declaration leaves out elsewhere.
 */
#include "framework/core/event/listener_table.h"

namespace tarvexo {

template class ListenerChains<MsgId, const Payload&>;

}  // namespace tarvexo
