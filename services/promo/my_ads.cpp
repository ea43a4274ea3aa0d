/*
 * Keeps the promotion list and its icons up to date by polling downloads from OnFrame, without
 * blocking. InitAds starts a list download, CollectList hands its text to TakeList, and TakeList
 * rebuilds the records, the entries and the icon requests. CollectIcons then fills in the pictures
 * as they arrive, and ShowIcon changes the one on the main button. The records, SpriteAdsGame, the
 * keys of iconDownloads_ and the children of ListGame share one index, so they have to change
 * together.
 */
#include "services/promo/my_ads.h"

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/address.h"
#include "engine/platform/analytics.h"
#include "engine/platform/device.h"
#include "engine/platform/http.h"
#include "engine/platform/links.h"
#include "engine/platform/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/picture.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui.h"
#include "services/ads/ads_all.h"
#include "services/messages/text_appear.h"
#include "services/promo/my_native_list_app.h"

namespace services {

using engine::Analytics;
using engine::Camera;
using engine::Download;
using engine::DownloadLimits;
using engine::Fetch;
using engine::FetchPicture;
using engine::FindComponent;
using engine::Image;
using engine::Int2;
using engine::IsOnline;
using engine::IsWebAddress;
using engine::LaunchApp;
using engine::Log;
using engine::Object;
using engine::OpenLink;
using engine::Picture;
using engine::PictureDownload;
using engine::Prefs;
using engine::Ref;
using engine::Sprite;
using engine::Time;
using engine::Ui;

namespace {

constexpr float retrySeconds = 2;
constexpr float rotationSeconds = 7;
constexpr float warningSeconds = 5;
constexpr std::size_t mostListDownloads = 3;  // under way at once
constexpr int iconSide = 144;
constexpr Int2 largestIcon{256};                          // only the corner of an icon's size is shown
constexpr DownloadLimits iconLimits{.bytes = 512 << 10};  // the largest icon let in, even stored uncompressed

// Cuts out a square of 144 pixels; in a picture 256 high it starts at y = 112. A failed download
// gives an empty Image, which the other methods read as "not loaded".
Image IconFrom(const PictureDownload& download, const ClassMyAds& app) {
    if (download.ok()) {
        const Picture& picture = download.body();
        return Image(picture.Cropped({0, picture.size.y - iconSide}, Int2{iconSide}), "promo/" + app.PackName);
    }
    Log("no icon for {}: {}", app.Name, download.error());
    return {};
}

}  // namespace

Ref<MyAds> MyAds::GetInstance() {
    if (!instance) instance = FindComponent<MyAds>();
    return instance;
}

void MyAds::SetRootActive(bool active) {
    Object& panel = GetInstance()->object();
    panel.parent()->SetActive(active);
    panel.SetActive(true);  // closing the sheet is not meant to take the icon away for good
}

void MyAds::Show() {
    SetRootActive(true);
    videoButton->SetActive(true);
    sheet->SetActive(true);
}

// Finished downloads are collected first, so that the choice below sees their results. There are
// three states: no list yet, all icons loaded or resting, and icons still missing.
void MyAds::OnFrame() {
    CollectList();
    CollectIcons();

    if (_numberAds() == 0) {
        // Every comes first in the condition, so the timer goes on running while the address
        // rests.
        if (Every(retrySeconds) && !refusals_.Rests(url)) InitAds();
    } else if (_numAdsLoaded + RestingIcons() == _numberAds()) {
        // With 5 records, 3 loaded and 2 resting, the icons rotate. If all 5 rest there is nothing
        // to rotate. Once a rest ends the sum drops below 5, and the branch below asks for that
        // icon again.
        if (!Every(rotationSeconds) || _numAdsLoaded == 0) return;
        ShowIcon(NextLoadedIcon());
        animator->Play("Appear");
    } else if (Every(retrySeconds)) {
        FetchMissingIcons();
        // The count is renewed just here and in TakeList, so it can lag behind a newly arrived
        // icon by up to one retry period.
        _numAdsLoaded = _numberAds() - static_cast<int>(std::ranges::count(SpriteAdsGame, Image()));
    }
}

void MyAds::OnLateFrame() {
    const Ref<PromoSpot> spot = PromoSpot::current;
    icon->SetActive(spot && spot->running());
    if (spot) icon->SetPosition(spot->object().position());
}

// One timer serves the retries and the rotation, so time gathered in one state counts towards the
// period of the next.
bool MyAds::Every(float seconds) {
    _timeRefesh += Time::Delta();
    if (_timeRefesh < seconds) return false;
    _timeRefesh = 0;
    return true;
}

// The list.

void MyAds::InitAds() {
    // Empty text holds no record, so this clears the old list along with its entries and icon
    // downloads.
    TakeList("");
    // A slow download is not given up: a retry adds another beside it until three are under way,
    // and the first to succeed is taken.
    if (listDownloads_.size() < mostListDownloads) listDownloads_.push_back(Fetch(url, {.bytes = longestPromoList}));
}

void MyAds::CollectList() {
    const auto ended = std::ranges::find_if(listDownloads_, &Download::done);
    if (ended == listDownloads_.end()) return;
    if (ended->ok()) {
        TakeList(ended->body());
        // Drops the slower downloads too, which would otherwise replace the list just taken.
        listDownloads_.clear();
        if (_numberAds() > 0) return refusals_.Accept(url);
        Log("cross-promotion list: it holds no record");
        refusals_.Refuse(url);
    } else if (ended->refused()) {
        // Logged before the clear, which destroys the download that `ended` points to.
        Log("cross-promotion list: {}", ended->error());
        listDownloads_.clear();  // the others would bring the same
        refusals_.Refuse(url);
    } else {
        Log("{}", ended->error());
        // A plain failure sets no rest, so the next retry may ask again.
        listDownloads_.erase(ended);
    }
}

void MyAds::TakeList(const std::string& text) {
    MyAdsClass = ParsePromoList(text, IsWebAddress(url) ? ListOrigin::downloaded : ListOrigin::packaged);
    SpriteAdsGame.assign(MyAdsClass.size(), {});
    // These downloads are keyed by record number, and would put their pictures on the wrong
    // records of the new list.
    iconDownloads_.clear();
    _numAdsLoaded = 0;
    _indexAds = 0;

    // The old entries must be gone before new ones are added, because Child(i) is taken to be the
    // entry of record i.
    ListGame->DestroyChildrenNow();
    for (ClassMyAds& app : MyAdsClass) {
        // The state is not part of the list text; it is read before addEntry, which receives the
        // record.
        app.StateSave = Prefs::GetInt(app._dbName);
        addEntry(app);
    }
    FetchMissingIcons();
}

// The icons.

int MyAds::RestingIcons() const {
    int resting = 0;
    for (int i = 0; i < _numberAds(); ++i) resting += !SpriteAdsGame[i] && refusals_.Rests(App(i).LinkImage) ? 1 : 0;
    return resting;
}

// With 5 records, number 3 showing and icons at 0 and 3, it tries 4, then returns 0. If no other
// record has an icon, the index stays as it is.
int MyAds::NextLoadedIcon() const {
    for (int step = 1; step < _numberAds(); ++step) {
        const int index = (_indexAds + step) % _numberAds();
        if (SpriteAdsGame[index]) return index;
    }
    return _indexAds;
}

void MyAds::FetchMissingIcons() {
    for (int i = 0; i < _numberAds(); ++i) {
        const std::string& address = App(i).LinkImage;
        // Passes over icons that are loaded, under way or resting, so calling this repeatedly
        // starts no second download for a record.
        if (SpriteAdsGame[i] || iconDownloads_.contains(i) || refusals_.Rests(address)) continue;
        iconDownloads_.emplace(i, FetchPicture(address, largestIcon, iconLimits));
    }
}

void MyAds::CollectIcons() {
    for (const auto& [index, download] : iconDownloads_) {
        if (!download.done()) continue;
        const ClassMyAds& app = App(index);
        if (download.ok()) refusals_.Accept(app.LinkImage);
        // Other failures leave the address free for the next retry.
        if (download.refused() || download.silent()) refusals_.Refuse(app.LinkImage);
        SpriteAdsGame[index] = IconFrom(download, app);
        ListGame->Child(index).Find("Icon")->Get<Sprite>()->image = SpriteAdsGame[index];
        // Apart from record 0, an icon steps in just when the showing record has none: if 0 failed
        // and 2 arrives, 2 is shown without waiting for the rotation.
        if (index == 0 || (SpriteAdsGame[index] && !SpriteAdsGame[_indexAds])) ShowIcon(index);
    }
    // Erased after the loop, since erasing inside it would invalidate the iterator it stands on.
    std::erase_if(iconDownloads_, [](const auto& entry) { return entry.second.done(); });
}

void MyAds::ShowIcon(int index) {
    _indexAds = index;
    _imageIconGame->image = SpriteAdsGame[index];
    // The small copy reads _imageIconGame on a later frame, so setting a flag is enough.
    if (MyNativeListApp::_current) MyNativeListApp::_current->_refreshAds = true;
}

// Touches.

const ClassMyAds* MyAds::OfferedApp() const {
    return IsOnline() && _numberAds() > 0 ? &App(_indexAds) : nullptr;
}

void MyAds::ClickMyads() {
    if (const ClassMyAds* app = OfferedApp()) {
        Analytics::LogEvent("Myads", "NativeAds", app->PackName);
        OpenLink(app->_link);
    } else {
        _warning->SetActive(true);
        Delay("HideWarning", warningSeconds, [this] { _warning->SetActive(false); });
    }
}

void MyAds::CheckTouchDown() {
    const Ref<Object> selected = Ui::Selected();
    if (!selected) return;

    for (int i = 0; i < _numberAds(); ++i) {
        if (selected == ListGame->Child(i)) OpenLink(App(i)._link);
        // The install button is the entry's first child. CheckInstall gets the record itself, not
        // a copy, because it changes StateSave.
        if (selected == ListGame->Child(i).Child(0)) CheckInstall(MyAdsClass[i]);
    }
    if (selected->name == "AdsVideo") {
        videoButton->SetActive(false);
        AdsAll::Instance->ShowVideo();
    }
    if (selected->name == "IconCloseMyAds") Hide();
}

void MyAds::CheckInstall(ClassMyAds& app) {
    const auto say = [at = Camera::ScreenToWorld({})](std::string text, int color, FloatingText::Motion motion,
                                                      float seconds) {
        TextAppear::ShowMeesergerText(std::move(text), at.x, at.y, 1, color, motion, seconds);
    };
    if (!LaunchApp(app.PackName)) {
        say("You must installed this game!", TextAppear::COLOR_RED_YE, TextAppear::MOVE_BLIND, 4);
    } else if (app.StateSave == 0) {
        // Set in the record and in the preferences, so a further launch gets the other message,
        // both in this run and after a restart.
        app.StateSave = 1;
        Prefs::SetInt(app._dbName, app.StateSave);
        say(fmt::format("Got free{}", app.Bonus), TextAppear::COLOR_RED_YE, TextAppear::MOVE_UP, 4);
    } else {
        say("Thank you, but you got it before!", TextAppear::COLORRED, TextAppear::MOVE_BLIND, 6);
    }
}

}  // namespace services
