#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"

namespace cinder {

class Button;

/// Pays for something with an advert ticket or a rewarded advert, with `buttons` off meanwhile. They are put back as
/// they were, and then `onPaid` or `onRefused` runs: perhaps before this returns, and never once `owner` is gone.
///
///     PayWithAdvert(this, "reroll_cards", {rerollButton, collectButton}, [this] { Reroll(); }, UiSound::Error);
void PayWithAdvert(Life owner, std::string_view placement, const std::vector<Ref<Button>>& buttons,
                   std::function<void()> onPaid, std::function<void()> onRefused = {});

}  // namespace cinder
