// The one owner of the player record and of the two balances that the server reports. Every write raises a change
// event on the PreferencesDispatcher of its type and goes to the server with the next batch, or with its claim's change
// (see Claim). The record holds its defaults until CtrlMsg::Preferences_Inited, and then what the server holds, over
// which the outbox's writes that continue the server's versions show.
//
// What the server has not yet taken lives in the Outbox, in the data folder: the record's writes that it has not
// answered, and every change of credit or special coin, which its OutboxSender sends whenever the link is up and
// logged in, and again after every login. A change carries an id that the server applies once, and leaves the outbox
// when the server answers that it applied or refused it; a batch leaves on its own answer. So a reward once granted is
// paid once, and its mark kept, whatever happens to the link or to the game meanwhile.
//
//     prefs.SetLevel(prefs.Level() + 1);   // an unchanged value costs nothing
//     prefs.Skins().push_back(id);         // a collection is changed in place,
//     prefs.SaveSkins();                   // then saved
//
// The fields and their accessor names are listed in player_record_fields.h.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/app/base_mgr.h"
#include "framework/core/event/subscriber.h"
#include "framework/core/util/big_integer.h"
#include "game/app/prefs/outbox_sender.h"
#include "game/app/prefs/preferences.h"

namespace tarvexo {

struct BaseVO;
class BaseS2CJsonProto;
struct C2S_update_spec_coin_data;
struct S2C_info;
struct S2C_update_credit;
struct S2C_update_usd;
class TimerInfo;

struct PreferencesConst {
    static constexpr float AutoDelaySaveTimeInterval = 5;  // seconds
};

class PreferencesMgr final : public BaseMgr<PreferencesMgr>, private Subscriber {
public:
    static constexpr float AutoDelaySaveTimeInterval = PreferencesConst::AutoDelaySaveTimeInterval;

    PreferencesMgr();
    ~PreferencesMgr() override;

    void Init() override;
    void StartUp() override;
    void DisposeBefore() override;
    void Dispose() override;

    // Takes the record and the balances of the login reply, then sends Preferences_Inited.
    void InitPreferences();
    const Preferences& Record() const { return preferences; }
    // Sends what has changed now instead of with the next timed batch.
    void ImmediatelySendSave() { OnAutoDelaySave(); }

#define TARVEXO_VALUE(Type, key, Name, initial) \
    const PlainOf<Type>& Name() const {         \
        return Plain(preferences.key);          \
    }                                           \
    void Set##Name(PlainOf<Type> value);
#define TARVEXO_COLLECTION(Type, key, Name)    \
    PlainOf<Type>& Name() {                    \
        return Plain(preferences.key);         \
    }                                          \
    void Set##Name(PlainOf<Type> replacement); \
    void Save##Name();
#define TARVEXO_BIG_NUMBER(key, Name) \
    BigInteger Name() const;          \
    void Set##Name(const BigInteger& value);
    TARVEXO_PLAYER_RECORD_FIELDS(TARVEXO_VALUE, TARVEXO_COLLECTION, TARVEXO_BIG_NUMBER)
#undef TARVEXO_VALUE
#undef TARVEXO_COLLECTION
#undef TARVEXO_BIG_NUMBER

    // Requests to change a balance. Each names the table cell (row `vo`, column `fieldName`) that justifies it; the
    // balance itself only changes when the server answers. A gain is always taken into the outbox and reaches the
    // server once; a spend (a change below 0) is refused while the client is not logged in, since nothing may be
    // bought on credit. True when taken.
    bool SaveCredit(int change, const BaseVO& vo, const std::string& fieldName);
    bool SavePPSpecCoin(float change, const BaseVO& vo, const std::string& fieldName);
    bool SaveSpecCoin(C2S_update_spec_coin_data change);
    // Not kept: the server offers no dollar balance of its own. True when the request left.
    bool SaveUSD(float change, const BaseVO& vo, const std::string& fieldName, const BaseVO& limitVo,
                 const std::string& limitFieldName);
    bool UnsafeSaveCredit(int change, const BaseVO& vo);
    const Outbox& PendingChanges() const {
        return sender->Pending();
    }

