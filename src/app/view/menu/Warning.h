#pragma once

#include "app/Catalogue.h"
#include "app/view/menu/MessageBox.h"

namespace velko {

/// A message with an OK button.
class Warning : public MessageBox {
public:
    explicit Warning(Catalogue::AlertTexts labels);

protected:
    void build() override;

private:
    Catalogue::AlertTexts _labels;
};

}  // namespace velko
