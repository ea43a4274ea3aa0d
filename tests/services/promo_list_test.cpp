// The reading of the cross-promotion list.
#include <sys/mman.h>
#include <unistd.h>

#include "services/promo/promo_list.h"
#include "tests/support/run_test.h"

namespace services {
namespace {

/// Text followed by a stretch of memory that cannot be read: touching it ends the program.
class Fenced {
public:
    explicit Fenced(const std::string& text) : page_(sysconf(_SC_PAGESIZE)) {
        readable_ = (text.size() + page_ - 1) / page_ * page_;
        size_ = readable_ + fence;
        memory_ = static_cast<char*>(mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
        mprotect(memory_ + readable_, fence, PROT_NONE);
        start_ = memory_ + readable_ - text.size();
        text.copy(start_, text.size());
    }
    ~Fenced() { munmap(memory_, size_); }
    Fenced(const Fenced&) = delete;
    Fenced& operator=(const Fenced&) = delete;

    /// The text, and the fence as if it were more of it.
    std::string_view WithFence() const { return {start_, static_cast<std::size_t>(memory_ + size_ - start_)}; }

private:
    static constexpr std::size_t fence = 1 << 20;
    std::size_t page_, readable_ = 0, size_ = 0;
    char* memory_ = nullptr;
    char* start_ = nullptr;
};

TEST(PromoListTest, ReadingStopsAtTheLastRecordItTakes) {
    std::string list = "The apps.\n";
    for (int i = 0; i < 40; ++i)
        list += fmt::format(
            "*,key{0},App {0},https://store.invalid/{0},pack.{0},5,https://icons.invalid/{0}.png,About {0}.\n", i);
    const std::size_t end = list.find('*', list.find("key32"));
    list.resize(end + 1);                              // the 33rd star, ending the 32nd record
    list += std::string(2 * longestPromoRecord, ' ');  // further than any record may reach

    const Fenced text(list);
    const std::vector<ClassMyAds> records = ParsePromoList(text.WithFence(), ListOrigin::downloaded);
    ASSERT_EQ(records.size(), mostPromoRecords);
    EXPECT_EQ(records.back().Name, "App 31");
    EXPECT_EQ(records.back()._des, "About 31.");
}

TEST(PromoListTest, AnOverlongLastRecordIsReadOneBytePastTheLongestAndNoFurther) {
    const std::string list =
        "The apps.\n*,key,App,https://store.invalid/,pack,5,https://icons.invalid/0.png,About.\n*" +
        std::string(longestPromoRecord + 1, 'x');  // its last byte lies against the fence

    const Fenced text(list);
    const std::vector<ClassMyAds> records = ParsePromoList(text.WithFence(), ListOrigin::downloaded);
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records[0].Name, "App");
}

}  // namespace
}  // namespace services
