/*
 * Turns the text of a promotion list into records, within fixed limits on their number and length.
 * ParsePromoList walks from star to star, RecordAfter cuts out the part between them, and
 * ParseRecord checks and converts it. The origin decides whether keys get a prefix and whether
 * image addresses must be web addresses.
 */
#include "services/promo/promo_list.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/platform/address.h"

namespace services {

using engine::IsWebAddress;
using engine::Log;
using engine::Parse;
using engine::Split;
using engine::Trim;

namespace {

// Starts at 1 because a record begins with a comma, which leaves an empty field 0. fieldCount is
// therefore 8, the fewest pieces a record may split into.
enum Field { DBNAME = 1, NAME, LINK, PACK, BONUS, LINKIMAGE, DES, fieldCount };

// A list from outside names the keys of its apps' states; they are kept apart from every other saved value.
constexpr std::string_view downloadedKeyPrefix = "MyAds.";

// A bad address costs the record its link or image, but not its place in the list.
std::string WebAddressOrEmpty(std::string_view address) {
    if (IsWebAddress(address)) return std::string(address);
    Log("cross-promotion list: \"{}\" is not a web address", address);
    return "";
}

std::optional<ClassMyAds> ParseRecord(std::string_view record, ListOrigin origin) {
    if (record.size() > longestPromoRecord) return std::nullopt;
    const std::vector<std::string_view> fields = Split(record, ',');
    // The count is checked first, as a short record has no fields[BONUS] to read.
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

/// What follows the star at `star`, up to the next, read no further than one byte past the longest record.
std::string_view RecordAfter(std::string_view text, std::size_t star) {
    // The extra byte reveals an overlong record: without a star in reach the part is 4097 bytes,
    // and ParseRecord turns it down.
    const std::string_view reach = text.substr(star + 1, longestPromoRecord + 1);
    return reach.substr(0, reach.find('*'));
}

}  // namespace

std::vector<ClassMyAds> ParsePromoList(std::string_view text, ListOrigin origin) {
    std::vector<ClassMyAds> records;
    // With no star, find returns npos, which is not below the size, so the loop doesn't start.
    for (std::size_t star = text.find('*'); star < text.size() && records.size() < mostPromoRecords;) {
        const std::string_view part = RecordAfter(text, star);
        std::optional<ClassMyAds> record = ParseRecord(part, origin);
        if (!record) {
            Log("cross-promotion list: record {} is malformed; keeping those before it", records.size() + 1);
            break;
        }
        records.push_back(std::move(*record));
        // Lands on the next star or on the end of the text: from a star at 0, a part of 60 bytes
        // leads to 61.
        star += 1 + part.size();
    }
    return records;
}

}  // namespace services
