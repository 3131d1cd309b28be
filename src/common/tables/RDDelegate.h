#pragma once

namespace zun {

/// Base of the run-data tables: typed copies of the designer's tables, made at start-up and only read afterwards.
/// Pointers to their rows last as long as the game. A look-up that finds nothing gives null, or an empty list.
class RDDelegate {
public:
    enum class Index {
        Maps = 0,
        Props = 1,
        GamePlayConfig = 2,
        Effects = 3,
        PrevProps = 4,
        Items = 5,
        Dialogs = 6,
        SignIn = 7,
        Teach = 8,
        Shop = 9,
        Goods = 10,
        Rewards = 11,
        MapGifts = 12,
    };

    virtual ~RDDelegate() = default;

    /// Fills the empty table from `cc::EditorDataManager`.
    virtual void init() = 0;
};

}  // namespace zun
