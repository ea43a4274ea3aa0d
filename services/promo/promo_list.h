// The list of the maker's other apps, and its text format.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace services {

struct ClassMyAds {
    std::string _dbName;  // the preference key of `StateSave`
    std::string _link;    // its store page
    std::string Name;
    std::string PackName;
    int Bonus = 0;  // named in the thank-you message
    std::string LinkImage;
    std::string _des;
    int StateSave = 0;  // 1 once it has been launched from the panel
};

enum class ListOrigin { packaged, downloaded };

// What a list from outside can make the app hold, fetch and lay out.
inline constexpr std::size_t mostPromoRecords = 32;
inline constexpr std::size_t longestPromoRecord = 4096;
/// In bytes: what comes before the first record, and then every record that is read, each at its longest with its
/// star. A longer list holds only what the reader would not take. A true list of 32 apps is some 8 KB.
inline constexpr std::size_t longestPromoList = (1 + mostPromoRecords) * (longestPromoRecord + 1);

/// Each record follows a "*", and is ",key,name,link,package,bonus,image link,description". The first malformed one
/// ends the list, and nothing past the last record that is taken is read. A link that is not a web address is left
/// empty; only a packaged list may name packaged images, and the keys that a downloaded list names get a prefix of
/// their own, so that it can change no other saved value.
std::vector<ClassMyAds> ParsePromoList(std::string_view text, ListOrigin origin);

}  // namespace services
