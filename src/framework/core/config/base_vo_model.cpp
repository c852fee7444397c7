/*
 * Loads one table from start to finish: Init fetches the JSON rows, OnDataLoaded has them read and
 * indexed and runs the hooks, and ConfigMgr hears of success or failure before Init returns. The
 * two dictionaries map an id or a key to a position in the row list, which the typed subclass
 * holds.
 */
#include "framework/core/config/base_vo_model.h"

#include <optional>
#include <stdexcept>

#include "framework/core/config/config_mgr.h"
#include "framework/core/config/json_config_parser.h"
#include "framework/core/debug/log_util.h"
#include "framework/res/res_mgr.h"
#include "runtime/io/text_format.h"

namespace tarvexo {

IVOModel::IVOModel(std::string name, std::string description, KeyIndex keyIndex)
    : name_(std::move(name)), description_(std::move(description)), keyIndex_(keyIndex) {}

void IVOModel::Init() {
    LogUtil::LogFormat("[Config]Parse: {0} - {1}", VOName(), DescName());
    assetPath = JsonConfigParser::BuiltInAssetPath();
    OnDataLoaded(JsonConfigParser::ParseConfig(VOName()));
}

void IVOModel::OnDataLoaded(const Json* rows) {
    std::string failure = "there is no such table in a bundle that can be read";
    std::optional<std::size_t> row;
    try {
        // A null pointer means failure, but a JSON null that is found under the table's name reads
        // as an empty table and succeeds.
        if (rows) {
            ReadRows(*rows);
            InitVOStatic();
            CustomFormatData();
            return ParseComplete();
        }
    } catch (const TableRowError& error) {
        row = error.row;
        failure = error.what();
    } catch (const std::exception& error) {
        failure = error.what();
    }
    // Built before OnConfigFailed, which may discard the downloaded bundle and with it the path
    // that PlaceOf names.
    const std::string message = Format("{0}: {1}", JsonConfigParser::PlaceOf(VOName(), row), failure);
    LogUtil::LogErrorFormat("[Config]Parse Failed: {0}", message);
    ConfigMgr::Instance().OnConfigFailed(message);
}

void IVOModel::ParseComplete() {
    ConfigMgr::Instance().OnOnceConfigComplete();
}

void IVOModel::ReleaseAsset() {
    ResMgr::Instance().Unload(assetPath);
}

void IVOModel::IndexRow(BaseVO& row, int index) {
    row.index = index;
    // If rows 0 and 2 both have id 7, IndexOf(7) gives 2, while row 0 stays in the list and can be
    // reached by position.
    m_idDict[row.id] = index;
    if (HasKeyIndex() && row.key) m_keyDict[*row.key] = index;
}

void IVOModel::ClearIndexes() {
    m_idDict.clear();
    m_keyDict.clear();
}

int IVOModel::IndexOf(int id) const {
    const auto entry = m_idDict.find(id);
    return entry == m_idDict.end() ? kNoRow : entry->second;
}

int IVOModel::IndexOf(std::string_view key) const {
    const auto entry = m_keyDict.find(key);
    return entry == m_keyDict.end() ? kNoRow : entry->second;
}

int IVOModel::RequireIndexOf(int id) const {
    const int index = IndexOf(id);
    if (index == kNoRow) throw std::out_of_range(Format("The table {0} has no row with id {1}", VOName(), id));
    return index;
}

int IVOModel::RequireIndexOf(std::string_view key) const {
    const int index = IndexOf(key);
    if (index == kNoRow) throw std::out_of_range(Format("The table {0} has no row with key \"{1}\"", VOName(), key));
    return index;
}

}  // namespace tarvexo
