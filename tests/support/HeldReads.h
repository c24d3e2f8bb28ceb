#pragma once

#include "profile/CardStore.h"
#include "roster/CardFolder.h"

#include <future>
#include <utility>

// Holds every read of a card until opened, as a slow share would; opens once it goes.
class HeldReads {
public:
    roster::ReadCard reader() const
    {
        return [opened = opened_](const profile::OpenFolder& folder, const QString& fileName,
                                  profile::FileStamp* stamp) {
            opened.wait();
            return profile::loadCard(folder, fileName, stamp);
        };
    }
    void open()
    {
        if (!std::exchange(open_, true))
            gate_.set_value();
    }
    ~HeldReads() { open(); }

private:
    std::promise<void> gate_;
    std::shared_future<void> opened_ = gate_.get_future().share();
    bool open_ = false;
};
