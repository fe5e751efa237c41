#include <QCheckBox>
#include <array>

#include "app/frmd2fe.h"
#include "app/game_frame/demo_prompts.h"
#include "app/game_frame/game_frame_view.h"
#include "app/game_frame/option_switches.h"
#include "app/wiring.h"

namespace {
struct OptionBox {
    QCheckBox* GameFrameView::*box;
    void (*click)(frmd2fe&);
};

constexpr std::array<OptionBox, 10> kOptionBoxes = {{
    {&GameFrameView::chkfast, chkfast_Click},
    {&GameFrameView::chknomonsters, chknomonsters_Click},
    {&GameFrameView::chkrespawn, chkrespawn_Click},
    {&GameFrameView::chksound, chksound_Click},
    {&GameFrameView::chkusecon, chkusecon_Click},
    {&GameFrameView::chkusegrp, chkusegrp_Click},
    {&GameFrameView::chkextraparm, chkextraparm_Click},
    {&GameFrameView::chkload, chkload_Click},
    {&GameFrameView::chkpdemo, chkpdemo_Click},
    {&GameFrameView::chkrdemo, chkrdemo_Click},
}};
}  // namespace

void wireOptionSwitches(frmd2fe& form) {
    // A box acts whenever its state changes, by the user or by code (the launches clear the
    // boxes after a start), and not when code sets the state it already has.
    for (const OptionBox& o : kOptionBoxes)
        QObject::connect(form.gameFrame.*o.box, &QCheckBox::toggled, &form,
                         [&form, click = o.click] { click(form); });
}
