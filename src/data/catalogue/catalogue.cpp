/*
 * Loads the JSON catalogues and looks up goods in four of them by kind and id. loadJson() reads a
 * file and passes its text to readRecords(), which parses it, checks the kind of its root and has
 * readRecord() fill one record for each row. Any fault on the way is thrown as a PackError, which
 * loadJson() turns into a kept message and a false result. The lookups at the end find nothing in
 * a catalogue that has not been loaded.
 */
#include "data/catalogue/catalogue.h"

#include "data/catalogue/record_reader.h"
#include "engine/core/files.h"
#include "engine/core/log.h"

namespace velmora {
namespace {

// What differs between the catalogues. A new record type needs a specialization of `kSource`, a
// readRecord() overload and an instantiation below.
struct Source {
    std::string_view file;
    std::string_view failure;  ///< The debug log's line when the file cannot be used.
    // Completes the message "the whole is not ..."; only the stories override it.
    std::string_view shape = "a list of records";
};

// clang-format off
template <class Record> constexpr Source kSource{};
template <> constexpr Source kSource<HeroBase>{"hero.json", "hero.json -> err!"};
template <> constexpr Source kSource<SkillBase>{"skill.json", "skill.json -> err!"};
template <> constexpr Source kSource<EnemyBase>{"enemy.json", "enemy.json -> err!"};
template <> constexpr Source kSource<BossBase>{"enemyboss.json", "boss.json -> err!"};
template <> constexpr Source kSource<EquipBase>{"equip.json", "equip.json -> err!"};
template <> constexpr Source kSource<ItemBase>{"item.json", "item.json -> err!"};
template <> constexpr Source kSource<GemBase>{"gem.json", "gem.json -> err!"};
template <> constexpr Source kSource<ChipBase>{"chip.json", "chip.json -> err!"};
template <> constexpr Source kSource<DropBase>{"drop.json", "drop.json -> err!"};
template <> constexpr Source kSource<WeaponEffectBase>{"weaponEffect.json", "weaponEffect.json-> err!"};
template <> constexpr Source kSource<WorldMapBase>{"worldmap.json", "worldmap -> err!"};
template <> constexpr Source kSource<MissionBase>{"mission.json", "mission.json -> err!"};
template <> constexpr Source kSource<DungeonsBase>{"dungeons.json", "dungeons -> err!"};
template <> constexpr Source kSource<ChallengeDungeonsBase>{"bossrush.json", "dungeons -> err!"};
template <> constexpr Source kSource<PlotBase>{"plot.json", "plot.json -> err!", "an object of stories"};
// clang-format on

/// Null when the root is not of the kind that this catalogue has.
template <class Record>
const auto* rowsOf(const Json& root) {
    // The two branches return pointers of different types, so the choice has to be made at compile
    // time for `auto` to be deduced.
    if constexpr (std::is_same_v<Record, PlotBase>) {
        return root.isObject() ? &root.members() : nullptr;
    } else {
        return root.isArray() ? &root.items() : nullptr;
    }
}

// Messages count from one: index 0 is "record 1".
std::string placeOf(const std::string& path, std::size_t index) {
    return fmt::format("{}, record {}", path, index + 1);
}

std::string placeOf(const std::string& path, const Json::Member& story) {
    return fmt::format("{}, story \"{}\"", path, story.key);
}

/// The records of the file's text, which must all be sound.
template <class Record>
std::vector<Record> readRecords(const std::string& path, std::string_view text) {
    std::string error;
    const auto root = Json::parse(text, &error);
    if (!root) throw PackError(fmt::format("{}: malformed JSON {}", path, error));
    // `rows` points into `root`, which has to live until the loop is done.
    const auto* rows = rowsOf<Record>(*root);
    if (!rows) throw PackError(fmt::format("{}: the whole is not {}", path, kSource<Record>.shape));
    // Created at full size, so that each row fills the record at its own index. place() relies on
    // this match between position and row.
    std::vector<Record> records(rows->size());
    for (std::size_t i = 0; i < rows->size(); ++i) {
        const auto& row = (*rows)[i];
        if constexpr (std::is_same_v<Record, PlotBase>) {
            readRecord(row, placeOf(path, row), records[i]);
        } else {
            readRecord(row, placeOf(path, i), records[i]);
        }
    }
    return records;
}

}  // namespace

template <class Record>
std::string_view Catalogue<Record>::fileName() {
    return kSource<Record>.file;
}

template <class Record>
std::string Catalogue<Record>::place(const Record& record) const {
    // Works out the index from the address, so `record` must be the element inside this catalogue
    // and not a copy.
    return placeOf(assetPath(fileName()), static_cast<std::size_t>(&record - records_.data()));
}

// The game cannot do without any catalogue, and one that is only partly sound would stall it far from here, so the
// first fault empties the catalogue and is kept for the message that stops the start.
template <class Record>
bool Catalogue<Record>::loadJson() {
    // Reading again would replace the records to which others, such as Property, hold pointers.
    if (loaded_) return true;
    const std::string path = assetPath(fileName());
    const auto text = readFile(path);
    if (!text) {
        failure_ = fmt::format("{} {}", path, fileExists(path) ? "cannot be read" : "is missing");
        return false;
    }
    try {
        // The assignment happens only after every row has been read, so a throw leaves `records_`
        // empty and not half filled.
        records_ = readRecords<Record>(path, *text);
    } catch (const PackError& fault) {
        logDebug("{}", kSource<Record>.failure);
        failure_ = fault.what();
        return false;
    }
    // Drops the message of an earlier attempt that failed.
    failure_.clear();
    loaded_ = true;
    return true;
}

// The member templates are defined in this source file, so other files can link only against the
// types instantiated here.
template class Catalogue<HeroBase>;
template class Catalogue<SkillBase>;
template class Catalogue<EnemyBase>;
template class Catalogue<BossBase>;
template class Catalogue<EquipBase>;
template class Catalogue<ItemBase>;
template class Catalogue<GemBase>;
template class Catalogue<ChipBase>;
template class Catalogue<DropBase>;
template class Catalogue<WeaponEffectBase>;
template class Catalogue<WorldMapBase>;
template class Catalogue<MissionBase>;
template class Catalogue<DungeonsBase>;
template class Catalogue<ChallengeDungeonsBase>;
template class Catalogue<PlotBase>;

// The kind selects the catalogue, so an id means something only together with its kind. Kinds
// without a case give null, as unknown ids do.
const GoodsBase* findGoods(GoodsType type, int id) {
    switch (type) {
        case GoodsType::Equip: return catalogue<EquipBase>().find(id);
        case GoodsType::Gem: return catalogue<GemBase>().find(id);
        case GoodsType::Item: return catalogue<ItemBase>().find(id);
        case GoodsType::Chip: return catalogue<ChipBase>().find(id);
        default: return nullptr;
    }
}

std::string getGoodsName(GoodsType type, int id) {
    const GoodsBase* goods = findGoods(type, id);
    return goods ? goods->name : "";
}

std::string getGoodsIconID(GoodsType type, int id) {
    const GoodsBase* goods = findGoods(type, id);
    return goods ? goods->iconId : "";
}

// 0 is also a valid grade, so it does not prove that the record is missing; findGoods() tells the
// two apart.
int getGoodsGrade(GoodsType type, int id) {
    const GoodsBase* goods = findGoods(type, id);
    return goods ? goods->grade : 0;
}

}  // namespace velmora
