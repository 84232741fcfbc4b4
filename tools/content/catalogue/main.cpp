// Makes the store's catalogue from assets/catalogue.txt.

#include "catalogue/Catalogue.h"
#include "common/Files.h"

#include <nlohmann/json.hpp>

namespace lumi::content {
namespace {

void Make(const Folders& folders) {
    const Catalogue catalogue = ReadCatalogue(folders.assets / "catalogue.txt");
    // The check comes before the write, so a catalogue that fails it leaves the last written file
    // as it was.
    CheckCatalogue(catalogue);

    // The ordered kind keeps the keys as they are listed below. The list starts out as null and
    // becomes an array with the first push_back.
    nlohmann::ordered_json json;
    for (const auto& product : catalogue) {
        json["SaleInfoList"].push_back({
            {"Id", product.id},
            {"Title", product.title},
            {"Coins", product.coins},
            {"Hints", product.hints},
            {"Bullseyes", product.bullseyes},
            {"Rockets", product.rockets},
            {"RemoveAd", product.removesAds},
            {"PriceRate", product.priceRate},
            {"EndHours", product.hours},
            {"GiftImagePath", product.picture},
            {"Price", product.price},
            {"Type", product.type},
        });
    }
    WriteFile(folders.data / "CrossGameLevel/store_sales.json", json.dump(2));
}

}  // namespace
}  // namespace lumi::content

int main(int argc, char** argv) {
    return lumi::content::RunMaker(argc, argv, lumi::content::Make);
}
