// The last ten scores that each server address has earned, kept in the device settings across runs.
#pragma once

#include <string>
#include <vector>

#include "runtime/io/ordered_map.h"

namespace tarvexo {

// An address's scores are numbered from 1 in the order they were added.
struct ConnectionData {
    int GetWeight() const;

    std::string url;
    int idx = 0;            // how many have been dropped from the front
    std::vector<int> sort;  // oldest first
};

class AddressScores {
public:
    static constexpr const char* PrefsKey = "WSNetProxyMgr_UrlsWeight";
    static constexpr int CacheDataCnt = 10;
    static constexpr int kNoNumber = -1;

    // A stored record that cannot be read is logged, and gives an empty table.
    static AddressScores Load();

    // Starts the address's history if need be, and gives the score's number. Does not save.
    int AddData(const std::string& url, int value);
    // Changes the score of that number, or adds one for kNoNumber, and saves. Ignores an address without a history.
    void SetWeight(int number, const std::string& url, int value);

    // Best sum first. Equal sums do not keep their order: an address that is swapped back lands behind its equals.
    std::vector<std::string> Ranked(std::vector<std::string> urls) const;
    void LogDatas() const;

private:
    int WeightOf(const std::string& url) const;
    void Save() const;

    OrderedMap<std::string, ConnectionData> datas;
};

}  // namespace tarvexo
