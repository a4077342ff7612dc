#pragma once

#include "app/Catalogue.h"
#include "app/view/menu/MessageBox.h"

namespace velko {

// A `Decision` sends one of these after it has left the screen.
inline constexpr Event<> RESPONSE_OK{"response_ok"};
inline constexpr Event<> RESPONSE_CANCEL{"response_cancel"};

/// A question with OK and Cancel.
class Decision : public MessageBox {
public:
    explicit Decision(Catalogue::AlertTexts labels);

protected:
    void build() override;

private:
    Catalogue::AlertTexts _labels;
};

}  // namespace velko