    // While one lives, the record's queued keys and the balance changes are only kept in memory; when the last ends,
    // they are written to the outbox at once and then sent. The record keys written while it lived travel as the marks
    // of the first change that it posted (reserved or not), which the server stores in the transaction that applies
    // the change: so the server holds a claim's marks exactly when it has paid it, and a reward once taken is never
    // offered again. A claim that posts no change sends its keys in a batch.
    //
    // A claim whose reward is record keys of its own, such as fragments, shown at once and counted by a fly-in, keeps
    // them reserved with its marks: the keys written while it lives, reward and marks alike, are one reserved write in
    // the outbox from its end on, which leaves whole at Release of `keptInto`, or at the next start when this run ends
    // before. So the server never holds the marks without the reward. A claim that posts a change carries them as its
    // marks instead.
    //
    //     { const PreferencesMgr::Claim claim(ticket); MarkClaimed(); prefs.SetIphoneValue(after); }
    //     ... fly-in ...
    //     prefs.Release(ticket);
    class Claim {
    public:
        Claim();
        explicit Claim(ReservedChanges& keptInto);
        ~Claim();
        Claim(const Claim&) = delete;
        Claim& operator=(const Claim&) = delete;
    };
    // A claim that is marked before its fly-in and paid at the end of it. The changes taken while a Reserving lives are
    // kept in the outbox from then on, with the claim's record keys when both happen in one Claim, but do not leave
    // yet, though each has the id that it will leave with. At the end of the fly-in, Release sends them as they are; or
    // the changes taken while a Releasing lives replace them, in order, with their own data under the reserved ids, and
    // what is left reserved is sent when it ends. A reserved change that a run left behind, killed or quit before the
    // end, is sent at the next start's login, since its claim was marked.
    //
    //     { const PreferencesMgr::Claim claim; MarkClaimed(); const PreferencesMgr::Reserving r(ticket); Pay(); }
    //     ... fly-in ...
    //     { const PreferencesMgr::Releasing r(ticket); Pay(); }  // what leaves is what Pay sent before
    //
    // A change reserved with an `id` of the caller's making, which the server takes once like any other, and with what
    // it `awaits`, waits for its caller to Release or Drop it, also after a restart: it pays a claim that only the
    // server marks, so only the server can tell whether it is due.
    class Reserving {
    public:
        explicit Reserving(ReservedChanges& into, std::string id = {}, std::string awaits = {});
        ~Reserving();
        Reserving(const Reserving&) = delete;
        Reserving& operator=(const Reserving&) = delete;

    private:
        OutboxSender::Reservation outer;
    };
    class Releasing {
    public:
        explicit Releasing(ReservedChanges& ticket);
        ~Releasing();
        Releasing(const Releasing&) = delete;
        Releasing& operator=(const Releasing&) = delete;

    private:
        ReservedChanges* outer;
    };
    void Release(ReservedChanges& ticket);
    // Gives the reserved changes up; one under a place of a stream leaves as that place's closing (Outbox::Close). A
    // claim's reserved keys are not given up: they leave at the next start.
    void Drop(ReservedChanges& ticket);
    // The server has marked the claim: the changes no longer await anything, and are released at the next start if
    // this run ends before they are.
    void Settle(const ReservedChanges& ticket);
    // The reserved changes that await `what`.
    ReservedChanges Awaiting(const std::string& what) const;

    // A cell as a request's `conf_pos`, [table, row index, column], and as its `from`, the three joined by "_".
    static Json GetConfigPos(const BaseVO& vo, const std::string& fieldName);
    static std::string GetConfigFrom(const BaseVO& vo, const std::string& fieldName);

    // Take a balance from the server and announce it on ModelDispatcher.
    void UpdateCredit(int value);
    void UpdateUSD(double value);
    void UpdateCASH_P(float value);

    int credit = 0;  // diamonds
    double USD = 0;

private:
    template <class T>
    void Write(const char* key, T& field, T value);
    template <class T>
    void Write(const char* key, Nullable<T>& field, T value);
    void WriteBigNumber(const char* key, std::string& field, const BigInteger& value);
    void SaveCollection(const char* key);
    void Queue(std::string_view key);
    void OnAutoDelaySave();
    // Writes the keys written since with their values to the outbox.
    void KeepQueuedKeys();
    // The record keys whose value is now the server's.
    void ShowServerValues(const Json::Object& values);
    void TakeRecordAnswer(const BaseS2CJsonProto& message);
    bool Post(const char* type, Json data, bool isSpend);
    void OnLoggedIn();
    void TakeAnswer(const BaseS2CJsonProto& message);

    void OnInfoResp(const S2C_info& message);
    void OnCreditUpdate(const S2C_update_credit& message);
    void OnUSDUpdate(const S2C_update_usd& message);
    // Leaving the game saves at once.
    void OnClickKeyCode() {
        OnAutoDelaySave();
    }

    Preferences preferences;
    // The keys written and not yet in the outbox, each once; and those written in the claim being made.
    std::vector<std::string_view> autoDelaySaveList;
    std::vector<std::string> claimKeys;
    std::shared_ptr<TimerInfo> autoDelaySaveTimer;
    std::unique_ptr<OutboxSender> sender;
    // Whether the record of the login is in: what is written before is written over defaults and never leaves.
    bool isRecordTaken = false;
    // A batch that fell due during a Claim.
    bool isBatchDue = false;
};

}  // namespace tarvexo
