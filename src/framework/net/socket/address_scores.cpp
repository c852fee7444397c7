/*
 * Keeps, for each server address, a window of its latest scores and turns their sums into an order
 * of preference. Load fills the table from JSON in the settings and SetWeight writes it back,
 * while AddData changes only memory. The number that AddData returns stays good while older scores
 * drop out, because idx counts the dropped ones.
 */
#include "framework/net/socket/address_scores.h"

#include <algorithm>
#include <numeric>

#include "framework/core/debug/log_util.h"
#include "runtime/engine/settings.h"
#include "runtime/io/json_record.h"
#include "runtime/io/text_format.h"

namespace tarvexo {

TARVEXO_RECORD(ConnectionData, (), (url, idx, sort))

int ConnectionData::GetWeight() const {
    return std::accumulate(sort.begin(), sort.end(), 0);
}

AddressScores AddressScores::Load() {
    AddressScores scores;
    const std::string stored = Settings::GetString(PrefsKey);
    try {
        if (!stored.empty()) scores.datas = FromJsonText<decltype(datas)>(stored);
    } catch (const JsonError& error) {
        LogUtil::LogError(Format("加载连接数据出错:{0}", error.what()));
    }
    return scores;
}

int AddressScores::AddData(const std::string& url, int value) {
    ConnectionData& data = datas[url];
    data.url = url;
    data.sort.push_back(value);
    // The eleventh score drops the first: idx becomes 1, ten scores stay, and the number returned
    // is 1 + 10 = 11.
    if (std::ssize(data.sort) > CacheDataCnt) {
        data.sort.erase(data.sort.begin());
        ++data.idx;
    }
    return data.idx + static_cast<int>(data.sort.size());
}

void AddressScores::SetWeight(int number, const std::string& url, int value) {
    ConnectionData* data = datas.Find(url);
    if (!data) return;

    // With idx 2, number 5 is place 5 - 3 = 2, the third score kept, while number 2 gives -1 and
    // has been dropped.
    const int place = number - (data->idx + 1);
    // Tested before the range, as kNoNumber gives a negative place too.
    if (number < 0) {
        LogUtil::Log(Format("新增分值:{0},{1}", url, value));
        AddData(url, value);
    } else if (place < 0 || place >= std::ssize(data->sort)) {
        LogUtil::Log(Format("设置分值竟然不在范围内 idx:{0}", place));
    } else if (data->sort[place] == value) {
        return;
    } else {
        data->sort[place] = value;
        LogUtil::Log(Format("设置分值,url:{0},weight:{1},{1}idx:{2},count:{3}", url, value, place, data->sort.size()));
    }
    Save();
}

std::vector<std::string> AddressScores::Ranked(std::vector<std::string> urls) const {
    const auto weight = [this](const std::string& url) { return WeightOf(url); };
    // A selection sort by swaps. An address without a history weighs 0, so it goes ahead of one
    // whose sum is negative.
    for (auto place = urls.begin(); place != urls.end(); ++place) {
        std::iter_swap(place, std::ranges::max_element(place, urls.end(), {}, weight));
    }
    return urls;
}

void AddressScores::LogDatas() const {
    for (const auto& [url, data] : datas) {
        LogUtil::Log(Format("[WSNetProxyMgr]Url:{0} StartIdx:{1} Count:{2}", url, data.idx, data.sort.size()));
        std::string line = "[WSNetProxyMgr]SortValue:";
        for (const int score : data.sort) line += " " + ToText(score);
        LogUtil::Log(line);
    }
}

int AddressScores::WeightOf(const std::string& url) const {
    const ConnectionData* data = datas.Find(url);
    return data ? data->GetWeight() : 0;
}

void AddressScores::Save() const {
    const std::string json = ToJsonText(datas);
    LogUtil::Log("保存:" + json);
    Settings::SetString(PrefsKey, json);
}

}  // namespace tarvexo
