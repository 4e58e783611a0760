#pragma once
// The about box's form: it shows a picture and ends with OK or Escape.

#include "model/form.h"

namespace kettrel {

class AboutForm final : public Form {
public:
    struct Ctrl {
        static constexpr int Ok = 1;
    };

    explicit AboutForm(const LiveSettings& live) : Form(live, Frame{Ctrl::Ok, 0, 0, 0, 0}) {}

    FormUpdate Open() override { return {}; }
};

}  // namespace kettrel
