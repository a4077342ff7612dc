#pragma once

#include "app/view/menu/MessageBox.h"

namespace velko {

/// A message with an OK button.
class Warning : public MessageBox {
public:
    Warning();

protected:
    void build() override;
};

}  // namespace velko
