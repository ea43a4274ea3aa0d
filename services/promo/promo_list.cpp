#include "services/promo/promo_list.h"

#include "engine/platform/address.h"
#include "services/common.h"

namespace services {
namespace {

enum Field { DBNAME = 1, NAME, LINK, PACK, BONUS, LINKIMAGE, DES, fieldCount };

// What a list from outside can make the app hold, fetch and lay out.
constexpr std::size_t mostRecords = 32;
constexpr std::size_t longestRecord = 4096;
// A list from outside names the keys of its apps' states; they are kept apart from every other saved value.
constexpr std::string_view downloadedKeyPrefix = "MyAds.";

std::string WebAddressOrEmpty(std::string_view address) {
    if (IsWebAddress(address)) return std::string(address);
    Log("cross-promotion list: \"{}\" is not a web address", address);
    return "";
}

std::optional<ClassMyAds> ParseRecord(std::string_view record, ListOrigin origin) {
    if (record.size() > longestRecord) return std::nullopt;
    const std::vector<std::string_view> fields = Split(record, ',');
    const std::optional<int> bonus = fields.size() < fieldCount ? std::nullopt : Parse<int>(Trim(fields[BONUS]));
    if (!bonus) return std::nullopt;

    const std::string_view image = Trim(fields[LINKIMAGE]);
    return ClassMyAds{
        ._dbName = origin == ListOrigin::packaged ? std::string(fields[DBNAME])
                                                  : fmt::format("{}{}", downloadedKeyPrefix, fields[DBNAME]),
        ._link = WebAddressOrEmpty(fields[LINK]),
        .Name = std::string(fields[NAME]),
        .PackName = std::string(fields[PACK]),
        .Bonus = *bonus,
        .LinkImage = origin == ListOrigin::packaged ? std::string(image) : WebAddressOrEmpty(image),
        ._des = std::string(Trim(fields[DES])),
    };
}

}  // namespace

std::vector<ClassMyAds> ParsePromoList(std::string_view text, ListOrigin origin) {
    const std::vector<std::string_view> parts = Split(text, '*');
    std::vector<ClassMyAds> records;
    for (std::size_t i = 1; i < parts.size() && i <= mostRecords; ++i) {
        std::optional<ClassMyAds> record = ParseRecord(parts[i], origin);
        if (!record) {
            Log("cross-promotion list: record {} is malformed; keeping those before it", i);
            break;
        }
        records.push_back(std::move(*record));
    }
    return records;
}

}  // namespace services
