#pragma once

#include "data/database/DBManager.h"
#include "engine/core/Color.h"
#include "engine/draw/Sprite.h"
#include "engine/platform/DateTime.h"
#include "engine/scene/Component.h"

namespace lumi {

class Button;
class Image;
class Node;
class Text;

/// One day of the month calendar: its number, its stars and the finished mark, in the colours of its state.
class DayItem : public Component {
public:
    DateTime GetDateTime() const { return m_DateTime; }

    /// Shows a date of the grid around `selectDT`'s month; `initDT` is the calendar's today.
    void SetDayUI(DateTime dateTime, DateTime selectDT, DateTime initDT, const DailyData* dailyData);
    /// 0 to 3 earned stars; any other count leaves them as they are.
    void ShowStar(int count, bool showGroup);
    void SetStarSelected(Image& image) const;

    Ref<Text> DayText;
    Ref<Image> BgImage;
    Ref<Button> ClickButton;
    Ref<Node> StarGroup;
    Ref<Image> Star1;
    Ref<Image> Star2;
    Ref<Image> Star3;
    Ref<Node> FinishImage;

    Color BgNormalColor;
    Color BgSelectedColor;
    Color BgDisabledColor;
    Color FontNormalColor;
    Color FontFutureColor;
    Color FontSelectedColor;
    Sprite StarNormalSprite;
    Sprite StarSelectedSprite;

private:
    DateTime m_DateTime;
};

}  // namespace lumi
