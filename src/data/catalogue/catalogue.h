#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "data/catalogue/records.h"

namespace velmora {

/// The rows of one catalogue file, in the file's order. They are read once and stay where they are for good.
template <class Record>
class Catalogue {
public:
    static Catalogue& getInstance() {
        static Catalogue instance;
        return instance;
    }

    static std::string_view fileName();
    /// Whether the catalogue is loaded, now or before. A load that fails leaves it empty.
    bool loadJson();
    /// Why the last load failed, naming the file and, where one is at fault, the record and the member.
    const std::string& failure() const { return failure_; }
    /// Names a record of the catalogue for a message: its file and its place in it.
    std::string place(const Record& record) const;

    const std::vector<Record>& records() const { return records_; }

    /// The first record with this id (a number, or a StageId for stages and dungeons), or null.
    template <class Id>
    const Record* find(const Id& id) const {
        const auto found = std::ranges::find(records_, id, &Record::id);
        return found == records_.end() ? nullptr : &*found;
    }

private:
    Catalogue() = default;

    std::vector<Record> records_;
    bool loaded_ = false;
    std::string failure_;
};

/// For example `catalogue<EquipBase>().find(10001)`.
template <class Record>
const Catalogue<Record>& catalogue() {
    return Catalogue<Record>::getInstance();
}

/// The record of any kind of goods, or null.
const GoodsBase* findGoods(GoodsType type, int id);

// These give "" or 0 for goods that have no record.
std::string getGoodsName(GoodsType type, int id);
std::string getGoodsIconID(GoodsType type, int id);
int getGoodsGrade(GoodsType type, int id);

}  // namespace velmora
