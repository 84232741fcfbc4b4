/*
 * Loads the sale catalogue from the data file named "store_sales".
 */
#include "data/records/SaleInfo.h"

#include "data/levels/DataFile.h"

namespace lumi {

SaleSet SaleSet::Load() {
    return LoadDataFile<SaleSet>("store_sales");
}

}  // namespace lumi
