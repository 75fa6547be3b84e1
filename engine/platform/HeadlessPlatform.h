#pragma once
// The platform of tests and walkthroughs: opening an address only records
// it (and succeeds), the clipboard lives in memory, and the machine facts
// can be fixed so that texts built from them are the same on every machine.
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"

namespace engine {

class HeadlessPlatform : public Platform {
 public:
  bool openUrl(std::string_view address) override;
  bool setClipboardText(std::string_view text) override;
  std::string clipboardText() const override { return clipboard_; }
  std::string deviceModel() const override;
  std::string osText() const override;

  // Every address asked for, in order.
  const std::vector<std::string>& openedAddresses() const { return opened_; }
  void setDeviceModel(std::string model) { deviceModel_ = std::move(model); }
  void setOsText(std::string text) { osText_ = std::move(text); }

 private:
  std::vector<std::string> opened_;
  std::string clipboard_;
  std::optional<std::string> deviceModel_;
  std::optional<std::string> osText_;
};

}  // namespace engine
