// A read-only configuration table: a singleton whose rows are found by position, by id and, if it asks, by key.
//
//     struct CommonVO : BaseVO { float value = 0; };
//     TARVEXO_RECORD(CommonVO, (BaseVO), (value))
//     struct CommonVOModel final : BaseVOModel<CommonVOModel, CommonVO> {
//         CommonVOModel() : BaseVOModel("Common", "Common.xlsx", KeyIndex::Yes) {}
//     };
//
// Only that constructor instantiates the row's JSON reader, so defining it in a .cpp keeps the header cheap.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/core/app/singleton.h"
#include "framework/core/config/base_vo.h"

namespace tarvexo {

enum class KeyIndex { No, Yes };

// A row that cannot be read, by its place in the table from 0.
class TableRowError : public std::runtime_error {
public:
    TableRowError(std::size_t row, const std::string& what) : std::runtime_error(what), row(row) {}

    std::size_t row;
};

// The rows of a table, each read on its own so that a failure can name its row.
template <class V>
std::vector<V> ReadTableRows(const Json& rows) {
    std::vector<V> list;
    if (rows.IsNull()) return list;
    const Json::Array& items = rows.AsArray();
    list.reserve(items.size());
    for (std::size_t row = 0; row < items.size(); ++row) {
        try {
            list.push_back(FromJson<V>(items[row]));
        } catch (const JsonError& error) {
            throw TableRowError(row, error.what());
        }
    }
    return list;
}

// A table as the manager sees it, with everything that does not depend on the row type.
class IVOModel {
public:
    virtual ~IVOModel() = default;

    // Takes the rows from the bundle, then tells ConfigMgr that the table is complete or has failed.
    void Init();
    void ReleaseAsset();
    virtual void Dispose() = 0;

    // The table's name in the bundle.
    const std::string& VOName() const { return name_; }
    // The spreadsheet it was made from.
    const std::string& DescName() const { return description_; }
    static std::string FileName() { return "Config"; }
    bool HasKeyIndex() const { return keyIndex_ == KeyIndex::Yes; }

protected:
    static constexpr int kNoRow = -1;

    IVOModel(std::string name, std::string description, KeyIndex keyIndex);

    // Runs once the rows are indexed; a table of constants copies its cells here.
    virtual void InitVOStatic() {}
    virtual void CustomFormatData() {}
    virtual void CustomDispose() {}

    // Of two rows with the same id or key, the later wins.
    void IndexRow(BaseVO& row, int index);
    void ClearIndexes();
    int IndexOf(int id) const;
    int IndexOf(std::string_view key) const;
    // These throw, naming the table, when there is no such row.
    int RequireIndexOf(int id) const;
    int RequireIndexOf(std::string_view key) const;

private:
    // Null rows mean the table failed.
    void OnDataLoaded(const Json* rows);
    void ParseComplete();
    virtual void ReadRows(const Json& rows) = 0;

    std::string name_;
    std::string description_;
    KeyIndex keyIndex_;
    std::string assetPath;
    std::unordered_map<int, int> m_idDict;
    std::map<std::string, int, std::less<>> m_keyDict;
};

template <class M, class V>
class BaseVOModel : public Singleton<M>, public IVOModel {
public:
    using Row = V;

    // An empty row; the rows themselves come from the JSON reader.
    static V MakeVO() { return V{}; }

    // In data order; empty before the table has loaded.
    const std::vector<V>& GetList() const { return m_voList; }

    // Null when there is no such row.
    const V* GetVO(int id) const { return GetVOByIndex(IndexOf(id)); }
    const V* GetVO(std::string_view key) const { return GetVOByIndex(IndexOf(key)); }
    const V* GetVOByIndex(int index) const {
        return index >= 0 && index < std::ssize(m_voList) ? &m_voList[index] : nullptr;
    }

    // For a row that must be there; throws with the table's name when it is not.
    const V& RequireVO(int id) const { return m_voList[RequireIndexOf(id)]; }
    const V& RequireVO(std::string_view key) const { return m_voList[RequireIndexOf(key)]; }

    // Replaces the rows without running a hook.
    void SetRows(std::vector<V> rows) {
        ClearIndexes();
        m_voList = std::move(rows);
        for (int index = 0; index < std::ssize(m_voList); ++index) IndexRow(m_voList[index], index);
        for (V& row : m_voList) row.tableName = VOName();
    }

    void Dispose() override {
        CustomDispose();
        Singleton<M>::Dispose();
        SetRows({});
    }

protected:
    BaseVOModel(std::string name, std::string description, KeyIndex keyIndex = KeyIndex::No)
        : IVOModel(std::move(name), std::move(description), keyIndex), parse_(&ReadTableRows<V>) {}

private:
    void ReadRows(const Json& rows) override { SetRows(parse_(rows)); }

    std::vector<V> (*parse_)(const Json&);
    std::vector<V> m_voList;
};

}  // namespace tarvexo
