#include "common/tables/RDGamePlayConfig.h"

#include "common/tables/EditorRow.h"

namespace zun {

void RDGamePlayConfig::init() {
    std::vector<EditorRow> rows = rowsOf(EditorTable::GamePlay);
    if (rows.empty()) return;

    EditorRow& row = rows.front();
    // Dividing gives the very float that the decimal would as a literal; multiplying by 0.01f does not.
    const auto hundredths = [&row] { return row.number<float>() / 100; };
    fallSpeeds_ = {.fallStartSpeed = hundredths(),
                   .fallAcceleration = hundredths(),
                   .fallMaxSpeed = hundredths(),
                   .passStartSpeed = hundredths()};
    revision_ = row.number();
}

}  // namespace zun
