#include "activity/common/Customer.h"

#include "app/util/Strings.h"
#include "app/view/base/GameFolder.h"

namespace velko {
namespace {

// Below the middle of the figure. Antlers and long ears raise that middle.
constexpr double MOUTH_DROP = 20;
constexpr double TALL_MOUTH_DROP = 60;

}  // namespace

std::vector<Ptr<Customer>> Customer::fromData() {
    std::vector<Ptr<Customer>> customers;
    for (const std::string& id : splitTrimmed(dataXML().text("customers")))
        customers.push_back(make<Customer>(id));
    return customers;
}

void Customer::build() {
    Armature::build();
    setTouchable(false);
    idle();
}

Point Customer::mouth() const {
    const bool isTall = id() == "deer" || id() == "rabbit";
    return position() + Point{0, (isTall ? TALL_MOUTH_DROP : MOUTH_DROP) - std::trunc(height() / 2)};
}

}  // namespace velko
