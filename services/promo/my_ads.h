// The cross-promotion panel: it fetches the list of the maker's other apps, and shows their icons in turn.
//
// It is seen in two ways. As an icon, it sits on the PromoSpot of a scene that has one. Opened by Show, it is a sheet
// that lists all the apps. Games switch its parent, the root, off while they run.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/animation/clip_player.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/platform/http.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "services/promo/promo_list.h"
#include "services/promo/refusals.h"

namespace services {

/// Marks where on its canvas a scene has room for the panel's icon.
class PromoSpot : public engine::Component {
public:
    static inline engine::Ref<PromoSpot> current;

private:
    void OnEnable() override { current = this; }
};

class MyAds : public engine::Component {
public:
    static inline engine::Ref<MyAds> instance;
    static engine::Ref<MyAds> GetInstance();
    static void SetRootActive(bool active);

    std::string url;
    engine::Ref<engine::Object> icon;  // the main button, with the icon on it
    engine::Ref<engine::Sprite> _imageIconGame;
    engine::Ref<engine::ClipPlayer> animator;  // has the clip "Appear"
    engine::Ref<engine::Object> _warning;      // says that there is no network
    engine::Ref<engine::Object> sheet;
    engine::Ref<engine::Object> videoButton;
    /// Its children are the entries, each with its install button as first child and a sprite called "Icon".
    engine::Ref<engine::Object> ListGame;
    std::function<void(const ClassMyAds& app)> addEntry;

    void Show();
    void Hide() { object().SetActive(false); }
    /// Starts a download of the list.
    void InitAds();
    /// Acts on the control of the sheet that has been touched.
    void CheckTouchDown();
    void ClickMyads();

    int _numberAds() const { return static_cast<int>(MyAdsClass.size()); }
    const ClassMyAds& App(int index) const { return MyAdsClass.at(index); }
    /// Empty until it has loaded.
    engine::Image IconOf(int index) const { return SpriteAdsGame.at(index); }
    /// The app whose icon is showing, if there is a list and its link could be opened now.
    const ClassMyAds* OfferedApp() const;

private:
    void OnCreate() override { instance = this; }
    void OnStart() override { InitAds(); }
    void OnEnable() override { _warning->SetActive(false); }
    void OnDisable() override { sheet->SetActive(false); }
    void OnFrame() override;
    void OnLateFrame() override;

    /// Runs the timer, and tells whether that period is over.
    bool Every(float seconds);
    void CollectList();
    void TakeList(const std::string& text);
    /// The icons that were refused, and rest before they are asked for again: they count as in, and are skipped.
    int RestingIcons() const;
    /// The next record after the one showing that has its icon, in turn.
    int NextLoadedIcon() const;
    void FetchMissingIcons();
    void CollectIcons();
    void ShowIcon(int index);
    void CheckInstall(ClassMyAds& app);

    std::vector<ClassMyAds> MyAdsClass;
    std::vector<engine::Image> SpriteAdsGame;
    std::vector<engine::Download> listDownloads_;
    std::map<int, engine::PictureDownload> iconDownloads_;  // by record
    Refusals refusals_;
    int _numAdsLoaded = 0;
    int _indexAds = 0;  // the record that is showing
    float _timeRefesh = 0;
};

}  // namespace services
