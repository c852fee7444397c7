// Cash-outs of the cash-card balance.
#pragma once

#include "server/service/request.h"

namespace tarvexo {
struct C2S_update_spec_coin_data;
}

namespace tarvexo::server {

// The client debits the whole balance itself once its cash-out is answered, but the server has taken it already. True
// when `data` is that debit, which is then no longer due and must change nothing: the debit under the id that the
// cash-out named, or, for a cash-out that named none, the next debit of its amount.
bool TakeCashOutDebit(Request& request, const C2S_update_spec_coin_data& data);

}  // namespace tarvexo::server
