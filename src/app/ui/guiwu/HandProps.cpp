/*
 * Turns a carried prop's picture to suit the hand that holds it. doAction lets the base class
 * handle the action first, then asks the subclass's viewScaleFor, which answers through scaleFor
 * with its own left and right values.
 */
#include "app/ui/guiwu/HandProps.h"

#include "app/vo/Constant.h"
#include "platform/library/ClassRegistry.h"

namespace app::ui::guiwu {

using vo::ActionVo;

namespace {
// 1 when picked up; `left` / `right` in the left / right hand; 0 otherwise.
double scaleFor(const std::string& action, double left, double right) {
    if (action == ActionVo::SELECTED || action == ActionVo::DRAG_START) return 1;
    if (action == ActionVo::IN_LEFT_HAND) return left;
    if (action == ActionVo::IN_RIGHT_HAND) return right;
    return 0;
}
}  // namespace

HandProp::HandProp() { type = vo::Constant::TYPE_OBJ_IN_HAND; }

void HandProp::doAction(const ActionVo& action) {
    InteractiveObj::doAction(action);
    const double s = viewScaleFor(action.type);
    // Zero means no change; applied as a scale it would flatten the picture to nothing.
    if (s == 0) return;
    if (const auto view = getChild<platform::DisplayObject>("view")) view->setScaleX(s);
}

double ChangMao::viewScaleFor(const std::string& action) const { return scaleFor(action, 1, -1); }
// Mirrored the other way round: IN_LEFT_HAND gives -1 here but 1 for the other two.
double SaoBa::viewScaleFor(const std::string& action) const { return scaleFor(action, -1, 1); }
double WitressObj::viewScaleFor(const std::string& action) const { return scaleFor(action, 1, -1); }

PLATFORM_REGISTER_CLASS("ui.guiwu.ChangMao", ChangMao);
PLATFORM_REGISTER_CLASS("ui.guiwu.SaoBa", SaoBa);
PLATFORM_REGISTER_CLASS("ui.guiwu.WitressObj", WitressObj);

}  // namespace app::ui::guiwu
