#pragma once
// How a full-screen advert went, as the advert manager reports it to the
// screen that asked for it.
#include <string_view>

namespace game {

enum class MovieAdsStatus { Finished = 0, Failed = 1, Started = 2 };

// "Finished", "Failed" or "Started".
constexpr std::string_view MovieAdsStatusName(MovieAdsStatus status) {
  switch (status) {
    case MovieAdsStatus::Finished: return "Finished";
    case MovieAdsStatus::Failed: return "Failed";
    case MovieAdsStatus::Started: return "Started";
  }
  return "Failed";
}

}  // namespace game
