// Analytics that never leave the machine: one line for each event, in the data folder.
#pragma once

#include "host/storage/folder.h"
#include "platform/platform.h"

namespace hotcargo::host {

class AnalyticsLog final : public Analytics {
public:
    explicit AnalyticsLog(Folder& folder) : folder_(folder) {}

    void send(std::string_view event) override;

private:
    Folder& folder_;
};

}  // namespace hotcargo::host
