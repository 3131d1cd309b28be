#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "component/editorData/ValuePool.h"

namespace cc {

class InputStream;

/// How a column is stored. A kind beyond these takes no bytes and has no value.
enum class BaseDataElementType : std::int16_t {
    String = 0,
    Int32 = 1,
    Animation = 2,  ///< A pair: class id and action index.
    Pair = 3,
    Int16 = 4,
    Action = 5,    ///< An int16.
    Tutorial = 6,  ///< An int16.
};

/// The typed tables of "gamedata.bin". A cell is addressed by table type, record and field, and a record may link to
/// records of other tables. An index out of range, or a cell of another kind, gives 0, an empty value or -1.
class GameTables {
public:
    /// A cell of any kind; `std::monostate` if there is none.
    using Data = std::variant<std::monostate, const int*, const std::string*, const std::vector<int>*>;

    /// A missing or malformed file is logged, and leaves no tables.
    void initGameDataWithFile(const std::string& path);

    int getDataCountByType(int type) const;
    /// The fields of a record; 0 for a table without records.
    int getElementCountByType(int type) const;

    template <class T = int>
    T getValue(int type, int record, int field) const {
        return static_cast<T>(getInteger(type, record, field));
    }
    const std::string& getString(int type, int record, int field) const;
    template <class T = int>
    const std::vector<T>& getVector(int type, int record, int field) const {
        return getPair(type, record, field);
    }
    Data getData(int type, int record, int field) const;

    /// -1 if there is no such record.
    int getLinkDataCount(int type, int record) const;
    int getLinkDataType(int type, int record, int link) const { return getLink(type, record, link).type; }
    int getLinkDataIndex(int type, int record, int link) const { return getLink(type, record, link).index; }
    int getLinkDataValue1(int type, int record, int link) const { return getLink(type, record, link).value1; }
    int getLinkDataValue2(int type, int record, int link) const { return getLink(type, record, link).value2; }

private:
    struct Link {
        std::int16_t type = -1, index = -1, value1 = -1, value2 = -1;
    };
    struct Record {
        std::vector<Link> links;
        /// An index into the pool of each field's kind.
        std::vector<std::uint16_t> cells;
    };
    struct GameDataType {
        std::string name;
        std::vector<BaseDataElementType> fields;
        std::vector<Record> records;
    };

    void read(InputStream& in);
    Record readRecord(InputStream& in, const GameDataType& table);
    std::size_t readCell(InputStream& in, BaseDataElementType kind);
    bool linksAreSound() const;

    const Record* findRecord(int type, int record) const;
    int getInteger(int type, int record, int field) const;
    const std::vector<int>& getPair(int type, int record, int field) const;
    Link getLink(int type, int record, int link) const;

    std::vector<GameDataType> tables_;
    ValuePool<int> integers_;
    ValuePool<std::string> strings_;
    ValuePool<std::vector<int>> pairs_;
};

}  // namespace cc
