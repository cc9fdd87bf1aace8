/*
 * Looks the token up in the settings on each call and checks its form before sending; without a
 * platform or an attribution service the event is silently dropped.
 */
#include "services/AttributionTokens.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "platform/Platform.h"

void AttributionToken::Track() const {
    if (!platform::Platform::HasCurrent()) return;
    auto* attribution = platform::Platform::Current().attribution.get();
    if (!attribution) return;
    const std::string token = engine::Settings::Current().GetString(setting, fallback);
    if (platform::Attribution::IsValidToken(token)) attribution->TrackEvent(token);
    else engine::Log::Error("setting {} is not a 6-character token; the event is not tracked", setting);
}
